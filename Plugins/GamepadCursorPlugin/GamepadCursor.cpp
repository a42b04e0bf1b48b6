/*
 * Steers the pointer from gamepad input. The handlers record stick and pad deflection, which Tick
 * later turns into motion, while clicks and wheel steps go out at once. A tick first checks
 * whether something else moved the pointer, then finds the widget under it, updates the velocity
 * within limits that depend on that widget, and moves the pointer. A setting selects a second,
 * engine-style path, which keeps its own speed and leftover offset and leaves Velocity and
 * LastSetPosition alone.
 */
#include "GamepadCursor.h"

#include "Application/SlateApplication.h"
#include "Blueprint/WidgetLayoutLibrary.h"
#include "Engine/UserInterfaceSettings.h"
#include "GamepadCursorSettings.h"

namespace
{
const FVector2D NotSet(FLT_MAX, FLT_MAX);
const float WheelStep = 1.25f;

/** The largest drag times delta time for which a Runge-Kutta step does not diverge, rounded down. */
const float StabilityLimit = 2.78f;

/** What bounds the motion in one tick, the DPI scale applied. */
struct FMotionLimits
{
	float MinSpeed;
	float MaxSpeed;
	float Drag;
};

bool IsLeftStickDirection(const FKey& Key)
{
	return Key == EKeys::Gamepad_LeftStick_Right || Key == EKeys::Gamepad_LeftStick_Left ||
		Key == EKeys::Gamepad_LeftStick_Up || Key == EKeys::Gamepad_LeftStick_Down;
}

void SendWheelStep(FSlateApplication& SlateApp, const FKey& WheelKey, float WheelDelta)
{
	const FPointerEvent WheelEvent(0, SlateApp.GetCursorPos(), SlateApp.GetLastCursorPos(), TSet<FKey>(), WheelKey,
		WheelDelta, SlateApp.GetPlatformApplication()->GetModifierKeys());
	const FPointerEvent GestureEvent;
	SlateApp.ProcessMouseWheelOrGestureEvent(WheelEvent, &GestureEvent);
}

FWidgetPath FindWidgetsUnder(FSlateApplication& SlateApp, const FVector2D& Position)
{
	return SlateApp.LocateWindowUnderMouse(Position, SlateApp.GetInteractiveTopLevelWindows(), false);
}

FName FindDeepestInteractableType(const FWidgetPath& Path)
{
	// The path runs from the window inwards, so walking it backwards meets the innermost widget
	// first.
	for (int32 Index = Path.Widgets.Num() - 1; Index >= 0; --Index)
	{
		if (Path.Widgets[Index].Widget->IsInteractable())
		{
			return Path.Widgets[Index].Widget->GetType();
		}
	}
	return NAME_None;
}

bool HasStickyWidget(const FWidgetPath& Path)
{
	for (const FArrangedWidget& Arranged : Path.Widgets)
	{
		// Any widget on the path will do, not just the innermost, but one widget must meet both
		// conditions.
		if (Arranged.Widget->SupportsKeyboardFocus() && Arranged.Widget->IsInteractable())
		{
			return true;
		}
	}
	return false;
}

FMotionLimits GetLimits(const UGamepadCursorSettings& Settings, float Scale, bool bIsHovering)
{
	// The two drags are ordered by size, not by name: hovering takes the larger and free motion
	// the smaller, so hovering never brakes less, however they are set.
	const float DragA = Settings.AnalogCursorDragCoefficient;
	const float DragB = Settings.AnalogCursorDragCoefficientWhenHovered;

	FMotionLimits Limits;
	Limits.MinSpeed = Scale * Settings.MinAnalogCursorSpeed;
	Limits.MaxSpeed = Scale * (bIsHovering ? Settings.MaxAnalogCursorSpeedWhenHovered : Settings.MaxAnalogCursorSpeed);
	Limits.Drag = Scale * (bIsHovering ? FMath::Max(DragA, DragB) : FMath::Min(DragA, DragB));
	return Limits;
}

/** Takes the velocity V through H seconds of dV/dt = A - D * V. */
FVector2D Integrate(const FVector2D& V, const FVector2D& A, float D, float H)
{
	if (A.IsZero() && V.IsZero())
	{
		return V;
	}

	// On a long frame the step below would throw the cursor against the stick; the exact solution cannot.
	if (D * H > StabilityLimit)
	{
		// Terminal is the velocity at which drag cancels the push, and the distance to it shrinks
		// by exp(-D * H). From rest with A = 1000, D = 10 and H = 0.5, the result is 100 * (1 -
		// exp(-5)), about 99.3.
		const FVector2D Terminal = A / D;
		return Terminal + (V - Terminal) * FMath::Exp(-D * H);
	}

	// Slopes at the start, twice at the middle and at the end, weighted 1, 2, 2, 1. With V = 100,
	// A = 0, D = 10 and H = 0.1 they are -100, -50, -75 and -25, giving 37.5 where the exact value
	// is about 36.8.
	const FVector2D K1 = (A - V * D) * H;
	const FVector2D K2 = (A - (V + K1 * 0.5f) * D) * H;
	const FVector2D K3 = (A - (V + K2 * 0.5f) * D) * H;
	const FVector2D K4 = (A - (V + K3) * D) * H;
	return V + (K1 + K2 * 2.f + K3 * 2.f + K4) * (1.f / 6.f);
}

FVector2D LimitSpeed(const FVector2D& Velocity, const FMotionLimits& Limits)
{
	const float SpeedSquared = Velocity.SizeSquared();
	// Ends the slow tail that drag would leave. The result is stored as the velocity, so a push
	// from rest has to reach the minimum within one tick to move the pointer.
	if (SpeedSquared < FMath::Square(Limits.MinSpeed))
	{
		return FVector2D::ZeroVector;
	}
	return SpeedSquared > FMath::Square(Limits.MaxSpeed) ? Velocity.GetSafeNormal() * Limits.MaxSpeed : Velocity;
}

/** Rescales the input's length so that it grows from 0 at the edge of the dead zone. */
FVector2D ApplyRadialDeadZone(const FVector2D& Input, float DeadZone)
{
	const float Length = Input.Size();
	// With a dead zone of 0.2, a length of 0.6 becomes 0.4 / 0.8 = 0.5. A zero input is returned
	// as it is, to avoid dividing by its length; the dead zone must be below 1.
	return Length > 0.f ? Input / Length * (FMath::Max(Length - DeadZone, 0.f) / (1.f - DeadZone)) : Input;
}

/** One axis of the engine-style speed: it builds up in the input's direction, to the input's share of the maximum. */
float AccelerateAxis(float Speed, float Input, float Acceleration, float MaxSpeed, float DeltaTime)
{
	// Cubing keeps the sign and softens small deflections: half input gives an eighth of the
	// acceleration.
	const float NewSpeed = Speed + Input * Input * Input * Acceleration * DeltaTime;
	// Zero is one end of either range, so reversing the input drops the old speed at once, and no
	// input stops the axis.
	return Input > 0.f ? FMath::Clamp(NewSpeed, 0.f, MaxSpeed * Input) : FMath::Clamp(NewSpeed, MaxSpeed * Input, 0.f);
}

float DropUnlessFraction(float Pixels)
{
	return Pixels > -1.f && Pixels < 1.f ? Pixels : 0.f;
}
}

