/*
 * Scrolls by giving the column layout a geometry as tall as the whole content, shifted up by the
 * offset and clipped to the box. The content or the box may change size after the offset was
 * stored, so layout, wheel and thumb each clamp it again.
 */
#include "Widgets/SScrollBox.h"

#include "Styling/CoreStyle.h"

static constexpr float ThumbWidth = 8.f;

void SScrollBox::ArrangeChildren(const FGeometry& Geometry, FChildVisitor Visit) const
{
	// Two thumb widths stay free on the right: one for the thumb, one as a gap.
	const FVector2D ColumnSize(Geometry.Size.X - 2.f * ThumbWidth, GetDesiredSize().Y);
	FGeometry Column = Geometry.MakeChild({0.f, -ClampOffset(ScrollOffset, Geometry)}, ColumnSize);
	Column.Clip = Geometry.GetVisibleRect();
	SVerticalBox::ArrangeChildren(Column, Visit);
}

FReply SScrollBox::OnMouseWheel(const FGeometry& Geometry, const FPointerEvent& Event)
{
	const float Before = ClampOffset(ScrollOffset, Geometry);
	ScrollOffset = ClampOffset(Before - Event.WheelDelta * ScrollPerNotch, Geometry);
	return ScrollOffset != Before ? FReply::Handled() : FReply::Unhandled();
}

void SScrollBox::OnPaint(const FGeometry& Geometry, FPaintContext& Context) const
{
	const float ShownFraction = Geometry.Size.Y / GetDesiredSize().Y;
	if (ShownFraction < 1.f)
	{
		// A box of 200 over content of 800 shows 0.25, so the thumb is 50 tall; the largest
		// offset, 600, puts it at 150, flush with the bottom.
		const FVector2D Offset(Geometry.Size.X - ThumbWidth, ClampOffset(ScrollOffset, Geometry) * ShownFraction);
		const FGeometry Thumb = Geometry.MakeChild(Offset, {ThumbWidth, Geometry.Size.Y * ShownFraction});
		Context.Draw(FSlateDrawElement::EType::Box, Thumb, FCoreStyle::ScrollThumb);
	}
}

float SScrollBox::ClampOffset(float Offset, const FGeometry& Geometry) const
{
	return FMath::Clamp(Offset, 0.f, FMath::Max(GetDesiredSize().Y - Geometry.Size.Y, 0.f));
}
