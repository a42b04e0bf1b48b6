#pragma once

#include "Math/MathUtility.h"

/** A point or direction in a plane. */
struct FVector2D
{
	float X = 0.f;
	float Y = 0.f;

	static const FVector2D ZeroVector;

	constexpr FVector2D() = default;
	constexpr FVector2D(float InX, float InY) : X(InX), Y(InY) {}

	bool operator==(const FVector2D&) const = default;
	FVector2D operator+(const FVector2D& Other) const { return {X + Other.X, Y + Other.Y}; }
	FVector2D operator-(const FVector2D& Other) const { return {X - Other.X, Y - Other.Y}; }
	FVector2D operator*(float Scale) const { return {X * Scale, Y * Scale}; }
	FVector2D operator/(float Divisor) const { return {X / Divisor, Y / Divisor}; }
	FVector2D& operator+=(const FVector2D& Other) { return *this = *this + Other; }

	float SizeSquared() const { return X * X + Y * Y; }
	float Size() const { return std::sqrt(SizeSquared()); }
	bool IsZero() const { return X == 0.f && Y == 0.f; }

	/** True for infinities too. */
	bool ContainsNaN() const { return !std::isfinite(X) || !std::isfinite(Y); }

	/** The unit vector, or zero when this one is too short to have a direction. */
	FVector2D GetSafeNormal() const
	{
		const float Squared = SizeSquared();
		return Squared > SMALL_NUMBER ? *this * FMath::InvSqrt(Squared) : FVector2D();
	}
};

inline constexpr FVector2D FVector2D::ZeroVector;
