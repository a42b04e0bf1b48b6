/*
 * Switches the gamepad cursor on and off by swapping Slate's input pre-processor, and changes the
 * player's input mode along with it. Both directions go through InstallCursor, which retires the
 * old cursor before a new one, or none, takes its place. Between calls the cursor is found through
 * the weak pointer in the settings' default object.
 */
#include "VirtualCursorFunctionLibrary.h"

#include "Application/SlateApplication.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "GamepadCursor.h"
#include "GamepadCursorSettings.h"

static TSharedPtr<GamepadCursor> PinActiveCursor()
{
	return GetDefault<UGamepadCursorSettings>()->ActiveCursor.Pin();
}

/** Null removes the pre-processor. */
static void InstallCursor(const TSharedPtr<GamepadCursor>& Cursor, float Radius)
{
	// The old cursor outlives its removal when one of its own clicks or hovers has led here.
	const TSharedPtr<GamepadCursor> OldCursor = PinActiveCursor();
	if (OldCursor.IsValid())
	{
		OldCursor->Retire();
	}

	FSlateApplication::Get().SetInputPreProcessor(Cursor.IsValid(), Cursor);
	FSlateApplication::Get().SetCursorRadius(Radius);
}

void UVirtualCursorFunctionLibrary::EnableVirtualCursor(APlayerController* PC)
{
	if (!PC)
	{
		return;
	}

	if (FSlateApplication::IsInitialized())
	{
		UGamepadCursorSettings* Settings = GetMutableDefault<UGamepadCursorSettings>();
		const float Radius = Settings->GetCursorRadius();
		const TSharedPtr<GamepadCursor> Cursor = MakeShareable(new GamepadCursor(PC, Radius));
		InstallCursor(Cursor, Radius);
		// Stored only after InstallCursor, which still has to find the old cursor through this
		// pointer.
		Settings->ActiveCursor = Cursor;
	}

	FInputModeGameAndUI InputMode;
	InputMode.SetLockMouseToViewport(true);
	InputMode.SetHideCursorDuringCapture(true);
	PC->SetInputMode(InputMode);
}

void UVirtualCursorFunctionLibrary::DisableVirtualCursor(APlayerController* PC)
{
	if (!PC)
	{
		return;
	}

	if (FSlateApplication::IsInitialized())
	{
		// The weak pointer is not reset here; it empties by itself once the last shared pointer to
		// the old cursor is gone.
		InstallCursor(nullptr, 0.f);
	}
	PC->SetInputMode(FInputModeGameOnly());
}

bool UVirtualCursorFunctionLibrary::IsCursorOverInteractableWidget()
{
	const TSharedPtr<GamepadCursor> Cursor = PinActiveCursor();
	return Cursor.IsValid() && !Cursor->GetHoveredWidgetType().IsNone();
}

bool UVirtualCursorFunctionLibrary::IsWindowInFocus(APlayerController* PlayerController)
{
	// The cast gives null for a player that is not local, such as a net connection.
	const ULocalPlayer* LocalPlayer = PlayerController ? Cast<ULocalPlayer>(PlayerController->Player) : nullptr;
	if (!LocalPlayer || !LocalPlayer->ViewportClient || !LocalPlayer->ViewportClient->Viewport)
	{
		return true;
	}
	return LocalPlayer->ViewportClient->Viewport->IsForegroundWindow();
}
