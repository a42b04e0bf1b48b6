#pragma once

#include "Widgets/SWidget.h"

/** The base of widgets that do nothing but lay out a list of children. */
class SPanel : public SWidget
{
public:
	SLATE_BEGIN_ARGS(SPanel) {}
	SLATE_SUPPORTS_SLOTS()
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs) { Slots = InArgs.Slots; }

	static FWidgetSlot Slot() { return {}; }

	/** The slot is to be filled before another is added. */
	FWidgetSlot& AddSlot() { return Slots.emplace_back(); }
	void ClearChildren() { Slots.clear(); }

protected:
	SPanel() { SetVisibility(EVisibility::SelfHitTestInvisible); }

	std::span<const FWidgetSlot> GetChildren() const override { return Slots; }

private:
	std::vector<FWidgetSlot> Slots;
};
