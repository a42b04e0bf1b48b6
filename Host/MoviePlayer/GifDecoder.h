#pragma once

#include "Rendering/DrawElements.h"

#include <gif_lib.h>

/** Reads a GIF file a frame at a time, so that its memory does not grow with the movie's length. */
class FGifDecoder
{
public:
	/** The most pixels that a movie may have on a side. */
	static constexpr int32 MaxSide = 4096;

	explicit FGifDecoder(const FString& InFilename);

	/** Puts the next frame on the canvas. At the movie's end or at a fault it returns false, and the canvas stays. */
	bool ReadFrame();

	/** The picture as of the latest frame; transparent where no frame shows. */
	const FImage& GetCanvas() const { return Canvas; }

	/** How long the latest frame stays up. */
	double GetFrameSeconds() const;

	/** Why the movie has ended early, beginning with the file's name; empty while nothing is wrong. */
	const std::string& GetFault() const { return Fault; }

private:
	struct FFileCloser
	{
		void operator()(GifFileType* Opened) const { DGifCloseFile(Opened, nullptr); }
	};

	// Each of these returns false when the movie has ended.
	bool SeekImage(GraphicsControlBlock& Control);
	bool ReadExtension(GraphicsControlBlock& Control);
	bool ReadIndices(const GraphicsControlBlock& Control);
	bool Check(int32 GifStatus);
	bool Fail(const std::string& Reason);

	const ColorMapObject* GetPalette() const;
	void DisposeOfFrame();
	void DrawFrame(const GraphicsControlBlock& Control);

	FString Filename;
	std::string Fault;

	/** Null once the movie has ended. */
	std::unique_ptr<GifFileType, FFileCloser> File;

	/** The frame being read, row by row. It reaches the canvas only when it is whole. */
	std::vector<GifPixelType> Indices;
	FImage Canvas;
	int32 FrameCount = 0;

	/** Of the latest frame, in hundredths of a second. */
	int32 Delay = 0;

	/** Where the latest frame lies, and what is to take its place there; nothing when it stays. */
	FIntPoint BackdropCorner;
	FImage Backdrop;
};
