#pragma once

#include "Widgets/SWidget.h"

/** A row of pieces that swell and brighten in turn, to show that something is going on. */
class SThrobber : public SWidget
{
public:
	SLATE_BEGIN_ARGS(SThrobber) : _NumPieces(3) {}
	SLATE_ARGUMENT(int32, NumPieces)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs) { NumPieces = InArgs._NumPieces; }

protected:
	FVector2D ComputeDesiredSize(float LayoutScale) override;
	void OnPaint(const FGeometry& Geometry, FPaintContext& Context) const override;

private:
	int32 NumPieces = 0;
};
