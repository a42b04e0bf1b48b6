/*
 * Splits the text into lines and caches them with their extent for one layout scale. Painting
 * reads that cache, so a prepass has to come first. New text zeroes the cached scale, which makes
 * the next prepass measure again.
 */
#include "Widgets/STextBlock.h"

#include "Application/SlateApplication.h"

void STextBlock::Construct(const FArguments& InArgs)
{
	Text = InArgs._Text;
	Style = InArgs._TextStyle;
	WrapTextAt = InArgs._WrapTextAt;
}

void STextBlock::SetText(const FText& InText)
{
	Text = InText;
	MeasuredScale = 0.f;
}

FVector2D STextBlock::ComputeDesiredSize(float LayoutScale)
{
	if (MeasuredScale == LayoutScale)
	{
		return Extent;
	}
	// Set before the lines are built, because Measure multiplies the font size by it and divides
	// by it.
	MeasuredScale = LayoutScale;

	Lines.clear();
	for (std::u16string_view Rest = Text.ToString().View(); !Rest.empty();)
	{
		const std::u16string_view Paragraph = Rest.substr(0, Rest.find(u'\n'));
		// The comparison counts as 0 or 1, so this cuts off one trailing carriage return.
		AddWrappedLines(Paragraph.substr(0, Paragraph.size() - Paragraph.ends_with(u'\r')));
		// The extra 1 skips the newline; the last paragraph may have none, hence the min.
		Rest.remove_prefix(std::min(Paragraph.size() + 1, Rest.size()));
	}

	Extent = {};
	for (const FString& Line : Lines)
	{
		const FVector2D Size = Measure(Line);
		Extent = {FMath::Max(Extent.X, Size.X), Extent.Y + Size.Y};
	}
	return Extent;
}

void STextBlock::OnPaint(const FGeometry& Geometry, FPaintContext& Context) const
{
	FVector2D Offset;
	for (const FString& Line : Lines)
	{
		const FVector2D LineSize(Extent.X, Extent.Y / static_cast<float>(Lines.size()));
		FSlateDrawElement& Element =
			Context.Draw(FSlateDrawElement::EType::Text, Geometry.MakeChild(Offset, LineSize), Style->Color);
		Element.Resource = Style->Name;
		Element.Text = Line;
		Element.FontSize = Style->FontSize * Geometry.Scale;
		Offset.Y += LineSize.Y;
	}
}

FVector2D STextBlock::Measure(const FString& Line) const
{
	GenericApplication& Platform = *FSlateApplication::Get().GetPlatformApplication();
	return Platform.MeasureText(Line, Style->FontSize * MeasuredScale) / MeasuredScale;
}

void STextBlock::AddWrappedLines(std::u16string_view Paragraph)
{
	const auto Head = [&](size_t Length) { return FString(std::u16string(Paragraph.substr(0, Length))); };
	while (true)
	{
		// A line takes at least one word, and then as many more as fit.
		size_t Length = WrapTextAt > 0.f ? Paragraph.find(u' ') : Paragraph.size();
		// When no blank is left, find gives npos: Head then takes the whole paragraph, and a
		// Length of npos ends both loops.
		while (Length < Paragraph.size() && Measure(Head(Paragraph.find(u' ', Length + 1))).X <= WrapTextAt)
		{
			Length = Paragraph.find(u' ', Length + 1);
		}
		Lines.push_back(Head(Length));
		if (Length >= Paragraph.size())
		{
			return;
		}
		// The blank at the break is dropped, so the next line starts with the character after it.
		Paragraph.remove_prefix(Length + 1);
	}
}
