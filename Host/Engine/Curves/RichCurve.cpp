/*
 * Keeps keys sorted as they are added, so that evaluation can find a time's neighbours by binary
 * search.
 */
#include "Curves/RichCurve.h"

void FRichCurve::AddKey(float Time, float Value)
{
	Keys.insert(std::ranges::upper_bound(Keys, Time, {}, &FRichCurveKey::Time), {Time, Value});
}

float FRichCurve::Eval(float Time, float DefaultValue) const
{
	if (Keys.empty())
	{
		return DefaultValue;
	}
	const auto Next = std::ranges::upper_bound(Keys, Time, {}, &FRichCurveKey::Time);
	if (Next == Keys.begin())
	{
		return Next->Value;
	}
	const FRichCurveKey& Previous = *(Next - 1);
	if (Next == Keys.end())
	{
		return Previous.Value;
	}
	// Next is later than Time and Previous is not, so the divisor is above zero.
	return FMath::Lerp(Previous.Value, Next->Value, (Time - Previous.Time) / (Next->Time - Previous.Time));
}
