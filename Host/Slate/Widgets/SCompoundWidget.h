#pragma once

#include "Widgets/SWidget.h"

/** The base of widgets that have one child. */
class SCompoundWidget : public SWidget
{
protected:
	std::span<const FWidgetSlot> GetChildren() const override { return {&ChildSlot, 1}; }

	FWidgetSlot ChildSlot;
};
