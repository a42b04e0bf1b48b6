#include "GamepadCursorSettings.h"

UGamepadCursorSettings::UGamepadCursorSettings()
{
	AnalogCursorAccelerationCurve.EditorCurveData.AddKey(0.f, 0.f);
	AnalogCursorAccelerationCurve.EditorCurveData.AddKey(1.f, 1.f);
}

float UGamepadCursorSettings::GetCursorRadius() const
{
	// In this order, a size of NaN counts as 1 too.
	return FMath::Max(AnalogCursorSize, 1.f) * 0.5f;
}
