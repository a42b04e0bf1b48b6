#pragma once

#include "GameFramework/NavMovementComponent.h"
#include "Templates/MulticastDelegate.h"

#include "CharacterMovementComponent.generated.h"

enum EMovementMode
{
	MOVE_Walking = 1,
	MOVE_Flying = 5
};

/** Moves a character, at the speed of its movement mode. */
UCLASS()
class ENGINE_API UCharacterMovementComponent : public UNavMovementComponent
{
	GENERATED_BODY()

public:
	float GetMaxSpeed() const override { return MovementMode == MOVE_Flying ? MaxFlySpeed : MaxWalkSpeed; }

	/** Broadcasts MovementModeChanged, unless both modes stay as they were. */
	virtual void SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode = 0);

	/** Set through SetMovementMode. */
	EMovementMode MovementMode = MOVE_Walking;
	uint8 CustomMovementMode = 0;

	/** In units per second. */
	float MaxWalkSpeed = 600.f;
	float MaxFlySpeed = 600.f;

	FSimpleMulticastDelegate MovementModeChanged;
};
