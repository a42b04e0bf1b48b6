/*
 * Swaps the class of the inherited path follower during construction.
 */
#include "Navigation/JumpAIController.h"

#include "Navigation/JumpPathComponent.h"

// The name must match the base class's subobject, or the swap has no effect.
AJumpAIController::AJumpAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UJumpPathComponent>(TEXT("PathFollowingComponent")))
{
}
