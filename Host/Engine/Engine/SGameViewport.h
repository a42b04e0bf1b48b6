#pragma once

#include "Widgets/SCompoundWidget.h"

class UGameViewportClient;

/** The widget behind the game's own: scales them by the DPI scale, and hands what they leave to the viewport client. */
class SGameViewport : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SGameViewport) {}

	/** Must last for as long as frames run. */
	SLATE_ARGUMENT(UGameViewportClient*, Client)
	SLATE_DEFAULT_SLOT()
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	void SlatePrepass(float LayoutScale) override;
	void ArrangeChildren(const FGeometry& Geometry, FChildVisitor Visit) const override;

	FReply OnKeyDown(const FGeometry& Geometry, const FKeyEvent& Event) override;
	FReply OnMouseButtonDown(const FGeometry& Geometry, const FPointerEvent& Event) override;
	FReply OnMouseButtonUp(const FPointerEvent& Event) override;

private:
	UGameViewportClient* Client = nullptr;

	/** As of the last prepass, like the desired sizes that were measured with it. */
	float DPIScale = 1.f;
};
