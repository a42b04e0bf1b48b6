/*
 * Measures and places children along one axis. The axis is a pointer to member, so the same loops
 * serve both rows and columns.
 */
#include "Widgets/SBoxPanel.h"

void SBoxPanel::ArrangeChildren(const FGeometry& Geometry, FChildVisitor Visit) const
{
	float LeftOver = Geometry.Size.*Along;
	float Shares = 0.f;
	for (const FWidgetSlot& Slot : GetChildren())
	{
		if (!Slot.Fills())
		{
			LeftOver -= Slot.GetDesiredSize().*Along;
		}
		else if (Slot.TakesRoom())
		{
			Shares += 1.f;
		}
	}

	FVector2D Offset;
	FVector2D Size = Geometry.Size;
	for (const FWidgetSlot& Slot : GetChildren())
	{
		if (Slot.TakesRoom())
		{
			// With 300 units, one automatic child of 100 and two that fill, each filler gets (300
			// - 100) / 2 = 100. Shares cannot be 0 for a filler, as it was counted above.
			Size.*Along = Slot.Fills() ? FMath::Max(LeftOver, 0.f) / Shares : Slot.GetDesiredSize().*Along;
			Visit(*Slot.GetWidget(), Slot.Place(Geometry.MakeChild(Offset, Size)));
			Offset.*Along += Size.*Along;
		}
	}
}

FVector2D SBoxPanel::ComputeDesiredSize(float LayoutScale)
{
	FVector2D Size = SPanel::ComputeDesiredSize(LayoutScale);
	// The base size is the largest child on both axes; only the cross axis is kept.
	Size.*Along = 0.f;
	for (const FWidgetSlot& Slot : GetChildren())
	{
		Size.*Along += Slot.GetDesiredSize().*Along;
	}
	return Size;
}
