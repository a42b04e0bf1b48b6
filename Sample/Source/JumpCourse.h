#pragma once

#include "AIController.h"
#include "GameFramework/Character.h"
#include "Navigation/NavigationMesh.h"

#include "JumpCourse.generated.h"

class USplineComponent;

/** Two ledges with a gap between them, and a proxy character that goes back and forth over it. */
UCLASS()
class AJumpCourse : public AActor
{
	GENERATED_BODY()

public:
	/** The ground runs from the origin to here. */
	static constexpr FVector2D Size{1600.f, 500.f};

	AJumpCourse() { PrimaryActorTick.bCanEverTick = true; }

	void ReceiveBeginPlay() override;
	void ReceiveTick(float DeltaSeconds) override;

	/** Rectangles, each with its least corner first and its greatest third. */
	static TArray<FNavPolygon> GetGround();

	ACharacter* GetRunner() const { return Runner; }

	/** How many times the runner has gone all the way, in either direction. */
	int32 GetCrossings() const { return Crossings; }

	/** Where the runner is to be shown: while it flies, lifted along its follower's spline. */
	FVector GetShownLocation() const;

private:
	void SendRunner();

	/** The spline of the follower that made the runner jump; null before the first jump. */
	USplineComponent* GetJumpSpline() const;

	UPROPERTY()
	ACharacter* Runner = nullptr;

	UPROPERTY()
	AAIController* Controller = nullptr;

	int32 Crossings = 0;
};