GamepadCursor::GamepadCursor(APlayerController* PC, float /*Radius*/)
	: Velocity(FVector2D::ZeroVector), LastSetPosition(NotSet), HoveredWidgetType(NAME_None), PlayerContext(PC),
	  StickInput(FVector2D::ZeroVector), DPadInput(FVector2D::ZeroVector)
{
}

void GamepadCursor::Tick(float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor)
{
	if (!PlayerContext.IsValid())
	{
		return;
	}

	const UGamepadCursorSettings& Settings = *GetDefault<UGamepadCursorSettings>();
	if (Settings.bUseEngineAnalogCursor)
	{
		TickEngineStyle(DeltaTime, SlateApp, Cursor);
		return;
	}

	// Has to come first: the hit test and the motion below both start from LastSetPosition, which
	// this replaces if the pointer is not where it was left.
	YieldToMouse(SlateApp, Cursor->GetPosition());
	HoveredWidgetType = FindDeepestInteractableType(FindWidgetsUnder(SlateApp, LastSetPosition));

	const float Scale = GetDPIScale();
	const FMotionLimits Limits = GetLimits(Settings, Scale, !HoveredWidgetType.IsNone());
	const FVector2D Push = ComputeAcceleration(GetInput(), Scale);
	// Without acceleration the push itself serves as the velocity, and drag plays no part.
	Velocity = Settings.bAnalogCursorNoAcceleration ? Push : Integrate(Velocity, Push, Limits.Drag, DeltaTime);
	Velocity = LimitSpeed(Velocity, Limits);

	// Fractions are kept so that slow motion adds up: 30 pixels per second at 60 ticks per second
	// is half a pixel each tick.
	LastSetPosition += Velocity * DeltaTime;
	UpdateCursorPosition(SlateApp, Cursor, LastSetPosition);

	// The move may have hovered a widget whose content has removed this cursor and chosen another radius.
	if (!Push.IsZero() && !bIsRetired)
	{
		// Only a push brings the radius back, so the 0 that YieldToMouse sets is not undone while
		// the gamepad rests.
		SlateApp.SetCursorRadius(Settings.GetCursorRadius() * Scale);
	}
}

