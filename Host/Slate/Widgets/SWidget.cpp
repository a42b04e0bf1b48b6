/*
 * Holds the default layout and the recursion of both passes. The prepass visits the children
 * first, since a widget's size is worked out from theirs. Painting reaches the children through
 * ArrangeChildren, so a widget that overrides it also decides where they are painted.
 */
#include "Widgets/SWidget.h"

#include "Misc/Log.h"

std::string SWidget::GetCreatedInLocation() const
{
	return Concat(CreatedInFile, ':', CreatedOnLine);
}

void SWidget::SlatePrepass(float LayoutScale)
{
	for (const FWidgetSlot& Slot : GetChildren())
	{
		if (Slot.TakesRoom())
		{
			Slot.GetWidget()->SlatePrepass(LayoutScale);
		}
	}
	DesiredSize = ComputeDesiredSize(LayoutScale);
}

void SWidget::ArrangeChildren(const FGeometry& Geometry, FChildVisitor Visit) const
{
	for (const FWidgetSlot& Slot : GetChildren())
	{
		if (Slot.TakesRoom())
		{
			Visit(*Slot.GetWidget(), Slot.Place(Geometry));
		}
	}
}

void SWidget::Paint(const FGeometry& Geometry, FPaintContext& Context) const
{
	// Only the widget's own drawing is skipped when nothing of it shows; each child is still
	// visited and tested by its own geometry.
	if (!Geometry.GetVisibleRect().IsEmpty())
	{
		OnPaint(Geometry, Context);
	}
	ArrangeChildren(Geometry, [&](SWidget& Child, const FGeometry& Place) { Child.Paint(Place, Context); });
}

FVector2D SWidget::ComputeDesiredSize(float /*LayoutScale*/)
{
	FVector2D Largest;
	for (const FWidgetSlot& Slot : GetChildren())
	{
		const FVector2D Size = Slot.GetDesiredSize();
		Largest = {FMath::Max(Largest.X, Size.X), FMath::Max(Largest.Y, Size.Y)};
	}
	return Largest;
}

void SWidget::ConstructWidget(FName InTypeName, const char* File, int32 Line, const FCommonWidgetArgs& Arguments)
{
	TypeName = InTypeName;
	CreatedInFile = File;
	CreatedOnLine = Line;
	// Without a visibility argument, what the constructor chose stays, such as
	// SelfHitTestInvisible for panels.
	Visibility = Arguments.VisibilityArg.value_or(Visibility);
	RenderTransform = Arguments.RenderTransformArg;
}
