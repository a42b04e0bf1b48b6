/*
 * Scales the game's widgets and sends keys and mouse buttons to the viewport client. The prepass
 * computes DPIScale and arranging reuses it, so both passes agree on the size of a unit.
 */
#include "Engine/SGameViewport.h"

#include "Engine/GameViewportClient.h"
#include "Engine/UserInterfaceSettings.h"

void SGameViewport::Construct(const FArguments& InArgs)
{
	Client = InArgs._Client;
	ChildSlot[InArgs.Content];
}

void SGameViewport::SlatePrepass(float LayoutScale)
{
	const FVector2D Size = Client->Viewport->GetSize();
	DPIScale = GetDefault<UUserInterfaceSettings>()->GetDPIScaleBasedOnSize(
		{FMath::RoundToInt(Size.X), FMath::RoundToInt(Size.Y)});
	SCompoundWidget::SlatePrepass(LayoutScale * DPIScale);
}

void SGameViewport::ArrangeChildren(const FGeometry& Geometry, FChildVisitor Visit) const
{
	// Covers the same pixels in larger units: at a DPIScale of 2, a width of 1920 at scale 1
	// becomes 960 at scale 2.
	SCompoundWidget::ArrangeChildren(
		{Geometry.Position, Geometry.Size / DPIScale, Geometry.Scale * DPIScale, Geometry.Clip}, Visit);
}

FReply SGameViewport::OnKeyDown(const FGeometry& /*Geometry*/, const FKeyEvent& Event)
{
	return !Event.IsRepeat() && Client->InputKey(Event.GetKey()) ? FReply::Handled() : FReply::Unhandled();
}

FReply SGameViewport::OnMouseButtonDown(const FGeometry& /*Geometry*/, const FPointerEvent& Event)
{
	// The press is handled, and the mouse captured, whether or not the button is bound.
	Client->SetMouseCaptured(true);
	Client->InputKey(Event.EffectingButton);
	return FReply::Handled().CaptureMouse();
}

FReply SGameViewport::OnMouseButtonUp(const FPointerEvent& /*Event*/)
{
	Client->SetMouseCaptured(false);
	return FReply::Handled();
}
