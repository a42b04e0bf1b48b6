/*
 * Reads a GIF through SDL_image and copies its pictures into images that do not depend on SDL's
 * memory, paired with their durations in seconds.
 */
#include "GifDecoder.h"

#include "Text/StringConv.h"

#include <SDL_image.h>

static std::shared_ptr<const FImage> CopyImage(SDL_Surface& Source)
{
	// With four bytes in the order R, G, B, A, the pixels can be read as FColor whatever format
	// the source has.
	const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> Rgba(
		SDL_ConvertSurfaceFormat(&Source, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
	if (!Rgba)
	{
		return nullptr;
	}

	// Rows of four-byte pixels have no padding.
	const auto* Pixels = static_cast<const FColor*>(Rgba->pixels);
	return std::make_shared<FImage>(FImage{{Rgba->w, Rgba->h}, {Pixels, Pixels + int64{Rgba->w} * Rgba->h}});
}

std::vector<FMovieFrame> DecodeGif(const FString& Filename)
{
	const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> File(
		SDL_RWFromFile(ToUtf8(Filename).c_str(), "rb"), &SDL_RWclose);
	const std::unique_ptr<IMG_Animation, decltype(&IMG_FreeAnimation)> Animation(
		File ? IMG_LoadGIFAnimation_RW(File.get()) : nullptr, &IMG_FreeAnimation);

	std::vector<FMovieFrame> Frames;
	for (int32 Index = 0; Animation && Index < Animation->count; ++Index)
	{
		// SDL_image gives delays in milliseconds, so 40 becomes 0.04 seconds.
		Frames.push_back({CopyImage(*Animation->frames[Index]), Animation->delays[Index] / 1000.0});
		if (!Frames.back().Image)
		{
			// One picture that fails discards those already copied, so a caller gets the whole
			// movie or nothing.
			return {};
		}
	}
	return Frames;
}
