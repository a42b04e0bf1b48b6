#pragma once

#include "Platform/GenericApplication.h"
#include "Widgets/SCompoundWidget.h"

struct FMovie
{
	FName Name;

	/** Never empty. */
	std::vector<FMovieFrame> Frames;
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
	bool HaveMoviesEnded() const;

	/** Any key, gamepad button or mouse button counts, but not one that has been held since before. */
	bool WasKeyPressed() const { return bWasKeyPressed; }

	FReply OnKeyDown(const FGeometry& Geometry, const FKeyEvent& Event) override;
	FReply OnMouseButtonDown(const FGeometry& Geometry, const FPointerEvent& Event) override;

protected:
	void OnPaint(const FGeometry& Geometry, FPaintContext& Context) const override;

private:
	struct FShot
	{
		FName Movie;
		std::shared_ptr<const FImage> Image;

		/** Seconds from the start of the first movie. */
		double EndTime;
	};

	std::vector<FShot> Shots;
	double StartTime = 0.0;
	bool bWasKeyPressed = false;
};
