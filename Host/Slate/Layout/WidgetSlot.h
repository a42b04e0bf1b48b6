#pragma once

#include "Core.h"
#include "Layout/Geometry.h"

class SWidget;

enum EHorizontalAlignment
{
	HAlign_Fill,
	HAlign_Left,
	HAlign_Center,
	HAlign_Right
};

enum EVerticalAlignment
{
	VAlign_Fill,
	VAlign_Top,
	VAlign_Center,
	VAlign_Bottom
};

/** Room left free on both sides, in Slate units. */
struct FMargin
{
	FMargin(float Uniform = 0.f) : Inset(Uniform, Uniform) {}
	FMargin(float Horizontal, float Vertical) : Inset(Horizontal, Vertical) {}

	FVector2D Inset;
};

/** Holds one child of a widget, and says how it sits in the room that it is given. By default it fills that room. */
class FWidgetSlot
{
public:
	FWidgetSlot& operator[](const TSharedPtr<SWidget>& InWidget) { return Set(Widget, InWidget); }
	FWidgetSlot& HAlign(EHorizontalAlignment Value) { return Set(HorizontalAlignment, Value); }
	FWidgetSlot& VAlign(EVerticalAlignment Value) { return Set(VerticalAlignment, Value); }
	FWidgetSlot& Padding(FMargin Value) { return Set(Margin, Value); }

	/** In a box of either direction, takes just the room that the child wants, not a share of what is left over. */
	FWidgetSlot& AutoHeight() { return Set(bFills, false); }

	const TSharedPtr<SWidget>& GetWidget() const { return Widget; }
	bool Fills() const { return bFills; }

	/** False when there is no child, or it is collapsed. */
	bool TakesRoom() const;

	/** Padding included. */
	FVector2D GetDesiredSize() const;

	/** The child's place in the given room, its render transform applied. */
	FGeometry Place(const FGeometry& Room) const;

private:
	template <typename T>
	FWidgetSlot& Set(T& Field, const T& Value)
	{
		Field = Value;
		return *this;
	}

	TSharedPtr<SWidget> Widget;
	EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
	EVerticalAlignment VerticalAlignment = VAlign_Fill;
	FMargin Margin;
	bool bFills = true;
};
