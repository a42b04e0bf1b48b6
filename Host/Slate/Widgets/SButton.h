#pragma once

#include "Widgets/SCompoundWidget.h"

/** Is clicked when the left mouse button goes down and up over it, or by Enter or the space bar while it has focus. */
class SButton : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SButton) {}
	SLATE_ARGUMENT(std::function<void()>, OnClicked)
	SLATE_ARGUMENT(std::function<void()>, OnHovered)
	SLATE_DEFAULT_SLOT()
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	bool IsInteractable() const override { return true; }
	bool SupportsKeyboardFocus() const override { return true; }

	FReply OnKeyDown(const FGeometry& Geometry, const FKeyEvent& Event) override;
	FReply OnMouseButtonDown(const FGeometry& Geometry, const FPointerEvent& Event) override;
	FReply OnMouseButtonUp(const FPointerEvent& Event) override;
	void OnMouseEnter() override;
	void OnMouseLeave() override { bIsHovered = false; }

protected:
	void OnPaint(const FGeometry& Geometry, FPaintContext& Context) const override;

private:
	std::function<void()> OnClicked;
	std::function<void()> OnHovered;
	bool bIsHovered = false;
	bool bIsPressed = false;
};
