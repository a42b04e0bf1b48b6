#pragma once

#include "Math/IntPoint.h"

/** The pixels from Min up to, but not including, Max. */
struct FIntRect
{
	FIntPoint Min;
	FIntPoint Max;

	FIntPoint Size() const { return {Max.X - Min.X, Max.Y - Min.Y}; }

	/** The nearest pixel inside. */
	FIntPoint Clamp(FIntPoint Point) const
	{
		return {FMath::Clamp(Point.X, Min.X, Max.X - 1), FMath::Clamp(Point.Y, Min.Y, Max.Y - 1)};
	}
};
