/*
 * Connects the widget tree to the platform window, asking the platform for focus and bounds on
 * each call instead of caching them. Construct must have stored a platform before either is asked,
 * since both dereference it.
 */
#pragma once

#include "Platform/GenericApplication.h"
#include "Widgets/SCompoundWidget.h"

/** The root of the widget tree: stands for the platform's window. */
class SWindow : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SWindow) {}
	SLATE_ARGUMENT(TSharedPtr<GenericApplication>, Platform)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs) { Platform = InArgs._Platform; }

	const TSharedPtr<SWidget>& GetContent() const { return ChildSlot.GetWidget(); }
	/* Fills the slot that the base class lays out, replacing the earlier content. */
	void SetContent(const TSharedPtr<SWidget>& Content) { ChildSlot[Content]; }

	bool IsForegroundWindow() const { return Platform->IsWindowForeground(); }

	/** In desktop pixels. */
	FGeometry GetWindowGeometryInScreen() const
	{
		const FIntRect Rect = Platform->GetWindowRect();
		return FGeometry::MakeRoot(FVector2D(Rect.Min), FVector2D(Rect.Size()));
	}

private:
	TSharedPtr<GenericApplication> Platform;
};
