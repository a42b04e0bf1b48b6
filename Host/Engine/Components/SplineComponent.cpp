/*
 * Evaluates a cubic Hermite curve whose tangents come from neighbouring points.
 */
#include "Components/SplineComponent.h"

FVector USplineComponent::GetWorldLocationAtTime(float Time) const
{
	if (Points.Num() == 0)
	{
		return FVector::ZeroVector;
	}
	// With 5 points, a Time of 0.625 gives Key 2.5, so Index 2 and T 0.5.
	const float Key = FMath::Clamp(Time, 0.f, 1.f) * static_cast<float>(Points.Num() - 1);
	const int32 Index = FMath::TruncToInt(Key);
	const float T = Key - static_cast<float>(Index);

	// Clamping repeats the end points where a neighbour is lacking.
	const auto At = [&](int32 Offset) { return Points[FMath::Clamp(Index + Offset, 0, Points.Num() - 1)]; };
	const FVector LeaveTangent = (At(1) - At(-1)) * 0.5f;
	const FVector ArriveTangent = (At(2) - At(0)) * 0.5f;
	return FMath::Lerp(At(0), At(1), T * T * (3.f - 2.f * T)) + LeaveTangent * (T * FMath::Square(1.f - T)) +
		ArriveTangent * (T * T * (T - 1.f));
}
