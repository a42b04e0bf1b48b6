#pragma once

#include "Application/SlateApplication.h"
#include "GameFixture.h"
#include "GamepadCursorSettings.h"
#include "SSpy.h"
#include "Widgets/SButton.h"

using EType = FPlatformEvent::EType;

/** The cursor enabled in an empty viewport, with the pointer at rest at Origin. */
class FCursorFixture : public FGameFixture
{
protected:
	static constexpr FIntPoint Origin{300, 400};

	void Start(FIntRect Window = DefaultWindow)
	{
		Boot({}, Window);
		Platform->MoveMouse(Origin);
		SetEnabled(true);
		RunFrames();
	}

	static FScriptCall Library(FName Function) { return FScriptCall(TEXT("VirtualCursorFunctionLibrary"), Function); }

	static void SetEnabled(bool bEnabled, APlayerController* Controller = Player())
	{
		EXPECT_TRUE(Library(bEnabled ? "EnableVirtualCursor" : "DisableVirtualCursor").With("PC", Controller).Invoke());
	}

	static bool IsOverWidget() { return Ask(Library("IsCursorOverInteractableWidget")); }
	static UGamepadCursorSettings& Settings() { return *GetMutableDefault<UGamepadCursorSettings>(); }
	static float Radius() { return FSlateApplication::Get().GetCursorRadius(); }

	/** Adds a widget to the viewport, and lets it be laid out. */
	void Show(const TSharedRef<SWidget>& Widget)
	{
		GEngine->GameViewport->AddViewportWidgetContent(Widget);
		RunFrames();
	}

	/** Up is positive. */
	void PushStick(float X, float Y = 0.f)
	{
		Platform->Send(EType::Analog, EKeys::Gamepad_LeftX, X);
		Platform->Send(EType::Analog, EKeys::Gamepad_LeftY, Y);
	}

	FVector2D Position() const { return Platform->GetCursor()->GetPosition(); }

	/** How far the pointer goes in so many frames. */
	FVector2D Move(int32 Frames, double Seconds = FrameSeconds)
	{
		const FVector2D Before = Position();
		RunFrames(Frames, Seconds);
		return Position() - Before;
	}
};
