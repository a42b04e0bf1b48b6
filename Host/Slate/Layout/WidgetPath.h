#pragma once

#include "Widgets/SWidget.h"

struct FArrangedWidget
{
	TSharedRef<SWidget> Widget;

	/** In desktop pixels. */
	FGeometry Geometry;
};

/** A widget and all its ancestors, from the window (first) to the widget itself (last). */
struct FWidgetPath
{
	TArray<FArrangedWidget> Widgets;

	bool IsValid() const { return Widgets.Num() > 0; }

	/** The path to the last painted widget that Matches, which is asked only about those that can be hit. */
	static FWidgetPath FindTopmost(
		SWidget& Root, const FGeometry& Geometry, TFunctionRef<bool(const SWidget&, const FGeometry&)> Matches);

	/**
	 * The path to the topmost widget under a point. When that path has no interactable widget, the path to the nearest
	 * uncovered one within the radius is given instead, if there is one.
	 */
	static FWidgetPath HitTest(SWidget& Root, const FGeometry& Geometry, FVector2D Point, float Radius);
};
