#pragma once

#include "Input/Events.h"
#include "Platform/ICursor.h"

class FSlateApplication;

/** Is offered key and analog events before any widget. A handler returns true to consume its event. */
class IInputProcessor
{
public:
	virtual ~IInputProcessor() = default;

	/** Called once a frame, when all of the frame's input has been routed. */
	virtual void Tick(float DeltaTime, FSlateApplication& SlateApp, TSharedRef<ICursor> Cursor) = 0;

	virtual bool HandleKeyDownEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) = 0;
	virtual bool HandleKeyUpEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) = 0;
	virtual bool HandleAnalogInputEvent(FSlateApplication& SlateApp, const FAnalogInputEvent& InAnalogInputEvent) = 0;
};
