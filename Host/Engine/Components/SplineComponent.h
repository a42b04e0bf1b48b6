#pragma once

#include "Components/SceneComponent.h"

#include "SplineComponent.generated.h"

/** A smooth curve through points in the world. */
UCLASS()
class ENGINE_API USplineComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	void SetSplineWorldPoints(const TArray<FVector>& InPoints) { Points = InPoints; }

	/** Time runs from 0 at the first point to 1 at the last, in equal steps from point to point. */
	FVector GetWorldLocationAtTime(float Time) const;

private:
	TArray<FVector> Points;
};
