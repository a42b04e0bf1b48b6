/*
 * Draws a list of elements into an SDL surface with a software renderer that lives for one call of
 * Draw. Elements are painted in list order, so later ones cover earlier ones. Pictures, text and
 * ellipses all become surfaces that DrawSurface copies to the target, while boxes are filled
 * directly. Fonts outlive the calls: MeasureText and DrawText share the cache behind GetFont, so
 * text is measured with the font it is drawn with.
 */
#include "DesktopRenderer.h"

#include "Misc/Log.h"
#include "Text/StringConv.h"

namespace
{
using FSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SDL_Rect ToPixels(const FSlateRect& Rect)
{
	// The edges are rounded, not the size, so rectangles that share an edge leave no gap or
	// overlap. From 0.4 to 1.6 becomes 0 to 2, two pixels wide, though the size of 1.2 alone would
	// round to 1.
	const int32 X = FMath::RoundToInt(Rect.Min.X);
	const int32 Y = FMath::RoundToInt(Rect.Min.Y);
	return {X, Y, FMath::RoundToInt(Rect.Max.X) - X, FMath::RoundToInt(Rect.Max.Y) - Y};
}

void DrawSurface(SDL_Renderer* Renderer, SDL_Surface* Surface, const SDL_Rect& Place)
{
	const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> Texture(
		SDL_CreateTextureFromSurface(Renderer, Surface), &SDL_DestroyTexture);
	// Matters for pictures that are stretched to fit; text and ellipses are copied at their own
	// size.
	SDL_SetTextureScaleMode(Texture.get(), SDL_ScaleModeLinear);
	SDL_RenderCopy(Renderer, Texture.get(), nullptr, &Place);
}

void DrawImage(SDL_Renderer* Renderer, const FImage& Image, const SDL_Rect& Place)
{
	// The surface borrows the pixels instead of copying them, so the image has to outlive it. SDL
	// asks for a pointer to non-const, but the pixels are only read here. A row takes width times
	// 4 bytes, without padding.
	const FSurface Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<FColor*>(Image.Pixels.data()), Image.Size.X,
							   Image.Size.Y, 32, Image.Size.X * 4, SDL_PIXELFORMAT_RGBA32),
		&SDL_FreeSurface);
	DrawSurface(Renderer, Surface.get(), Place);
}

void DrawBox(SDL_Renderer* Renderer, FColor Color, const SDL_Rect& Place)
{
	// An opaque color would look the same blended, so it simply overwrites.
	SDL_SetRenderDrawBlendMode(Renderer, Color.A == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
	SDL_SetRenderDrawColor(Renderer, Color.R, Color.G, Color.B, Color.A);
	SDL_RenderFillRect(Renderer, &Place);
}

/** Draws the ellipse inside Rect, with an edge that fades over one pixel. */
void DrawEllipse(SDL_Renderer* Renderer, FColor Color, const FSlateRect& Rect)
{
	// One pixel more on each side leaves room for the fading edge.
	const SDL_Rect Place = ToPixels({Rect.Min - FVector2D(1.f, 1.f), Rect.Max + FVector2D(1.f, 1.f)});
	const FVector2D Radii = Rect.GetSize() * 0.5f;
	FImage Image{{Place.w, Place.h}, {}};
	for (int32 Y = Place.y; Y < Place.y + Place.h; ++Y)
	{
		for (int32 X = Place.x; X < Place.x + Place.w; ++X)
		{
			// Measured from the middle of the pixel, hence the added half.
			const FVector2D Offset = FVector2D(FIntPoint(X, Y)) + FVector2D(0.5f, 0.5f) - Rect.GetCenter();
			// Roughly how many pixels the point lies inside the edge, negative outside; exact for
			// a circle. With a radius of 10, a point 9.75 from the center has a depth of 0.25 and
			// gets 0.75 of the alpha. On the edge it gets half, and from half a pixel outside
			// nothing.
			const float Depth =
				(1.f - std::hypot(Offset.X / Radii.X, Offset.Y / Radii.Y)) * FMath::Min(Radii.X, Radii.Y);
			Image.Pixels.push_back(Color);
			Image.Pixels.back().A =
				static_cast<uint8>(static_cast<float>(Color.A) * FMath::Clamp(Depth + 0.5f, 0.f, 1.f));
		}
	}
	DrawImage(Renderer, Image, Place);
}
}

