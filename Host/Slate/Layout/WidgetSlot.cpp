/*
 * Measures a slot's child with its padding, and places it in the room offered by aligning each
 * axis on its own.
 */
#include "Layout/WidgetSlot.h"

#include "Widgets/SWidget.h"

namespace
{
struct FSpan
{
	float Offset;
	float Length;
};

/** Works along either axis: both alignment enums run fill, start, centre, end. */
FSpan Align(int32 Alignment, float Room, float Inset, float Desired)
{
	// Padding wider than the room leaves a length of zero, not a negative one.
	const float Available = FMath::Max(Room - 2.f * Inset, 0.f);
	if (Alignment == HAlign_Fill)
	{
		return {Inset, Available};
	}
	const float Length = FMath::Min(Desired, Available);
	// With room 100, inset 10 and desired 40, 40 is spare: start gives offset 10, centre 30, end
	// 50.
	return {Inset + (Available - Length) * 0.5f * static_cast<float>(Alignment - HAlign_Left), Length};
}
}

bool FWidgetSlot::TakesRoom() const
{
	return Widget.IsValid() && Widget->GetVisibility() != EVisibility::Collapsed;
}

FVector2D FWidgetSlot::GetDesiredSize() const
{
	return TakesRoom() ? Widget->GetDesiredSize() + Margin.Inset * 2.f : FVector2D::ZeroVector;
}

FGeometry FWidgetSlot::Place(const FGeometry& Room) const
{
	// The slot must hold a child here; TakesRoom() tells.
	const FVector2D Desired = Widget->GetDesiredSize();
	const FSpan X = Align(HorizontalAlignment, Room.Size.X, Margin.Inset.X, Desired.X);
	const FSpan Y = Align(VerticalAlignment, Room.Size.Y, Margin.Inset.Y, Desired.Y);
	const FVector2D Offset = FVector2D(X.Offset, Y.Offset) + Widget->GetRenderTransform().Translation;
	return Room.MakeChild(Offset, {X.Length, Y.Length});
}
