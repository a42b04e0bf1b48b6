#pragma once

#include "Core.h"

/** A key, button or axis, known by its name. */
struct FKey
{
	FName Name;

	bool operator==(const FKey&) const = default;
};

#define DECLARE_KEY(KeyName) \
	static inline const FKey KeyName \
	{ \
#KeyName \
	}

/** The keys that code here refers to. Any other key of the keyboard arrives under the name that it bears. */
struct EKeys
{
	DECLARE_KEY(Enter);
	DECLARE_KEY(Escape);
	DECLARE_KEY(SpaceBar);

	DECLARE_KEY(LeftMouseButton);
	DECLARE_KEY(MiddleMouseButton);
	DECLARE_KEY(RightMouseButton);
	DECLARE_KEY(MouseScrollDown);
	DECLARE_KEY(MouseScrollUp);

	/** Axes, from -1 to 1; right and up are positive. */
	DECLARE_KEY(Gamepad_LeftX);
	DECLARE_KEY(Gamepad_LeftY);
	DECLARE_KEY(Gamepad_RightX);
	DECLARE_KEY(Gamepad_RightY);

	/** Axes, from 0 to 1. */
	DECLARE_KEY(Gamepad_LeftTriggerAxis);
	DECLARE_KEY(Gamepad_RightTriggerAxis);

	/** Held for as long as a stick is pushed that way. */
	DECLARE_KEY(Gamepad_LeftStick_Down);
	DECLARE_KEY(Gamepad_LeftStick_Left);
	DECLARE_KEY(Gamepad_LeftStick_Right);
	DECLARE_KEY(Gamepad_LeftStick_Up);
	DECLARE_KEY(Gamepad_RightStick_Down);
	DECLARE_KEY(Gamepad_RightStick_Left);
	DECLARE_KEY(Gamepad_RightStick_Right);
	DECLARE_KEY(Gamepad_RightStick_Up);

	DECLARE_KEY(Gamepad_DPad_Down);
	DECLARE_KEY(Gamepad_DPad_Left);
	DECLARE_KEY(Gamepad_DPad_Right);
	DECLARE_KEY(Gamepad_DPad_Up);
	DECLARE_KEY(Gamepad_FaceButton_Bottom);
	DECLARE_KEY(Gamepad_FaceButton_Left);
	DECLARE_KEY(Gamepad_FaceButton_Right);
	DECLARE_KEY(Gamepad_FaceButton_Top);
	DECLARE_KEY(Gamepad_LeftShoulder);
	DECLARE_KEY(Gamepad_RightShoulder);
	DECLARE_KEY(Gamepad_LeftThumbstick);
	DECLARE_KEY(Gamepad_RightThumbstick);
	DECLARE_KEY(Gamepad_Special_Left);
	DECLARE_KEY(Gamepad_Special_Right);
};

#undef DECLARE_KEY
