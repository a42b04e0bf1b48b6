#pragma once

#include "Components/ActorComponent.h"

#include "NavMovementComponent.generated.h"

/** Moves its owner for a path follower, in straight lines and through anything. */
UCLASS()
class ENGINE_API UNavMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	/** In units per second. */
	virtual float GetMaxSpeed() const { return 600.f; }

	/** Moves at top speed for at most Seconds, and takes the time used off them. Returns whether it got there. */
	bool MoveTowards(const FVector& Target, float& Seconds);
};
