/*
 * Turns mouse and key events into calls of the two handlers, and picks the background from the
 * hover and press flags. A press captures the mouse, so the release arrives here even when the
 * pointer has left, and it counts as a click only while the button is hovered.
 */
#include "Widgets/SButton.h"

#include "Styling/CoreStyle.h"

static void ExecuteIfBound(const std::function<void()>& Handler)
{
	if (Handler)
	{
		Handler();
	}
}

void SButton::Construct(const FArguments& InArgs)
{
	OnClicked = InArgs._OnClicked;
	OnHovered = InArgs._OnHovered;
	ChildSlot.HAlign(HAlign_Center).VAlign(VAlign_Center).Padding({24.f, 14.f})[InArgs.Content];
}

FReply SButton::OnKeyDown(const FGeometry& /*Geometry*/, const FKeyEvent& Event)
{
	// Repeats are refused so that holding the key down clicks once.
	if (Event.IsRepeat() || (Event.GetKey() != EKeys::Enter && Event.GetKey() != EKeys::SpaceBar))
	{
		return FReply::Unhandled();
	}
	ExecuteIfBound(OnClicked);
	return FReply::Handled();
}

FReply SButton::OnMouseButtonDown(const FGeometry& /*Geometry*/, const FPointerEvent& Event)
{
	if (Event.EffectingButton != EKeys::LeftMouseButton)
	{
		return FReply::Unhandled();
	}
	bIsPressed = true;
	return FReply::Handled().CaptureMouse();
}

FReply SButton::OnMouseButtonUp(const FPointerEvent& /*Event*/)
{
	bIsPressed = false;
	if (bIsHovered)
	{
		ExecuteIfBound(OnClicked);
	}
	return FReply::Handled();
}

void SButton::OnMouseEnter()
{
	bIsHovered = true;
	ExecuteIfBound(OnHovered);
}

void SButton::OnPaint(const FGeometry& Geometry, FPaintContext& Context) const
{
	const FColor Lit = bIsPressed ? FCoreStyle::ButtonPressed : FCoreStyle::ButtonHovered;
	// Hover is tested first: a pressed button that the pointer has left looks normal, just as
	// releasing there clicks nothing.
	Context.Draw(FSlateDrawElement::EType::Box, Geometry, bIsHovered ? Lit : FCoreStyle::ButtonNormal);
}
