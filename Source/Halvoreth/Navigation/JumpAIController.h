#pragma once

#include "AIController.h"

#include "JumpAIController.generated.h"

/** An AI controller whose path follower is a UJumpPathComponent, so that its characters fly over jump areas. */
UCLASS()
class HALVORETH_API AJumpAIController : public AAIController
{
	GENERATED_BODY()

public:
	explicit AJumpAIController(const FObjectInitializer& ObjectInitializer);
};
