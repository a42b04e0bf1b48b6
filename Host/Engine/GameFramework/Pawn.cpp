/*
 * Gives a pawn ticking and a primitive root component, and has its controller let go of it upon
 * destruction.
 */
#include "GameFramework/Pawn.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Controller.h"

APawn::APawn(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	RootComponent = CreateDefaultSubobject<UPrimitiveComponent>(TEXT("Body"));
}

void APawn::Destroyed()
{
	if (Controller)
	{
		Controller->UnPossess();
	}
	Super::Destroyed();
}
