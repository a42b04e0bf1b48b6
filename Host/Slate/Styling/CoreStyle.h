#pragma once

#include "Rendering/DrawElements.h"

struct FSlateBrush
{
	FName Name;
	FSlateDrawElement::EType Shape;

	/** In Slate units. */
	FVector2D ImageSize;
	FColor Tint;
};

struct FTextBlockStyle
{
	FName Name;

	/** In Slate units. */
	float FontSize;
	FColor Color;
};

/** How widgets look unless they are told otherwise. */
struct FCoreStyle
{
	static inline const FSlateBrush ThrobberChunk{
		"Throbber.Chunk", FSlateDrawElement::EType::Ellipse, {16.f, 16.f}, {}};
	static inline const FTextBlockStyle NormalText{"NormalText", 24.f, {240, 236, 226}};

	static constexpr FColor ButtonNormal{52, 64, 88};
	static constexpr FColor ButtonHovered{84, 110, 160};
	static constexpr FColor ButtonPressed{36, 44, 62};
	static constexpr FColor ScrollThumb{150, 160, 180};
};
