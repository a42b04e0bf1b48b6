#pragma once

#include "Curves/CurveFloat.h"
#include "UObject/PropertyTraits.h"

/** A curve as a property: its own keys, unless it points to a curve object. */
struct FRuntimeFloatCurve
{
	FRichCurve EditorCurveData;
	UCurveFloat* ExternalCurve = nullptr;

	const FRichCurve* GetRichCurveConst() const
	{
		return ExternalCurve ? &ExternalCurve->FloatCurve : &EditorCurveData;
	}
};

template <>
struct TPropertyTraits<FRuntimeFloatCurve>
{
	static constexpr const char* TextForm =
		"a curve such as (EditorCurveData=(Keys=((Time=0,Value=0),(Time=1,Value=1))))";
	static std::string GetName() { return "FRuntimeFloatCurve"; }
	static std::optional<FRuntimeFloatCurve> Parse(const FString& Text);

	static void ClearDeadReferences(FRuntimeFloatCurve& Curve)
	{
		TPropertyTraits<UCurveFloat*>::ClearDeadReferences(Curve.ExternalCurve);
	}
};
