#pragma once

#include "Widgets/SBoxPanel.h"

/** A column of children, each as tall as it wants, that the mouse wheel scrolls. */
class SScrollBox : public SVerticalBox
{
public:
	/** In Slate units. */
	static constexpr float ScrollPerNotch = 48.f;

	SScrollBox() { SetVisibility(EVisibility::Visible); }

	static FWidgetSlot Slot() { return FWidgetSlot().AutoHeight(); }
	FWidgetSlot& AddSlot() { return SVerticalBox::AddSlot().AutoHeight(); }

	/** Slate units from the top of the column. */
	float GetScrollOffset() const { return ScrollOffset; }

	void ArrangeChildren(const FGeometry& Geometry, FChildVisitor Visit) const override;
	FReply OnMouseWheel(const FGeometry& Geometry, const FPointerEvent& Event) override;

protected:
	void OnPaint(const FGeometry& Geometry, FPaintContext& Context) const override;

private:
	float ClampOffset(float Offset, const FGeometry& Geometry) const;

	float ScrollOffset = 0.f;
};
