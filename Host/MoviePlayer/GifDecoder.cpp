/*
 * Decodes a GIF one frame at a time onto a canvas that lasts between frames. ReadFrame seeks the
 * next image, reads its palette indices in full, undoes the previous frame as that one asked, and
 * draws the new one. The end of the movie and any fault both close the file, which makes later
 * reads return false; only a fault leaves a message.
 */
#include "GifDecoder.h"

#include "Misc/Log.h"
#include "Text/StringConv.h"

#include <span>

namespace
{
constexpr FColor Transparent{0, 0, 0, 0};

/** Every so many rows, from the first. */
struct FPass
{
	int32 First;
	int32 Step;
};

constexpr FPass PlainPasses[] = {{0, 1}};
// For 10 rows the passes deliver rows 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7 and 9.
constexpr FPass InterlacedPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

FImage MakeClearImage(FIntPoint Size)
{
	return {Size, std::vector(static_cast<size_t>(Size.X) * Size.Y, Transparent)};
}

FColor* PixelAt(FImage& Image, int32 X, int32 Y)
{
	// The casts to size_t make the index arithmetic wider than 32 bits on 64-bit platforms.
	return &Image.Pixels[static_cast<size_t>(Y) * Image.Size.X + X];
}

const char* DescribeError(int32 GifError)
{
	const char* Text = GifErrorString(GifError);
	return Text ? Text : "Unknown error";
}
}

FGifDecoder::FGifDecoder(const FString& InFilename) : Filename(InFilename)
{
	int32 Error = 0;
	File.reset(DGifOpenFileName(ToUtf8(Filename).c_str(), &Error));
	if (!File)
	{
		Fail(Concat("expected a GIF movie (", DescribeError(Error), ")"));
	}
	else if (File->SWidth > MaxSide || File->SHeight > MaxSide)
	{
		Fail(Concat("expected at most ", MaxSide, " pixels on a side, not ", File->SWidth, " x ", File->SHeight));
	}
}

bool FGifDecoder::ReadFrame()
{
	// These values hold for a frame that has no control block before it; starting afresh keeps one
	// frame's settings from reaching the next.
	GraphicsControlBlock Control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
	if (!File || !SeekImage(Control) || !ReadIndices(Control))
	{
		return false;
	}
	if (++FrameCount == 1)
	{
		Canvas = MakeClearImage({File->SWidth, File->SHeight});
	}
	// Must come before DrawFrame, which replaces the backdrop with the new frame's.
	DisposeOfFrame();
	DrawFrame(Control);
	Delay = Control.DelayTime;
	return true;
}

double FGifDecoder::GetFrameSeconds() const
{
	// Files with a delay of 0 or 1 count on viewers to take it as "not given", and to show ten frames a second.
	return Delay < 2 ? 0.1 : Delay / 100.0;
}

bool FGifDecoder::SeekImage(GraphicsControlBlock& Control)
{
	GifRecordType Record = UNDEFINED_RECORD_TYPE;
	do
	{
		if (!Check(DGifGetRecordType(File.get(), &Record)))
		{
			return false;
		}
		if (Record == IMAGE_DESC_RECORD_TYPE)
		{
			return Check(DGifGetImageHeader(File.get()));
		}
		if (Record == TERMINATE_RECORD_TYPE)
		{
			File.reset();
			// False either way: a movie with frames has simply ended, while one without any also
			// records a fault.
			return FrameCount == 0 && Fail("expected at least one frame");
		}
	} while (ReadExtension(Control));
	return false;
}

bool FGifDecoder::ReadExtension(GraphicsControlBlock& Control)
{
	// The first byte of a block is its length.
	int32 Code = 0;
	GifByteType* Block = nullptr;
	if (!Check(DGifGetExtension(File.get(), &Code, &Block)))
	{
		return false;
	}
	// Other kinds of extension are passed over. A control block without data is refused before
	// Block[0] is read.
	if (Code == GRAPHICS_EXT_FUNC_CODE && (!Block || DGifExtensionToGCB(Block[0], Block + 1, &Control) != GIF_OK))
	{
		return Fail(Concat("frame ", FrameCount + 1, ": expected a control block of 4 bytes"));
	}
	// The remaining sub-blocks have to be read to their end, marked by a null Block, before the
	// next record can be.
	while (Block)
	{
		if (!Check(DGifGetExtensionNext(File.get(), &Block)))
		{
			return false;
		}
	}
	return true;
}

