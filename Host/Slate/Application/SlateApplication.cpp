/*
 * Feeds queued platform events to the widgets and draws them, through the one instance that Create
 * makes and Get hands out. Mouse events are hit-tested to a path of widgets and bubble up it; key
 * events go to the pre-processor first, then up the path of the focused widget or the window's
 * content. Moves, presses and captured releases also refresh the list of hovered widgets, as does
 * Tick. Hover, focus and capture are remembered weakly, so a widget destroyed in between simply
 * drops out.
 */
#include "Application/SlateApplication.h"

#include "Misc/App.h"
#include "Time/Clock.h"

#include <utility>

namespace
{
std::unique_ptr<FSlateApplication> GApplication;

/** Offers an event to each widget of a path, deepest first, until one handles it. */
bool Bubble(const FWidgetPath& Path, TFunctionRef<FReply(SWidget&, const FGeometry&)> Offer)
{
	// An empty path starts at -1, so nothing is offered and the result is false.
	for (int32 Index = Path.Widgets.Num() - 1; Index >= 0; --Index)
	{
		if (Offer(*Path.Widgets[Index].Widget, Path.Widgets[Index].Geometry).IsEventHandled())
		{
			return true;
		}
	}
	return false;
}

bool IsSameWidget(const TWeakPtr<SWidget>& Weak, const FArrangedWidget& Entry)
{
	// An expired pointer pins to null, which equals no entry, so a destroyed widget counts as one
	// that the pointer has left.
	return Weak.Pin().Get() == &Entry.Widget.Get();
}
}

void FSlateApplication::Create(const TSharedRef<GenericApplication>& Platform)
{
	check(!IsInitialized());
	GApplication.reset(new FSlateApplication(Platform));
}

void FSlateApplication::Shutdown()
{
	// The pointer is nulled before the object is deleted, so IsInitialized() is already false
	// while the application is being destroyed.
	GApplication.reset();
}

bool FSlateApplication::IsInitialized()
{
	return GApplication != nullptr;
}

FSlateApplication& FSlateApplication::Get()
{
	check(IsInitialized());
	return *GApplication;
}

// Platform must stay declared ahead of LastCursorPos, whose initialiser reads the cursor through
// it.
FSlateApplication::FSlateApplication(const TSharedRef<GenericApplication>& InPlatform)
	: Platform(InPlatform), LastCursorPos(GetCursorPos())
{
	// Create() has not stored the instance yet, so nothing built here may call Get().
	Windows.Add(SNew(SWindow).Platform(InPlatform));
}

void FSlateApplication::ProcessInput(float DeltaTime)
{
	for (const FPlatformEvent& Event : Platform->PollEvents())
	{
		ProcessPlatformEvent(Event);
	}

	// The copy keeps the processor alive should a hover that it causes remove it.
	if (const TSharedPtr<IInputProcessor> Processor = InputPreProcessor; Processor.IsValid())
	{
		Processor->Tick(DeltaTime, *this, Platform->GetCursor());
	}
}

void FSlateApplication::Tick()
{
	Draw(*GetWindow(), GetWindow()->GetWindowGeometryInScreen().Size);

	// Widgets come, go and scroll under a pointer that stands still.
	UpdateHover(GetCursorPos());
}

void FSlateApplication::Draw(SWidget& Root, FVector2D WindowSize)
{
	// The clock is read once, so the whole tree paints with the same time.
	FPaintContext Context{{}, IClock::Get().Seconds()};
	Root.SlatePrepass(1.f);
	// Elements are in pixels of the window, so the root sits at zero here, while hit tests start
	// from the window's desktop geometry.
	Root.Paint(FGeometry::MakeRoot(FVector2D::ZeroVector, WindowSize), Context);
	Platform->Present(Context.Elements);
}

void FSlateApplication::SetInputPreProcessor(bool bEnable, const TSharedPtr<IInputProcessor>& Processor)
{
	InputPreProcessor = bEnable ? Processor : nullptr;
}

FWidgetPath FSlateApplication::LocateWindowUnderMouse(
	FVector2D Position, const TArray<TSharedRef<SWindow>>& InWindows, bool /*bIgnoreEnabledStatus*/) const
{
	for (const TSharedRef<SWindow>& Window : InWindows)
	{
		// A miss yields an empty path and the next window is tried, so the first window hit in
		// list order wins.
		FWidgetPath Path = FWidgetPath::HitTest(*Window, Window->GetWindowGeometryInScreen(), Position, CursorRadius);
		if (Path.IsValid())
		{
			return Path;
		}
	}
	return {};
}

