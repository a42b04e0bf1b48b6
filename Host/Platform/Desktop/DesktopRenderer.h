#pragma once

#include "Rendering/DrawElements.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>

/** Turns draw lists into pixels, in software. For one thread at a time. */
class FDesktopRenderer
{
public:
	FDesktopRenderer();
	~FDesktopRenderer();

	FVector2D MeasureText(const FString& Text, float FontSize);
	void Draw(const FSlateDrawList& Elements, SDL_Surface& Target);

private:
	/** Null when the font cannot be read. */
	TTF_Font* GetFont(float Size);

	void DrawText(SDL_Renderer* Renderer, const FSlateDrawElement& Element);

	/** By size in whole pixels. */
	std::map<int32, std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>> Fonts;
};
