#pragma once

#include "GifDecoder.h"
#include "Widgets/SCompoundWidget.h"

struct FMovie
{
	FName Name;

	/** Comes with its first frame read. */
	std::shared_ptr<FGifDecoder> Decoder;
};

/** Plays movies behind its child, from the moment it is made; their last frame stays. Takes note of key presses. */
class SMovieScreen : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SMovieScreen) {}
	SLATE_ARGUMENT(std::vector<FMovie>, Movies)
	SLATE_DEFAULT_SLOT()
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	double GetSecondsShown() const;
	bool HaveMoviesEnded() const { return bHaveMoviesEnded; }
	const std::vector<FMovie>& GetMovies() const { return Movies; }

	/** Any key, gamepad button or mouse button counts, but not one that has been held since before. */
	bool WasKeyPressed() const { return bWasKeyPressed; }

	void SlatePrepass(float LayoutScale) override;
	FReply OnKeyDown(const FGeometry& Geometry, const FKeyEvent& Event) override;
	FReply OnMouseButtonDown(const FGeometry& Geometry, const FPointerEvent& Event) override;

protected:
	void OnPaint(const FGeometry& Geometry, FPaintContext& Context) const override;

private:
	void CatchUpWithClock();
	void AdvanceFrame();

	std::vector<FMovie> Movies;
	size_t MovieIndex = 0;
	bool bHaveMoviesEnded = false;

	/** When the current frame is over, in seconds from the start of the first movie. */
	double FrameEndTime = 0.0;

	/** A copy of the current frame, since a platform may keep what it is shown. Null when out of date. */
	std::shared_ptr<const FImage> Image;

	double StartTime = 0.0;
	bool bWasKeyPressed = false;
};
