#pragma once

#include "Curves/RuntimeFloatCurve.h"
#include "Engine/DeveloperSettings.h"

#include "GamepadCursorSettings.generated.h"

class GamepadCursor;

/** Tunes the gamepad cursor; a change takes effect at its next tick. Pixel values hold at a DPI scale of 1. */
UCLASS(config = Game, defaultconfig, meta = (DisplayName = "Gamepad Cursor"))
class GAMEPADCURSORPLUGIN_API UGamepadCursorSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	UGamepadCursorSettings();

	/** Half of AnalogCursorSize, that being taken as at least 1. */
	float GetCursorRadius() const;

	/** The share of the full acceleration, by deflection. A diagonal on the directional pad deflects by 1.414. */
	UPROPERTY(config, EditAnywhere, Category = "Motion")
	FRuntimeFloatCurve AnalogCursorAccelerationCurve;

	/** In pixels per second. */
	UPROPERTY(config, EditAnywhere, Category = "Motion")
	float MaxAnalogCursorSpeed = 1300.f;

	/** In pixels per second, over an interactable widget. */
	UPROPERTY(config, EditAnywhere, Category = "Motion")
	float MaxAnalogCursorSpeedWhenHovered = 650.f;

	/** Per second. Of the two drags, the larger applies over an interactable widget and the smaller elsewhere. */
	UPROPERTY(config, EditAnywhere, Category = "Motion")
	float AnalogCursorDragCoefficient = 8.f;

	UPROPERTY(config, EditAnywhere, Category = "Motion")
	float AnalogCursorDragCoefficientWhenHovered = 14.f;

	/** In pixels per second; any slower and the cursor stops. */
	UPROPERTY(config, EditAnywhere, Category = "Motion")
	float MinAnalogCursorSpeed = 5.f;

	/** A deflection up to and including this is ignored. */
	UPROPERTY(config, EditAnywhere, Category = "Motion")
	float AnalogCursorDeadZone = 0.15f;

	/** In pixels per second squared, where the curve gives 1. */
	UPROPERTY(config, EditAnywhere, Category = "Motion")
	float AnalogCursorAccelerationMultiplier = 9000.f;

	/** The diameter, in pixels, within which the cursor finds widgets while the gamepad drives it. */
	UPROPERTY(config, EditAnywhere, Category = "Cursor")
	float AnalogCursorSize = 40.f;

	/** Moves the cursor the engine's way, on which none of the other settings bears. */
	UPROPERTY(config, EditAnywhere, Category = "Motion")
	bool bUseEngineAnalogCursor = false;

	/** Takes the acceleration as the velocity, so that the cursor starts and stops at once. */
	UPROPERTY(config, EditAnywhere, Category = "Motion")
	bool bAnalogCursorNoAcceleration = false;

	/** In the default object, the cursor that was enabled last. The Slate application owns it. Game thread only. */
	TWeakPtr<GamepadCursor> ActiveCursor;
};
