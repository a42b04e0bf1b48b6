#pragma once

#include "Core.h"
#include "Layout/Geometry.h"
#include "Math/Color.h"
#include "Math/IntPoint.h"

/** A picture in memory, row by row from the top. */
struct FImage
{
	FIntPoint Size;
	std::vector<FColor> Pixels;
};

/** One thing to put on the screen. */
struct FSlateDrawElement
{
	enum class EType
	{
		Box,
		Ellipse,

		/** One line, from the top left corner of Rect. */
		Text,
		Image
	};

	EType Type = EType::Box;

	/** In pixels of the window. */
	FSlateRect Rect;
	FSlateRect Clip;
	FColor Color;

	/** The name of the brush, text style or movie that is shown. */
	FName Resource;
	FString Text;

	/** In pixels. */
	float FontSize = 0.f;
	std::shared_ptr<const FImage> Image;

	/** Whether the two look the same, for which the text's letter case counts. */
	bool operator==(const FSlateDrawElement& Other) const
	{
		return Type == Other.Type && Rect == Other.Rect && Clip == Other.Clip && Color == Other.Color &&
			Resource == Other.Resource && Text.Equals(Other.Text, ESearchCase::CaseSensitive) &&
			FontSize == Other.FontSize && Image == Other.Image;
	}
};

/** One frame's elements, back to front, over black. */
using FSlateDrawList = std::vector<FSlateDrawElement>;

/** What widgets paint into. */
struct FPaintContext
{
	FSlateDrawList Elements;

	/** The frame clock, for animation. */
	double Time = 0.0;

	/** Adds an element that covers the geometry, and returns it for any further settings. */
	FSlateDrawElement& Draw(FSlateDrawElement::EType Type, const FGeometry& Geometry, FColor Color)
	{
		FSlateDrawElement& Element = Elements.emplace_back();
		Element.Type = Type;
		Element.Rect = Geometry.GetRect();
		Element.Clip = Geometry.Clip;
		Element.Color = Color;
		return Element;
	}
};
