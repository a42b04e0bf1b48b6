#pragma once

#include "HeadlessCursor.h"
#include "Platform/GenericApplication.h"

#include <functional>

/** A platform without a display: its window, cursor and input queue are in memory, and code plays the player. */
class FHeadlessApplication final : public GenericApplication
{
public:
	explicit FHeadlessApplication(FIntRect InWindow = {{0, 0}, {1920, 1080}});

	TSharedRef<ICursor> GetCursor() const override { return Cursor; }
	FModifierKeysState GetModifierKeys() const override { return ModifierKeys; }
	bool IsWindowForeground() const override { return bIsForeground; }
	FIntRect GetWindowRect() const override { return Window; }
	std::vector<FPlatformEvent> PollEvents() override;

	/** Every character is half as wide as the font's size, and a line is a quarter higher. */
	FVector2D MeasureText(const FString& Text, float FontSize) override;
	void Present(const FSlateDrawList& Elements) override;

	/** Queues an event for the next frame. It takes place where the pointer is. */
	void Send(FPlatformEvent::EType Type, FKey Key = {}, float Value = 0.f);

	/** Queues a key or gamepad button going down and up again. */
	void Tap(FKey Key);

	/** Moves the pointer at once, as a hand on the mouse does, and queues the event. */
	void MoveMouse(FIntPoint Position);

	const FHeadlessCursor& GetHeadlessCursor() const { return *Cursor; }

	/** Is shown each frame, on the thread that drew it. Not to be changed while a map loads. */
	std::function<void(const FSlateDrawList&)> OnPresent;
	FModifierKeysState ModifierKeys;
	bool bIsForeground = true;

private:
	FIntRect Window;
	TSharedRef<FHeadlessCursor> Cursor;
	std::vector<FPlatformEvent> Queue;
};
