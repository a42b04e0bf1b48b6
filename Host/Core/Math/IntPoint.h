#pragma once

#include "Math/Vector2D.h"

/** A position or size in whole pixels. */
struct FIntPoint
{
	int32 X = 0;
	int32 Y = 0;

	constexpr FIntPoint() = default;
	constexpr FIntPoint(int32 InX, int32 InY) : X(InX), Y(InY) {}

	bool operator==(const FIntPoint&) const = default;
	explicit operator FVector2D() const { return {static_cast<float>(X), static_cast<float>(Y)}; }
};
