#pragma once

#include "Core.h"

struct FRichCurveKey
{
	float Time = 0.f;
	float Value = 0.f;
};

/** A function given by keys: linear between them, and constant beyond the first and the last. */
class FRichCurve
{
public:
	void AddKey(float Time, float Value);

	/** DefaultValue when the curve has no keys. */
	float Eval(float Time, float DefaultValue = 0.f) const;

private:
	/** In the order of their times. */
	std::vector<FRichCurveKey> Keys;
};