bool FSlateApplication::ProcessMouseMove(FVector2D From, FVector2D To)
{
	FPointerEvent Event = MakePointerEvent(To);
	Event.LastScreenSpacePosition = From;
	// Stored before the handlers run, so that they already get the new position from
	// GetLastCursorPos().
	LastCursorPos = To;
	return Bubble(UpdateHover(To),
		[&](SWidget& Widget, const FGeometry& Geometry) { return Widget.OnMouseMove(Geometry, Event); });
}

bool FSlateApplication::ProcessMouseButtonDown(FKey Button, FVector2D Position)
{
	// A widget that holds the mouse keeps it until its own button comes up.
	PressedMouseButtons.Add(Button);
	if (MouseCaptor.IsValid())
	{
		return true;
	}

	const FPointerEvent Event = MakePointerEvent(Position, Button);
	// Focus is dropped first: a press that reaches no focusable widget leaves the keys to the
	// window's content.
	FocusedWidget = {};
	return Bubble(UpdateHover(Position), [&](SWidget& Widget, const FGeometry& Geometry) {
		// Bubbling starts at the deepest widget, so the innermost focusable one wins. A focusable
		// ancestor is not reached when a widget below it handles the press.
		if (Widget.SupportsKeyboardFocus() && !FocusedWidget.IsValid())
		{
			FocusedWidget = Widget.AsShared();
		}
		const FReply Reply = Widget.OnMouseButtonDown(Geometry, Event);
		if (Reply.CapturesMouse())
		{
			MouseCaptor = Widget.AsShared();
			CapturedButton = Button;
		}
		return Reply;
	});
}

bool FSlateApplication::ProcessMouseButtonUp(FKey Button, FVector2D Position)
{
	PressedMouseButtons.Remove(Button);
	if (Button == EKeys::LeftMouseButton)
	{
		KeyHoldingMouse.reset();
	}
	// Only the release of the captured button goes to a widget; others end here, without a hover
	// update.
	if (Button != CapturedButton)
	{
		return false;
	}
	// Hover comes first, so that the captor has had its enter or leave by the time it hears of the
	// release.
	UpdateHover(Position);
	// The capture is cleared before the handler runs, so that a press which it causes can reach
	// widgets again. The pinned pointer keeps the captor alive meanwhile.
	const TSharedPtr<SWidget> Captor = std::exchange(MouseCaptor, {}).Pin();
	return Captor.IsValid() && Captor->OnMouseButtonUp(MakePointerEvent(Position, Button)).IsEventHandled();
}

bool FSlateApplication::SimulateMousePress(FKey HeldBy)
{
	// Set before the press, so that a release made by the press's own handlers clears it.
	KeyHoldingMouse = HeldBy;
	return ProcessMouseButtonDown(EKeys::LeftMouseButton, GetCursorPos());
}

bool FSlateApplication::ProcessMouseWheelOrGestureEvent(
	const FPointerEvent& WheelEvent, const FPointerEvent* GestureEvent)
{
	const FWidgetPath Path = LocateWindowUnderMouse(WheelEvent.ScreenSpacePosition, Windows);
	return Bubble(Path, [&](SWidget& Widget, const FGeometry& Geometry) {
		const FReply Reply = GestureEvent ? Widget.OnTouchGesture(Geometry, *GestureEvent) : FReply::Unhandled();
		// A child's wheel handler therefore comes before its parent's gesture handler.
		return Reply.IsEventHandled() ? Reply : Widget.OnMouseWheel(Geometry, WheelEvent);
	});
}

