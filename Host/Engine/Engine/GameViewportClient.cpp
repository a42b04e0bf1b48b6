/*
 * Puts the game's widget overlay into the application's window and passes keys to the player
 * controller. It keeps the input mode and the mouse capture, and a change to either goes through
 * UpdateCursor, which derives the cursor's state from both.
 */
#include "Engine/GameViewportClient.h"

#include "Application/SlateApplication.h"
#include "Engine/SGameViewport.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

void UGameViewportClient::Init()
{
	const TSharedRef<SWindow>& Window = FSlateApplication::Get().GetWindow();
	Viewport = &OwnedViewport.emplace(Window);
	Widgets = SNew(SOverlay);
	Window->SetContent(SNew(SGameViewport).Client(this)[Widgets]);
}

void UGameViewportClient::Reset()
{
	Widgets->ClearChildren();
	SetInputMode({});
}

void UGameViewportClient::SetInputMode(const FInputModeDataBase& InInputMode)
{
	InputMode = InInputMode;
	// Either way the overlay itself is not hit; the first value still lets its children be.
	Widgets->SetVisibility(
		InputMode.bWidgetsTakeInput ? EVisibility::SelfHitTestInvisible : EVisibility::HitTestInvisible);
	UpdateCursor();
}

bool UGameViewportClient::InputKey(FKey Key) const
{
	// Without a world or a controller, the key counts as not taken.
	APlayerController* Controller = GetWorld() ? GetWorld()->FindActor<APlayerController>() : nullptr;
	return Controller && Controller->InputKey(Key);
}

void UGameViewportClient::SetMouseCaptured(bool bCaptured)
{
	bIsMouseCaptured = bCaptured;
	UpdateCursor();
}

void UGameViewportClient::UpdateCursor() const
{
	if (FSlateApplication::IsInitialized())
	{
		const TSharedRef<ICursor> Cursor = FSlateApplication::Get().GetPlatformApplication()->GetCursor();
		Cursor->Lock(InputMode.bLockMouseToViewport);
		Cursor->Show(InputMode.bWidgetsTakeInput && !(bIsMouseCaptured && InputMode.bHideCursorDuringCapture));
	}
}
