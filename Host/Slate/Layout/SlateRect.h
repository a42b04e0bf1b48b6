#pragma once

#include "Math/Vector2D.h"

/** The points from Min up to, but not including, Max. */
struct FSlateRect
{
	FVector2D Min;
	FVector2D Max;

	bool operator==(const FSlateRect&) const = default;

	FVector2D GetSize() const { return Max - Min; }
	FVector2D GetCenter() const { return (Min + Max) * 0.5f; }
	bool IsEmpty() const { return Max.X <= Min.X || Max.Y <= Min.Y; }

	bool Contains(FVector2D Point) const
	{
		return Point.X >= Min.X && Point.X < Max.X && Point.Y >= Min.Y && Point.Y < Max.Y;
	}

	/** The nearest point inside or on the edge. */
	FVector2D Clamp(FVector2D Point) const
	{
		return {FMath::Clamp(Point.X, Min.X, Max.X), FMath::Clamp(Point.Y, Min.Y, Max.Y)};
	}

	FSlateRect IntersectionWith(const FSlateRect& Other) const { return {Clamp(Other.Min), Clamp(Other.Max)}; }
};
