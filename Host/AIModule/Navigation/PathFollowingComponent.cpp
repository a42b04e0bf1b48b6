#include "Navigation/PathFollowingComponent.h"

#include "GameFramework/Controller.h"

static bool CanBeFollowed(const FNavPathSharedPtr& Path)
{
	return Path.IsValid() && Path->IsValid();
}

UPathFollowingComponent::UPathFollowingComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UPathFollowingComponent::TickComponent(
	float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);

	if (Status != EPathFollowingStatus::Idle && !IsValid(MovementComp))
	{
		StopMove();
	}

	// Starting a segment can run content that ends the move or begins another, which then waits for the next tick.
	const uint32 Followed = PathSerial;
	float Seconds = DeltaTime;
	while (Status == EPathFollowingStatus::Moving && PathSerial == Followed && IsValid(MovementComp))
	{
		const int32 EndIndex = MoveSegmentStartIndex + 1;
		if (!MovementComp->MoveTowards(Path->GetPathPoints()[EndIndex].Location, Seconds))
		{
			return;
		}
		if (!StartsSegment(EndIndex))
		{
			StopMove();
			return;
		}
		SetMoveSegment(EndIndex);
	}
}

void UPathFollowingComponent::SetMoveSegment(int32 SegmentStartIndex)
{
	if (StartsSegment(SegmentStartIndex))
	{
		MoveSegmentStartIndex = SegmentStartIndex;
	}
}

bool UPathFollowingComponent::RequestMove(const FNavPathSharedPtr& InPath)
{
	if (!IsValid(MovementComp))
	{
		UpdateMovementComponent();
	}
	if (!MovementComp || !CanBeFollowed(InPath))
	{
		return false;
	}
	Status = EPathFollowingStatus::Moving;
	return UpdateMove(InPath);
}

bool UPathFollowingComponent::UpdateMove(const FNavPathSharedPtr& InPath)
{
	if (Status == EPathFollowingStatus::Idle || !CanBeFollowed(InPath))
	{
		return false;
	}
	Path = InPath;
	++PathSerial;
	MoveSegmentStartIndex = 0;
	if (Status == EPathFollowingStatus::Moving)
	{
		SetMoveSegment(0);
	}
	return true;
}

void UPathFollowingComponent::PauseMove()
{
	if (Status == EPathFollowingStatus::Moving)
	{
		Status = EPathFollowingStatus::Paused;
	}
}

void UPathFollowingComponent::ResumeMove()
{
	if (Status == EPathFollowingStatus::Paused)
	{
		Status = EPathFollowingStatus::Moving;
		SetMoveSegment(MoveSegmentStartIndex);
	}
}

void UPathFollowingComponent::StopMove()
{
	Status = EPathFollowingStatus::Idle;
	Path.Reset();
}

void UPathFollowingComponent::UpdateMovementComponent()
{
	const AController* Controller = Cast<AController>(GetOwner());
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	SetMovementComponent(Pawn ? Pawn->FindComponentByClass<UNavMovementComponent>() : nullptr);
}

bool UPathFollowingComponent::StartsSegment(int32 Index) const
{
	return Path.IsValid() && Index >= 0 && Index < Path->GetPathPoints().Num() - 1;
}
