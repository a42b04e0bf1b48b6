#pragma once

#include "InputCoreTypes.h"

/** Which modifier keys are held. */
struct FModifierKeysState
{
	bool bShift = false;
	bool bControl = false;
	bool bAlt = false;
};

/** A key or gamepad button going down or up. */
class FKeyEvent
{
public:
	explicit FKeyEvent(FKey InKey, bool bInIsRepeat = false) : Key(InKey), bIsRepeat(bInIsRepeat) {}

	FKey GetKey() const { return Key; }
	bool IsRepeat() const { return bIsRepeat; }

private:
	FKey Key;
	bool bIsRepeat;
};

/** A gamepad axis taking a new value. */
class FAnalogInputEvent : public FKeyEvent
{
public:
	FAnalogInputEvent(FKey InKey, float InValue) : FKeyEvent(InKey), Value(InValue) {}

	float GetAnalogValue() const { return Value; }

private:
	float Value;
};

/** A move, button or wheel step of the mouse. Positions are desktop pixels. */
struct FPointerEvent
{
	FPointerEvent() = default;
	FPointerEvent(uint32 InPointerIndex, FVector2D InPosition, FVector2D InLastPosition, TSet<FKey> InPressedButtons,
		FKey InEffectingButton, float InWheelDelta, FModifierKeysState InModifierKeys)
		: PointerIndex(InPointerIndex), ScreenSpacePosition(InPosition), LastScreenSpacePosition(InLastPosition),
		  PressedButtons(std::move(InPressedButtons)), EffectingButton(InEffectingButton), WheelDelta(InWheelDelta),
		  ModifierKeys(InModifierKeys)
	{
	}

	uint32 PointerIndex = 0;
	FVector2D ScreenSpacePosition;
	FVector2D LastScreenSpacePosition;
	TSet<FKey> PressedButtons;
	FKey EffectingButton;

	/** In notches; positive is away from the player. */
	float WheelDelta = 0.f;
	FModifierKeysState ModifierKeys;
};
