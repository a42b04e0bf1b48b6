#pragma once

#include "CoreTypes.h"

#include <cfloat>
#include <cmath>

inline constexpr float SMALL_NUMBER = 1.e-8f;

/** Scalar arithmetic, with the engine's answers where the standard library leaves them open. */
struct FMath
{
	/** B when either is NaN. */
	template <typename T>
	static constexpr T Max(T A, T B)
	{
		return A >= B ? A : B;
	}

	/** B when either is NaN. */
	template <typename T>
	static constexpr T Min(T A, T B)
	{
		return A <= B ? A : B;
	}

	/** High when the value is NaN. */
	template <typename T>
	static constexpr T Clamp(T Value, T Low, T High)
	{
		return Value < Low ? Low : Min(Value, High);
	}

	template <typename T>
	static constexpr T Lerp(const T& A, const T& B, float Alpha)
	{
		return A + (B - A) * Alpha;
	}

	static constexpr float Square(float Value) { return Value * Value; }
	static float InvSqrt(float Value) { return 1.f / std::sqrt(Value); }
	static float Exp(float Value) { return std::exp(Value); }
	static float TruncToFloat(float Value) { return std::trunc(Value); }

	/** Toward zero. What does not fit gives the nearest limit, and NaN gives 0. */
	static int32 TruncToInt(double Value)
	{
		return std::isnan(Value) ? 0 : static_cast<int32>(Clamp<double>(Value, INT32_MIN, INT32_MAX));
	}

	/** To the nearest integer, halves going up. */
	static int32 RoundToInt(float Value) { return TruncToInt(std::floor(Value + 0.5)); }
};