bool GamepadCursor::HandleKeyDownEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent)
{
	const FKey Key = InKeyEvent.GetKey();
	if (Key == EKeys::Gamepad_FaceButton_Bottom)
	{
		return FAnalogCursor::HandleKeyDownEvent(SlateApp, InKeyEvent);
	}
	if (Key == EKeys::Gamepad_RightStick_Down)
	{
		SendWheelStep(SlateApp, EKeys::MouseScrollDown, -WheelStep);
		// The wheel step has been sent, but the key is not claimed, so it also goes on past this
		// pre-processor.
		return false;
	}
	if (Key == EKeys::Gamepad_RightStick_Up)
	{
		SendWheelStep(SlateApp, EKeys::MouseScrollUp, WheelStep);
		return false;
	}
	if (Key == EKeys::Gamepad_DPad_Left || Key == EKeys::Gamepad_DPad_Right)
	{
		// With both keys of the axis down, the later press wins.
		DPadInput.X = Key == EKeys::Gamepad_DPad_Left ? -1.f : 1.f;
		return true;
	}
	if (Key == EKeys::Gamepad_DPad_Up || Key == EKeys::Gamepad_DPad_Down)
	{
		DPadInput.Y = Key == EKeys::Gamepad_DPad_Up ? -1.f : 1.f;
		return true;
	}

	// The stick already moves the pointer; as keys it would also move the focus among the widgets.
	return IsLeftStickDirection(Key);
}

bool GamepadCursor::HandleKeyUpEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent)
{
	const FKey Key = InKeyEvent.GetKey();
	if (Key == EKeys::Gamepad_FaceButton_Bottom)
	{
		return FAnalogCursor::HandleKeyUpEvent(SlateApp, InKeyEvent);
	}
	if (Key == EKeys::Gamepad_DPad_Left || Key == EKeys::Gamepad_DPad_Right)
	{
		DPadInput.X = 0.f;
		return true;
	}
	if (Key == EKeys::Gamepad_DPad_Up || Key == EKeys::Gamepad_DPad_Down)
	{
		DPadInput.Y = 0.f;
		return true;
	}
	// Releases are claimed as the presses were, so widgets do not get a key-up without its
	// key-down.
	return IsLeftStickDirection(Key);
}

bool GamepadCursor::HandleAnalogInputEvent(FSlateApplication& /*SlateApp*/, const FAnalogInputEvent& InAnalogInputEvent)
{
	const FKey Key = InAnalogInputEvent.GetKey();
	if (Key == EKeys::Gamepad_LeftX)
	{
		StickInput.X = InAnalogInputEvent.GetAnalogValue();
		return true;
	}
	if (Key == EKeys::Gamepad_LeftY)
	{
		// Up is positive on the stick, and negative on the screen.
		StickInput.Y = -InAnalogInputEvent.GetAnalogValue();
		return true;
	}
	return false;
}

