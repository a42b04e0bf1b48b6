#pragma once

#include "Input/Events.h"
#include "Platform/ICursor.h"
#include "Platform/PlatformEvent.h"
#include "Rendering/DrawElements.h"

/** What the engine asks of a platform: one window, a cursor, input and drawing. */
class GenericApplication
{
public:
	virtual ~GenericApplication() = default;

	// Game thread only.

	virtual TSharedRef<ICursor> GetCursor() const = 0;
	virtual FModifierKeysState GetModifierKeys() const = 0;
	virtual bool IsWindowForeground() const = 0;

	/** The area that is drawn in, in desktop pixels. */
	virtual FIntRect GetWindowRect() const = 0;

	/** All that has happened since the last call, oldest first. */
	virtual std::vector<FPlatformEvent> PollEvents() = 0;

	// For the thread that draws: the game thread, or the loading thread while a map loads.

	/** The size of one line; all in pixels. */
	virtual FVector2D MeasureText(const FString& Text, float FontSize) = 0;
	virtual void Present(const FSlateDrawList& Elements) = 0;
};
