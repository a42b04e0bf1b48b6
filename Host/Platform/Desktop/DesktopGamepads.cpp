/*
 * Keeps a record of held keys and axis values for each controller and derives key events from
 * changes in it. Translate files SDL's events under the controller's instance id, and SetAxis
 * turns a stick's deflection into direction keys that go through the same SetKey as the buttons.
 * SetKey stamps a pressed key with the time of its first repeat, which AddRepeats compares with
 * the clock. AddRepeats therefore has to be called regularly, even when no events arrive.
 */
#include "DesktopGamepads.h"

#include "Time/Clock.h"

namespace
{
using EType = FPlatformEvent::EType;

constexpr double FirstRepeatDelay = 0.2;
constexpr double LaterRepeatDelay = 0.1;
// Added to the current time it stays infinite, so the test in AddRepeats is never met.
constexpr double NoRepeat = HUGE_VAL;

/** The deflections at which a stick-direction key goes down and comes up; they differ so that it cannot flutter. */
constexpr float PressDeflection = 0.3f;
constexpr float ReleaseDeflection = 0.25f;

struct FAxisKeys
{
	FKey Axis;

	/** SDL has down positive, the engine up. */
	float Sign;
	// Both stay empty for the triggers, which have no direction keys; SetAxis skips an empty name.
	FKey Negative{};
	FKey Positive{};
};

/** In the order of SDL_GameControllerAxis. */
const std::array<FAxisKeys, SDL_CONTROLLER_AXIS_MAX> AxisKeys = {{
	{EKeys::Gamepad_LeftX, 1.f, EKeys::Gamepad_LeftStick_Left, EKeys::Gamepad_LeftStick_Right},
	{EKeys::Gamepad_LeftY, -1.f, EKeys::Gamepad_LeftStick_Down, EKeys::Gamepad_LeftStick_Up},
	{EKeys::Gamepad_RightX, 1.f, EKeys::Gamepad_RightStick_Left, EKeys::Gamepad_RightStick_Right},
	{EKeys::Gamepad_RightY, -1.f, EKeys::Gamepad_RightStick_Down, EKeys::Gamepad_RightStick_Up},
	{EKeys::Gamepad_LeftTriggerAxis, 1.f},
	{EKeys::Gamepad_RightTriggerAxis, 1.f},
}};

const std::map<int32, FKey> ButtonKeys = {
	{SDL_CONTROLLER_BUTTON_A, EKeys::Gamepad_FaceButton_Bottom},
	{SDL_CONTROLLER_BUTTON_B, EKeys::Gamepad_FaceButton_Right},
	{SDL_CONTROLLER_BUTTON_X, EKeys::Gamepad_FaceButton_Left},
	{SDL_CONTROLLER_BUTTON_Y, EKeys::Gamepad_FaceButton_Top},
	{SDL_CONTROLLER_BUTTON_BACK, EKeys::Gamepad_Special_Left},
	{SDL_CONTROLLER_BUTTON_START, EKeys::Gamepad_Special_Right},
	{SDL_CONTROLLER_BUTTON_LEFTSTICK, EKeys::Gamepad_LeftThumbstick},
	{SDL_CONTROLLER_BUTTON_RIGHTSTICK, EKeys::Gamepad_RightThumbstick},
	{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, EKeys::Gamepad_LeftShoulder},
	{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, EKeys::Gamepad_RightShoulder},
	{SDL_CONTROLLER_BUTTON_DPAD_UP, EKeys::Gamepad_DPad_Up},
	{SDL_CONTROLLER_BUTTON_DPAD_DOWN, EKeys::Gamepad_DPad_Down},
	{SDL_CONTROLLER_BUTTON_DPAD_LEFT, EKeys::Gamepad_DPad_Left},
	{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, EKeys::Gamepad_DPad_Right},
};
}

