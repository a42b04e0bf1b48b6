#pragma once

#include "Layout/SlateRect.h"

/** The place that layout has given a widget. */
struct FGeometry
{
	/** The top left corner, in pixels. */
	FVector2D Position;

	/** In Slate units. */
	FVector2D Size;

	/** Pixels to a Slate unit. */
	float Scale = 1.f;

	/** Outside this, in pixels, the widget is neither drawn nor hit. */
	FSlateRect Clip;

	static FGeometry MakeRoot(FVector2D Position, FVector2D Size)
	{
		return {Position, Size, 1.f, {Position, Position + Size}};
	}

	/** Offset and size are in this geometry's Slate units. */
	FGeometry MakeChild(FVector2D Offset, FVector2D ChildSize) const
	{
		return {Position + Offset * Scale, ChildSize, Scale, Clip};
	}

	/** A child of the given size in units of its own, scaled to be as large as fits, and centred. */
	FGeometry MakeFittedChild(FVector2D ChildSize) const
	{
		const float Zoom = FMath::Min(Size.X / ChildSize.X, Size.Y / ChildSize.Y);
		FGeometry Child = MakeChild((Size - ChildSize * Zoom) * 0.5f, ChildSize);
		Child.Scale *= Zoom;
		return Child;
	}

	/** In pixels. */
	FSlateRect GetRect() const { return {Position, Position + Size * Scale}; }
	FSlateRect GetVisibleRect() const { return Clip.IntersectionWith(GetRect()); }
};

/** Moves a widget, by Slate units, from where layout put it. Its neighbours stay where they are. */
struct FSlateRenderTransform
{
	FSlateRenderTransform() = default;
	explicit FSlateRenderTransform(FVector2D InTranslation) : Translation(InTranslation) {}

	FVector2D Translation;
};
