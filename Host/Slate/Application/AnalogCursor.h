#pragma once

#include "Application/IInputProcessor.h"

namespace AnalogCursorMode
{
enum Type
{
	/** The stick sets the acceleration and the top speed. */
	Accelerated,

	/** The stick sets the speed. */
	Direct
};
}

/** The base of input processors that drive the mouse pointer from a gamepad. Subclasses supply the motion. */
class FAnalogCursor : public IInputProcessor
{
public:
	/** The bottom face button acts as the left mouse button, and is consumed when a widget handles that. */
	bool HandleKeyDownEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) override;
	bool HandleKeyUpEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) override;

protected:
	/**
	 * Unless the pointer is exactly there already, puts it at the position, truncated to whole pixels, and routes a
	 * mouse move. A position that is not finite is ignored.
	 */
	void UpdateCursorPosition(FSlateApplication& SlateApp, const TSharedRef<ICursor>& Cursor, FVector2D NewPosition);

	/** In pixels per second. */
	FVector2D CurrentSpeed;

	/** The motion, in pixels, that the pointer has not carried out yet. */
	FVector2D CurrentOffset;

	float Acceleration = 1000.f;
	float MaxSpeed = 1500.f;

	/** The factor on the speed over a widget that can be focused and clicked. */
	float StickySlowdown = 0.5f;
	float DeadZone = 0.1f;
	AnalogCursorMode::Type Mode = AnalogCursorMode::Accelerated;
};
