/*
 * Fills its whole area, padding included, with one colour; the base class paints the child
 * afterwards, so the child ends up on top.
 */
#pragma once

#include "Widgets/SCompoundWidget.h"

/** Puts a plain background behind its child. */
class SBorder : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SBorder) {}
	SLATE_ARGUMENT(FColor, BackgroundColor)
	SLATE_ARGUMENT(FMargin, Padding)
	SLATE_DEFAULT_SLOT()
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		BackgroundColor = InArgs._BackgroundColor;
		ChildSlot.Padding(InArgs._Padding)[InArgs.Content];
	}

protected:
	void OnPaint(const FGeometry& Geometry, FPaintContext& Context) const override
	{
		Context.Draw(FSlateDrawElement::EType::Box, Geometry, BackgroundColor);
	}

private:
	FColor BackgroundColor;
};