void GamepadCursor::Retire()
{
	bIsRetired = true;
	HoveredWidgetType = NAME_None;
}

float GamepadCursor::GetDPIScale() const
{
	const FVector2D Size = UWidgetLayoutLibrary::GetViewportSize(PlayerContext.GetPlayerController());
	// The scale is looked up by whole pixels. Without a viewport the size is (1, 1), so there is
	// still a size to look up.
	const FIntPoint WholeSize(FMath::RoundToInt(Size.X), FMath::RoundToInt(Size.Y));
	return GetDefault<UUserInterfaceSettings>()->GetDPIScaleBasedOnSize(WholeSize);
}

FVector2D GamepadCursor::GetInput() const
{
	// Lengths are compared, so a diagonal on the pad, about 1.41 long, beats a stick pushed fully
	// along one axis.
	return DPadInput.Size() >= StickInput.Size() ? DPadInput : StickInput;
}

FVector2D GamepadCursor::ComputeAcceleration(const FVector2D& Input, float Scale) const
{
	const UGamepadCursorSettings& Settings = *GetDefault<UGamepadCursorSettings>();
	const FRichCurve* Curve = Settings.AnalogCursorAccelerationCurve.GetRichCurveConst();
	const float Deflection = Input.Size();
	// The dead zone is only a threshold here: just above it, the curve is read at the full
	// deflection, not at a value rescaled from 0.
	if (Curve && Deflection > Settings.AnalogCursorDeadZone)
	{
		const float Multiplier = Scale * Settings.AnalogCursorAccelerationMultiplier;
		// Scale goes in twice because the drag carries it too. Terminal speed is push over drag,
		// so at a scale of 2 it is 4 / 2, twice the speed.
		return Input.GetSafeNormal() * Curve->Eval(Deflection) * Scale * Multiplier;
	}
	return FVector2D::ZeroVector;
}

void GamepadCursor::YieldToMouse(FSlateApplication& SlateApp, const FVector2D& CursorPosition)
{
	// The cursor is expected to read back in whole pixels, so a last position of 100.7 is compared
	// as 100.
	const FVector2D Expected(FMath::TruncToFloat(LastSetPosition.X), FMath::TruncToFloat(LastSetPosition.Y));
	// Any mismatch counts, whatever moved the pointer. The first tick also lands here, and so
	// adopts the pointer's current place.
	if (LastSetPosition == NotSet || CursorPosition != Expected)
	{
		LastSetPosition = CursorPosition;
		Velocity = FVector2D::ZeroVector;
		SlateApp.SetCursorRadius(0.f);
	}
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): takes the cursor as Tick does.
void GamepadCursor::TickEngineStyle(float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor)
{
	const FVector2D OldPosition = Cursor->GetPosition();
	const FVector2D Input = ApplyRadialDeadZone(GetInput(), DeadZone);
	const float Slowdown = HasStickyWidget(FindWidgetsUnder(SlateApp, OldPosition)) ? StickySlowdown : 1.f;

	if (Mode == AnalogCursorMode::Accelerated)
	{
		CurrentSpeed.X = AccelerateAxis(CurrentSpeed.X, Input.X, Acceleration, MaxSpeed, DeltaTime);
		CurrentSpeed.Y = AccelerateAxis(CurrentSpeed.Y, Input.Y, Acceleration, MaxSpeed, DeltaTime);
	}
	else
	{
		CurrentSpeed = Input * MaxSpeed;
	}

	// The slowdown scales the distance and not the stored speed, so full speed is back as soon as
	// the pointer leaves the widget.
	CurrentOffset += CurrentSpeed * DeltaTime * Slowdown;
	const FVector2D NewPosition = OldPosition + CurrentOffset;
	UpdateCursorPosition(SlateApp, Cursor, NewPosition);

	// Carry over the fraction of a pixel, but not what the platform refused: at an edge that would pile up.
	const FVector2D Rest = NewPosition - Cursor->GetPosition();
	// Asked for 100.7 and now at 100, the cursor carries 0.7 into the next tick; asked for 105 and
	// held at 100, it drops the 5.
	CurrentOffset = FVector2D(DropUnlessFraction(Rest.X), DropUnlessFraction(Rest.Y));
}
