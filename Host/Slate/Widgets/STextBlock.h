#pragma once

#include "Styling/CoreStyle.h"
#include "Text/Text.h"
#include "Widgets/SWidget.h"

/** Shows text, on as many lines as it has. */
class STextBlock : public SWidget
{
public:
	SLATE_BEGIN_ARGS(STextBlock) : _TextStyle(&FCoreStyle::NormalText) {}
	SLATE_ARGUMENT(FText, Text)

	/** Must outlive the widget. */
	SLATE_ARGUMENT(const FTextBlockStyle*, TextStyle)

	/** Longer lines are broken at blanks. In Slate units; 0 for no limit. */
	SLATE_ARGUMENT(float, WrapTextAt)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);
	void SetText(const FText& InText);

protected:
	FVector2D ComputeDesiredSize(float LayoutScale) override;
	void OnPaint(const FGeometry& Geometry, FPaintContext& Context) const override;

private:
	/** In Slate units, at MeasuredScale. */
	FVector2D Measure(const FString& Line) const;
	void AddWrappedLines(std::u16string_view Paragraph);

	FText Text;
	const FTextBlockStyle* Style = nullptr;
	float WrapTextAt = 0.f;

	/** The layout scale that Lines and Extent hold for; 0 when they are out of date. */
	float MeasuredScale = 0.f;
	std::vector<FString> Lines;
	FVector2D Extent;
};
