#pragma once

#include "Platform/PlatformEvent.h"

#include <SDL.h>

#include <array>
#include <map>

/** Turns SDL's game-controller events into keys and axes, for controllers that come and go. */
class FDesktopGamepads
{
public:
	using FEvents = std::vector<FPlatformEvent>;

	/** Ignores events of other kinds. */
	void Translate(const SDL_Event& Event, FEvents& Events);

	/** Repeats the stick-direction keys that have been held for long enough. */
	void AddRepeats(FEvents& Events);

private:
	struct FHeldKey
	{
		FKey Key;

		/** On the frame clock; infinite for a key that does not repeat. */
		double NextRepeat;
	};

	struct FGamepad
	{
		std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> Handle{
			nullptr, &SDL_GameControllerClose};
		std::array<float, SDL_CONTROLLER_AXIS_MAX> Axes{};
		std::vector<FHeldKey> Held;

		bool IsHeld(FKey Key) const;
		void SetKey(FKey Key, bool bIsDown, double RepeatDelay, FEvents& Events);
		void SetAxis(size_t Axis, float Value, FEvents& Events);
	};

	std::map<SDL_JoystickID, FGamepad> Gamepads;
};
