#pragma once

#include "GameFramework/NavMovementComponent.h"
#include "Navigation/NavigationPath.h"

#include "PathFollowingComponent.generated.h"

namespace EPathFollowingStatus
{
enum Type
{
	Idle,
	Paused,
	Moving
};
}

/** Leads the pawn of the controller that owns it along a path, segment by segment. */
UCLASS(config = Engine)
class AIMODULE_API UPathFollowingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	explicit UPathFollowingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	/** Called whenever the pawn's movement component has been looked up; with null when there is none. */
	virtual void SetMovementComponent(UNavMovementComponent* MoveComp) { MovementComp = MoveComp; }

	/** Called whenever following starts on a segment. An index that starts no segment of the path is ignored. */
	virtual void SetMoveSegment(int32 SegmentStartIndex);

	/** Replaces any move under way. Returns false, changing nothing, without a segment or a movement component. */
	bool RequestMove(const FNavPathSharedPtr& InPath);

	/** Gives the move under way another path, to be followed from its start. Returns false when there is no move. */
	bool UpdateMove(const FNavPathSharedPtr& InPath);

	void PauseMove();
	void ResumeMove();
	void StopMove();

	/** Looks the pawn's movement component up anew. */
	void UpdateMovementComponent();

	EPathFollowingStatus::Type GetStatus() const { return Status; }

protected:
	UPROPERTY(transient)
	UNavMovementComponent* MovementComp = nullptr;

	/** Null while idle. */
	FNavPathSharedPtr Path;
	int32 MoveSegmentStartIndex = 0;

private:
	bool StartsSegment(int32 Index) const;

	EPathFollowingStatus::Type Status = EPathFollowingStatus::Idle;

	/** Counts the times that a path was given, the same one again included. */
	uint32 PathSerial = 0;
};
