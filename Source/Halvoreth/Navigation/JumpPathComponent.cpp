#include "Navigation/JumpPathComponent.h"

#include "Navigation/NavAreaFlag.h"
#include "Navigation/RediduvProxy.h"

static bool IsOnJumpArea(const FNavPathPoint& Point)
{
	return (FNavMeshNodeFlags(Point.Flags).AreaFlags & GetNavAreaMask(ENavAreaFlag::Jump)) != 0;
}

UJumpPathComponent::UJumpPathComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	SplineComp = ObjectInitializer.CreateDefaultSubobject<USplineComponent>(this, TEXT("JumpSplineComp"));
}

void UJumpPathComponent::SetMovementComponent(UNavMovementComponent* MoveComp)
{
	Super::SetMovementComponent(MoveComp);
	CharacterMoveComp = Cast<UCharacterMovementComponent>(MovementComp);
}

void UJumpPathComponent::SetMoveSegment(int32 SegmentStartIndex)
{
	Super::SetMoveSegment(SegmentStartIndex);

	// The base may have refused the index, so go by the segment that is current now.
	if (!CharacterMoveComp || !Path.IsValid() || !Path->GetPathPoints().IsValidIndex(MoveSegmentStartIndex))
	{
		return;
	}

	if (IsOnJumpArea(Path->GetPathPoints()[MoveSegmentStartIndex]))
	{
		StartJump();
	}
	else
	{
		CharacterMoveComp->SetMovementMode(MOVE_Walking);
	}
}

void UJumpPathComponent::StartJump()
{
	const UCharacterMovementComponent* const Jumper = CharacterMoveComp;
	CharacterMoveComp->SetMovementMode(MOVE_Flying);

	// The mode change runs content, which may have taken the pawn away or swapped it for another.
	if (CharacterMoveComp != Jumper)
	{
		return;
	}
	if (ARediduvProxy* Proxy = Cast<ARediduvProxy>(CharacterMoveComp->GetOwner()))
	{
		Proxy->JumpComp = this;
	}
}
