#pragma once

#include "Application/AnalogCursor.h"
#include "Engine/LocalPlayerContext.h"

/**
 * The input pre-processor that makes a mouse of the gamepad: left stick or directional pad steers the pointer,
 * the bottom face button clicks, and the right stick scrolls. It yields whenever anything else moves the pointer.
 *
 * Positions are desktop pixels, with y downward. Game thread only.
 */
class GAMEPADCURSORPLUGIN_API GamepadCursor : public FAnalogCursor
{
public:
	/** PC must not be null. The radius is not kept: each tick takes it from the settings. */
	GamepadCursor(APlayerController* PC, float Radius);

	void Tick(float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor) override;
	bool HandleKeyDownEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) override;
	bool HandleKeyUpEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) override;
	bool HandleAnalogInputEvent(FSlateApplication& SlateApp, const FAnalogInputEvent& InAnalogInputEvent) override;

	FName GetHoveredWidgetType() const { return HoveredWidgetType; }

	/** Tells the cursor that it is being removed: it hovers nothing, and a tick under way leaves the radius alone. */
	void Retire();

private:
	float GetDPIScale() const;

	/** Whichever of the pad and the stick is deflected further; the pad when they tie. */
	FVector2D GetInput() const;

	/** In pixels per second squared. */
	FVector2D ComputeAcceleration(const FVector2D& Input, float Scale) const;

	void YieldToMouse(FSlateApplication& SlateApp, const FVector2D& CursorPosition);
	void TickEngineStyle(float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor);

	/** In pixels per second. */
	FVector2D Velocity;

	/** Where the pointer was last put, fractions included; FLT_MAX until the first tick. */
	FVector2D LastSetPosition;

	/** The type of the interactable widget under the pointer, or None. */
	FName HoveredWidgetType;
	FLocalPlayerContext PlayerContext;

	/** From -1 to 1 on each axis. */
	FVector2D StickInput;

	/** -1, 0 or 1 on each axis. Releasing either key of an axis zeroes it. */
	FVector2D DPadInput;

	bool bIsRetired = false;
};
