/*
 * Switches the movement mode, storing both values before the broadcast so that listeners read the
 * new pair.
 */
#include "GameFramework/CharacterMovementComponent.h"

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode)
{
	if (MovementMode != NewMovementMode || CustomMovementMode != NewCustomMode)
	{
		MovementMode = NewMovementMode;
		CustomMovementMode = NewCustomMode;
		MovementModeChanged.Broadcast();
	}
}