FDesktopRenderer::FDesktopRenderer()
{
	// Opening one size at the start reports an unreadable font once, here, and not at each text.
	if (TTF_Init() != 0 || !GetFont(16.f))
	{
		FLog::Warning(DESKTOP_FONT_FILE, ": expected a TrueType font; no text will be drawn");
	}
}

FDesktopRenderer::~FDesktopRenderer()
{
	// Fonts have to be closed before TTF_Quit, but the map would otherwise be destroyed after this
	// body.
	Fonts.clear();
	TTF_Quit();
}

FVector2D FDesktopRenderer::MeasureText(const FString& Text, float FontSize)
{
	FIntPoint Size;
	if (TTF_Font* Font = GetFont(FontSize))
	{
		TTF_SizeUTF8(Font, ToUtf8(Text).c_str(), &Size.X, nullptr);
		// The font's line spacing, not the height of these letters, so lines of one size are
		// equally high whatever they say.
		Size.Y = TTF_FontLineSkip(Font);
	}
	return FVector2D(Size);
}

void FDesktopRenderer::Draw(const FSlateDrawList& Elements, SDL_Surface& Target)
{
	const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> Owner(
		SDL_CreateSoftwareRenderer(&Target), &SDL_DestroyRenderer);
	SDL_Renderer* Renderer = Owner.get();
	// Comes before a clip is set, so it clears the whole surface of the previous picture.
	DrawBox(Renderer, {0, 0, 0}, {0, 0, Target.w, Target.h});

	for (const FSlateDrawElement& Element : Elements)
	{
		const SDL_Rect Clip = ToPixels(Element.Clip);
		// Set anew for each element, so none is cut by the clip of the one before.
		SDL_RenderSetClipRect(Renderer, &Clip);
		switch (Element.Type)
		{
		case FSlateDrawElement::EType::Box:
			DrawBox(Renderer, Element.Color, ToPixels(Element.Rect));
			break;
		case FSlateDrawElement::EType::Ellipse:
			DrawEllipse(Renderer, Element.Color, Element.Rect);
			break;
		case FSlateDrawElement::EType::Text:
			DrawText(Renderer, Element);
			break;
		case FSlateDrawElement::EType::Image:
			DrawImage(Renderer, *Element.Image, ToPixels(Element.Rect));
			break;
		}
	}
	// SDL may queue the calls above; this carries them out on Target before the window shows it.
	SDL_RenderPresent(Renderer);
}

TTF_Font* FDesktopRenderer::GetFont(float Size)
{
	// Sizes 15.6 and 16.4 share the font of 16 pixels; 0 becomes 1, and 600 becomes 512.
	const int32 Pixels = FMath::Clamp(FMath::RoundToInt(Size), 1, 512);
	if (!Fonts.contains(Pixels))
	{
		// A failure is stored too, as null, so the file is not tried again for that size.
		Fonts.try_emplace(Pixels, TTF_OpenFont(DESKTOP_FONT_FILE, Pixels), &TTF_CloseFont);
	}
	return Fonts.at(Pixels).get();
}

void FDesktopRenderer::DrawText(SDL_Renderer* Renderer, const FSlateDrawElement& Element)
{
	TTF_Font* Font = GetFont(Element.FontSize);
	const SDL_Color Color{Element.Color.R, Element.Color.G, Element.Color.B, Element.Color.A};
	// Null without a font or when the text cannot be rendered, as when it is empty; the element is
	// then left out.
	const FSurface Line(
		Font ? TTF_RenderUTF8_Blended(Font, ToUtf8(Element.Text).c_str(), Color) : nullptr, &SDL_FreeSurface);
	if (Line)
	{
		const SDL_Rect Place = ToPixels(Element.Rect);
		// Takes the line's own size and just the corner of the element's rectangle, so letters are
		// not stretched.
		DrawSurface(Renderer, Line.get(), {Place.x, Place.y, Line->w, Line->h});
	}
}