void FDesktopGamepads::Translate(const SDL_Event& Event, FEvents& Events)
{
	switch (Event.type)
	{
	case SDL_CONTROLLERDEVICEADDED:
		// Here "which" is a device index, but in the other controller events it is an instance id.
		// The map is keyed by the latter, so it is asked of the opened handle.
		if (SDL_GameController* Handle = SDL_GameControllerOpen(Event.cdevice.which))
		{
			Gamepads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(Handle))].Handle.reset(Handle);
		}
		break;
	case SDL_CONTROLLERDEVICEREMOVED:
		// By now SDL has sent a release for whatever was held.
		Gamepads.erase(Event.cdevice.which);
		break;
	case SDL_CONTROLLERBUTTONDOWN:
	case SDL_CONTROLLERBUTTONUP:
		// Buttons missing from the table are ignored.
		if (const auto Found = ButtonKeys.find(Event.cbutton.button); Found != ButtonKeys.end())
		{
			Gamepads[Event.cbutton.which].SetKey(Found->second, Event.cbutton.state == SDL_PRESSED, NoRepeat, Events);
		}
		break;
	case SDL_CONTROLLERAXISMOTION:
		if (const size_t Axis = Event.caxis.axis; Axis < AxisKeys.size())
		{
			// The raw range is -32768 to 32767, so the lowest value would give slightly less than
			// -1 without the limit.
			const float Value = FMath::Max(static_cast<float>(Event.caxis.value) / SDL_JOYSTICK_AXIS_MAX, -1.f);
			Gamepads[Event.caxis.which].SetAxis(Axis, AxisKeys[Axis].Sign * Value, Events);
		}
		break;
	default:
		break;
	}
}

void FDesktopGamepads::AddRepeats(FEvents& Events)
{
	const double Now = IClock::Get().Seconds();
	for (auto& [Id, Gamepad] : Gamepads)
	{
		for (FHeldKey& Held : Gamepad.Held)
		{
			if (Now >= Held.NextRepeat)
			{
				Events.push_back({EType::KeyRepeat, Held.Key});
				// Counted from now and not from the time that was due, so a late poll yields one
				// repeat instead of a burst. If a key due at 0.2 is polled at 0.5, it repeats once
				// and is next due at 0.6.
				Held.NextRepeat = Now + LaterRepeatDelay;
			}
		}
	}
}

bool FDesktopGamepads::FGamepad::IsHeld(FKey Key) const
{
	return std::ranges::find(Held, Key, &FHeldKey::Key) != Held.end();
}

void FDesktopGamepads::FGamepad::SetKey(FKey Key, bool bIsDown, double RepeatDelay, FEvents& Events)
{
	// Drops a press of a key that is held and a release of one that is not, so downs and ups
	// alternate for each key of a controller.
	if (bIsDown == IsHeld(Key))
	{
		return;
	}
	Events.push_back({bIsDown ? EType::KeyDown : EType::KeyUp, Key});
	if (bIsDown)
	{
		Held.push_back({Key, IClock::Get().Seconds() + RepeatDelay});
	}
	else
	{
		std::erase_if(Held, [&](const FHeldKey& Entry) { return Entry.Key == Key; });
	}
}

void FDesktopGamepads::FGamepad::SetAxis(size_t Axis, float Value, FEvents& Events)
{
	// An unchanged value sends nothing. A direction key held by a still stick repeats through
	// AddRepeats alone.
	if (Axes[Axis] == Value)
	{
		return;
	}
	Axes[Axis] = Value;

	const FAxisKeys& Keys = AxisKeys[Axis];
	Events.push_back({EType::Analog, Keys.Axis, Value});
	// The negative key sees the value with its sign turned, so -0.5 is a deflection of 0.5 for it
	// and -0.5 for the positive key.
	for (const auto& [Key, Deflection] : {std::pair(Keys.Negative, -Value), std::pair(Keys.Positive, Value)})
	{
		if (!Key.Name.IsNone())
		{
			// The threshold depends on the key's present state. From rest, 0.27 does nothing and
			// 0.31 presses the key; back at 0.27 it stays down, and at 0.25 it comes up.
			SetKey(Key, Deflection > (IsHeld(Key) ? ReleaseDeflection : PressDeflection), FirstRepeatDelay, Events);
		}
	}
}