void FSlateApplication::ProcessPlatformEvent(const FPlatformEvent& Event)
{
	using EType = FPlatformEvent::EType;
	switch (Event.Type)
	{
	case EType::KeyDown:
	case EType::KeyRepeat:
		RouteKeyEvent(FKeyEvent(Event.Key, Event.Type == EType::KeyRepeat), &IInputProcessor::HandleKeyDownEvent,
			&SWidget::OnKeyDown);
		break;
	case EType::KeyUp:
		RouteKeyEvent(FKeyEvent(Event.Key), &IInputProcessor::HandleKeyUpEvent, &SWidget::OnKeyUp);
		// A release made while the key was being routed has emptied this, and an empty optional
		// equals no key, so the button does not come up twice.
		if (KeyHoldingMouse == Event.Key)
		{
			// The pre-processor that pressed the button has been removed since.
			ProcessMouseButtonUp(EKeys::LeftMouseButton, GetCursorPos());
		}
		break;
	case EType::Analog:
		RouteKeyEvent(FAnalogInputEvent(Event.Key, Event.Value), &IInputProcessor::HandleAnalogInputEvent,
			&SWidget::OnAnalogValueChanged);
		break;
	case EType::MouseMove:
		ProcessMouseMove(LastCursorPos, Event.Position);
		break;
	case EType::MouseDown:
		ProcessMouseButtonDown(Event.Key, Event.Position);
		break;
	case EType::MouseUp:
		ProcessMouseButtonUp(Event.Key, Event.Position);
		break;
	case EType::MouseWheel:
		ProcessMouseWheelOrGestureEvent(
			MakePointerEvent(
				Event.Position, Event.Value > 0.f ? EKeys::MouseScrollUp : EKeys::MouseScrollDown, Event.Value),
			nullptr);
		break;
	case EType::WindowClose:
		FApp::RequestExit();
		break;
	}
}

template <typename TEvent>
void FSlateApplication::RouteKeyEvent(const TEvent& Event,
	bool (IInputProcessor::*PreProcess)(FSlateApplication&, const TEvent&),
	FReply (SWidget::*Handle)(const FGeometry&, const TEvent&))
{
	// The copy keeps the processor alive should a click that it causes remove it.
	if (const TSharedPtr<IInputProcessor> Processor = InputPreProcessor;
		Processor.IsValid() && (*Processor.*PreProcess)(*this, Event))
	{
		return;
	}
	Bubble(
		FindFocusPath(), [&](SWidget& Widget, const FGeometry& Geometry) { return (Widget.*Handle)(Geometry, Event); });
}

FWidgetPath FSlateApplication::FindFocusPath() const
{
	// The focused widget lies inside the content, so it prevails whenever it is still on show.
	SWindow& Window = *GetWindow();
	const TSharedPtr<SWidget> Focused = FocusedWidget.Pin();
	return FWidgetPath::FindTopmost(
		Window, Window.GetWindowGeometryInScreen(), [&](const SWidget& Widget, const FGeometry&) {
			// The content is visited before its descendants, and a later match replaces an earlier
			// one. Without a focused widget the null pointer matches nothing, which leaves the
			// content.
			return &Widget == Focused.Get() || &Widget == Window.GetContent().Get();
		});
}

FWidgetPath FSlateApplication::UpdateHover(FVector2D Position)
{
	FWidgetPath Path = LocateWindowUnderMouse(Position, Windows);
	// Both lists run from the window down, so they agree up to the first difference. Going from
	// Window, A, B to Window, A, C, only B is left and only C is entered; the shared ancestors
	// hear nothing.
	const auto [FirstLeft, FirstEntered] = std::ranges::mismatch(HoveredWidgets, Path.Widgets, IsSameWidget);

	// The handlers can run any content, so the list is brought up to date before they are called.
	const std::vector<TWeakPtr<SWidget>> Left(FirstLeft, HoveredWidgets.end());
	HoveredWidgets.erase(FirstLeft, HoveredWidgets.end());
	std::for_each(FirstEntered, Path.Widgets.end(),
		[&](const FArrangedWidget& Entry) { HoveredWidgets.emplace_back(Entry.Widget); });

	for (const TWeakPtr<SWidget>& Weak : Left)
	{
		// The widget may be gone since the last update, or through a handler called earlier in
		// this loop.
		if (const TSharedPtr<SWidget> Widget = Weak.Pin(); Widget.IsValid())
		{
			Widget->OnMouseLeave();
		}
	}
	std::for_each(FirstEntered, Path.Widgets.end(), [](const FArrangedWidget& Entry) { Entry.Widget->OnMouseEnter(); });
	return Path;
}

FPointerEvent FSlateApplication::MakePointerEvent(FVector2D Position, FKey Button, float WheelDelta) const
{
	// Callers add a pressed button to the set, or remove a released one, beforehand: a down event
	// lists its own button and an up event does not.
	return {0, Position, LastCursorPos, PressedMouseButtons, Button, WheelDelta, Platform->GetModifierKeys()};
}
