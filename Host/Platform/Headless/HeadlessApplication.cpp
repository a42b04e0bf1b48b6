/*
 * Stands in for a display and input devices: Send, Tap and MoveMouse fill a queue that PollEvents
 * hands over whole and leaves empty, and Present passes draw lists to a callback if one is set.
 */
#include "HeadlessApplication.h"

#include <utility>

FHeadlessApplication::FHeadlessApplication(FIntRect InWindow)
	: Window(InWindow), Cursor(MakeShareable(new FHeadlessCursor(InWindow)))
{
}

std::vector<FPlatformEvent> FHeadlessApplication::PollEvents()
{
	return std::exchange(Queue, {});
}

FVector2D FHeadlessApplication::MeasureText(const FString& Text, float FontSize)
{
	// Ten characters at size 20 measure 100 by 25.
	return {0.5f * FontSize * static_cast<float>(Text.Len()), 1.25f * FontSize};
}

void FHeadlessApplication::Present(const FSlateDrawList& Elements)
{
	if (OnPresent)
	{
		OnPresent(Elements);
	}
}

void FHeadlessApplication::Send(FPlatformEvent::EType Type, FKey Key, float Value)
{
	Queue.push_back({Type, Key, Value, Cursor->GetPosition()});
}

void FHeadlessApplication::Tap(FKey Key)
{
	Send(FPlatformEvent::EType::KeyDown, Key);
	Send(FPlatformEvent::EType::KeyUp, Key);
}

void FHeadlessApplication::MoveMouse(FIntPoint Position)
{
	// The pointer moves first, because Send stamps the event with the cursor's position, which may
	// have been clamped.
	Cursor->SetPosition(Position.X, Position.Y);
	Send(FPlatformEvent::EType::MouseMove);
}
