/*
 * Turns a gamepad button and computed positions into mouse input, which it routes through the
 * Slate application.
 */
#include "Application/AnalogCursor.h"

#include "Application/SlateApplication.h"

bool FAnalogCursor::HandleKeyDownEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent)
{
	// When no press is simulated, this returns false and the key stays an ordinary gamepad key.
	return InKeyEvent.GetKey() == EKeys::Gamepad_FaceButton_Bottom && SlateApp.SimulateMousePress(InKeyEvent.GetKey());
}

bool FAnalogCursor::HandleKeyUpEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent)
{
	return InKeyEvent.GetKey() == EKeys::Gamepad_FaceButton_Bottom &&
		SlateApp.ProcessMouseButtonUp(EKeys::LeftMouseButton, SlateApp.GetCursorPos());
}

void FAnalogCursor::UpdateCursorPosition(
	FSlateApplication& SlateApp, const TSharedRef<ICursor>& Cursor, FVector2D NewPosition)
{
	const FVector2D OldPosition = Cursor->GetPosition();
	// NaN differs from everything, itself included, so the first test alone would let it through.
	if (NewPosition != OldPosition && !NewPosition.ContainsNaN())
	{
		Cursor->SetPosition(FMath::TruncToInt(NewPosition.X), FMath::TruncToInt(NewPosition.Y));
		// The position is read back because the cursor may have clamped it, as a locked one does.
		SlateApp.ProcessMouseMove(OldPosition, Cursor->GetPosition());
	}
}
