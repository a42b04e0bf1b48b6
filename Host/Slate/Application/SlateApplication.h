#pragma once

#include "Application/IInputProcessor.h"
#include "Layout/WidgetPath.h"
#include "Widgets/SWindow.h"

/** Connects the widgets to the platform: routes input to them and draws them. Positions are desktop pixels. */
class FSlateApplication
{
public:
	static void Create(const TSharedRef<GenericApplication>& Platform);
	static void Shutdown();
	static bool IsInitialized();
	static FSlateApplication& Get();

	const TSharedRef<GenericApplication>& GetPlatformApplication() const { return Platform; }
	const TSharedRef<SWindow>& GetWindow() const { return Windows[0]; }
	const TArray<TSharedRef<SWindow>>& GetInteractiveTopLevelWindows() const { return Windows; }

	/** The start of a frame: routes what the platform has queued, then ticks the input pre-processor. */
	void ProcessInput(float DeltaTime);

	/** The end of a frame: draws the window. */
	void Tick();

	/** Shows a widget over the whole window. The loading thread may call this for a widget that is its alone. */
	void Draw(SWidget& Root, FVector2D WindowSize);

	/** Releases the pre-processor installed before, though not until any call into it has returned. */
	void SetInputPreProcessor(bool bEnable, const TSharedPtr<IInputProcessor>& Processor = nullptr);

	/** How far from the cursor, in pixels, an interactable widget still counts as under it. Never below 0. */
	void SetCursorRadius(float Radius) { CursorRadius = FMath::Max(Radius, 0.f); }
	float GetCursorRadius() const { return CursorRadius; }

	FVector2D GetCursorPos() const { return Platform->GetCursor()->GetPosition(); }

	/** Where the last mouse move that was routed ended. */
	FVector2D GetLastCursorPos() const { return LastCursorPos; }

	/** The widgets under a point, the cursor radius taken into account. No widget here is ever disabled. */
	FWidgetPath LocateWindowUnderMouse(
		FVector2D Position, const TArray<TSharedRef<SWindow>>& InWindows, bool bIgnoreEnabledStatus = false) const;

	// Each of these routes one mouse event, and returns whether a widget handled it.

	bool ProcessMouseMove(FVector2D From, FVector2D To);
	bool ProcessMouseButtonDown(FKey Button, FVector2D Position);
	bool ProcessMouseButtonUp(FKey Button, FVector2D Position);

	/** Presses the left button at the cursor. It comes up with the key, at the latest, should nobody release it. */
	bool SimulateMousePress(FKey HeldBy);

	/** Each widget is offered the gesture, if there is one, before the wheel step. */
	bool ProcessMouseWheelOrGestureEvent(const FPointerEvent& WheelEvent, const FPointerEvent* GestureEvent);

private:
	explicit FSlateApplication(const TSharedRef<GenericApplication>& InPlatform);

	void ProcessPlatformEvent(const FPlatformEvent& Event);

	/** Offers the event to the pre-processor, then to the focused widget and its ancestors. */
	template <typename TEvent>
	void RouteKeyEvent(const TEvent& Event, bool (IInputProcessor::*PreProcess)(FSlateApplication&, const TEvent&),
		FReply (SWidget::*Handle)(const FGeometry&, const TEvent&));

	FWidgetPath FindFocusPath() const;

	/** Tells the widgets that the pointer has left or entered, and returns those that it is now over. */
	FWidgetPath UpdateHover(FVector2D Position);

	FPointerEvent MakePointerEvent(FVector2D Position, FKey Button = {}, float WheelDelta = 0.f) const;

	TSharedRef<GenericApplication> Platform;
	TArray<TSharedRef<SWindow>> Windows;
	TSharedPtr<IInputProcessor> InputPreProcessor;
	float CursorRadius = 0.f;
	FVector2D LastCursorPos;
	TSet<FKey> PressedMouseButtons;
	std::vector<TWeakPtr<SWidget>> HoveredWidgets;

	/** Given by a click. With none, keys go to the window's content. */
	TWeakPtr<SWidget> FocusedWidget;

	/** The widget that waits for CapturedButton to come up. */
	TWeakPtr<SWidget> MouseCaptor;
	FKey CapturedButton;

	/** The key behind a simulated press that is still down. */
	std::optional<FKey> KeyHoldingMouse;
};