bool FGifDecoder::ReadIndices(const GraphicsControlBlock& Control)
{
	const GifImageDesc& Frame = File->Image;
	// This check keeps the drawing and backdrop copies, which have no bounds checks of their own,
	// within the canvas.
	if (Frame.Width == 0 || Frame.Height == 0 || Frame.Left + Frame.Width > File->SWidth ||
		Frame.Top + Frame.Height > File->SHeight)
	{
		return Fail(Concat("frame ", FrameCount + 1, ": expected a rectangle inside the canvas"));
	}

	Indices.resize(static_cast<size_t>(Frame.Width) * Frame.Height);
	// Rows arrive in pass order but are stored at their true position, so DrawFrame can walk the
	// indices from top to bottom.
	for (const FPass& Pass : Frame.Interlace ? std::span<const FPass>(InterlacedPasses) : PlainPasses)
	{
		for (int32 Y = Pass.First; Y < Frame.Height; Y += Pass.Step)
		{
			if (!Check(DGifGetLine(File.get(), &Indices[static_cast<size_t>(Y) * Frame.Width], Frame.Width)))
			{
				return false;
			}
		}
	}

	// The transparent index needs no colour, and some programs put it beyond the palette's end.
	const int32 ColorCount = GetPalette() ? GetPalette()->ColorCount : 0;
	// With 4 colours, indices 0 to 3 pass, and so does 7 if it is the transparent one. DrawFrame
	// relies on this when it looks colours up.
	const auto IsKnown = [&](GifPixelType Index) { return Index < ColorCount || Index == Control.TransparentColor; };
	return std::ranges::all_of(Indices, IsKnown) ||
		Fail(Concat("frame ", FrameCount + 1, ": expected only colours of its palette"));
}

bool FGifDecoder::Check(int32 GifStatus)
{
	return GifStatus == GIF_OK ||
		Fail(Concat("frame ", FrameCount + 1, ": expected whole GIF data (", DescribeError(File->Error), ")"));
}

bool FGifDecoder::Fail(const std::string& Reason)
{
	// Callers build Reason from the open file, so the file is closed only after the text is
	// complete. The constant false lets them return the call directly.
	Fault = Concat(Filename, ": ", Reason);
	File.reset();
	return false;
}

const ColorMapObject* FGifDecoder::GetPalette() const
{
	return File->Image.ColorMap ? File->Image.ColorMap : File->SColorMap;
}

void FGifDecoder::DisposeOfFrame()
{
	// An empty backdrop has no rows, so a frame that stays is left alone.
	for (int32 Y = 0; Y < Backdrop.Size.Y; ++Y)
	{
		std::copy_n(PixelAt(Backdrop, 0, Y), Backdrop.Size.X, PixelAt(Canvas, BackdropCorner.X, BackdropCorner.Y + Y));
	}
}

void FGifDecoder::DrawFrame(const GraphicsControlBlock& Control)
{
	const GifImageDesc& Frame = File->Image;
	const bool bRestores = Control.DisposalMode == DISPOSE_PREVIOUS;
	const bool bStays = !bRestores && Control.DisposalMode != DISPOSE_BACKGROUND;
	BackdropCorner = {Frame.Left, Frame.Top};
	// Starts out transparent, which is already right for clearing to the background; for
	// restoring, the loop below fills it with the old pixels.
	Backdrop = bStays ? FImage() : MakeClearImage({Frame.Width, Frame.Height});

	const ColorMapObject* Palette = GetPalette();
	const GifPixelType* Index = Indices.data();
	for (int32 Y = 0; Y < Frame.Height; ++Y)
	{
		FColor* const Row = PixelAt(Canvas, Frame.Left, Frame.Top + Y);
		// Each row is saved before the frame draws over it.
		if (bRestores)
		{
			std::copy_n(Row, Frame.Width, PixelAt(Backdrop, 0, Y));
		}
		for (int32 X = 0; X < Frame.Width; ++X, ++Index)
		{
			// Transparent pixels are skipped, so what earlier frames drew there shows through.
			if (*Index != Control.TransparentColor)
			{
				const GifColorType& Color = Palette->Colors[*Index];
				Row[X] = {Color.Red, Color.Green, Color.Blue};
			}
		}
	}
}
