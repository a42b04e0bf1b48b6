#pragma once

#include "Components/SplineComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Navigation/PathFollowingComponent.h"

#include "JumpPathComponent.generated.h"

/**
 * A path follower that has its character fly each segment that starts on a jump area, and walk every other.
 * The mode is set only when a segment starts, so a move that ends on a jump leaves the character flying.
 */
UCLASS()
class HALVORETH_API UJumpPathComponent : public UPathFollowingComponent
{
	GENERATED_BODY()

protected:
	/** MovementComp, when that is a character's; otherwise null. */
	UPROPERTY(transient)
	UCharacterMovementComponent* CharacterMoveComp = nullptr;

public:
	/** For content to shape a jump with. No native code touches it. */
	UPROPERTY(BlueprintReadOnly, Category = "Jump")
	USplineComponent* SplineComp = nullptr;

	explicit UJumpPathComponent(const FObjectInitializer& ObjectInitializer);

	void SetMovementComponent(UNavMovementComponent* MoveComp) override;
	void SetMoveSegment(int32 SegmentStartIndex) override;

private:
	void StartJump();
};
