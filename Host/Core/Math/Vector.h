#pragma once

#include "Math/MathUtility.h"

/** A point or direction in the world, in engine units. Z is up. */
struct FVector
{
	float X = 0.f;
	float Y = 0.f;
	float Z = 0.f;

	static const FVector ZeroVector;

	constexpr FVector() = default;
	constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}

	bool operator==(const FVector&) const = default;
	FVector operator+(const FVector& Other) const { return {X + Other.X, Y + Other.Y, Z + Other.Z}; }
	FVector operator-(const FVector& Other) const { return {X - Other.X, Y - Other.Y, Z - Other.Z}; }
	FVector operator*(float Scale) const { return {X * Scale, Y * Scale, Z * Scale}; }

	float Size() const { return std::sqrt(X * X + Y * Y + Z * Z); }

	/** True for infinities too. */
	bool ContainsNaN() const { return !std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z); }
};

inline constexpr FVector FVector::ZeroVector;
