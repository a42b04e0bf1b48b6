#pragma once

#include "InputCoreTypes.h"

/** Something that the player did, as the platform reports it. */
struct FPlatformEvent
{
	enum class EType
	{
		KeyDown,
		KeyRepeat,
		KeyUp,
		Analog,
		MouseMove,
		MouseDown,
		MouseUp,
		MouseWheel,
		WindowClose
	};

	EType Type = EType::WindowClose;
	FKey Key{};

	/** An axis's value, or the wheel's notches. */
	float Value = 0.f;

	/** For mouse events, in desktop pixels. */
	FVector2D Position{};
};
