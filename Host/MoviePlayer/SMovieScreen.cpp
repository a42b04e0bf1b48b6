#include "SMovieScreen.h"

#include "Time/Clock.h"

void SMovieScreen::Construct(const FArguments& InArgs)
{
	double EndTime = 0.0;
	for (const FMovie& Movie : InArgs._Movies)
	{
		for (const FMovieFrame& Frame : Movie.Frames)
		{
			EndTime += Frame.Seconds;
			Shots.push_back({Movie.Name, Frame.Image, EndTime});
		}
	}
	StartTime = IClock::Get().Seconds();
	ChildSlot[InArgs.Content];
}

double SMovieScreen::GetSecondsShown() const
{
	return IClock::Get().Seconds() - StartTime;
}

bool SMovieScreen::HaveMoviesEnded() const
{
	return Shots.empty() || GetSecondsShown() >= Shots.back().EndTime;
}

FReply SMovieScreen::OnKeyDown(const FGeometry& /*Geometry*/, const FKeyEvent& Event)
{
	bWasKeyPressed = bWasKeyPressed || !Event.IsRepeat();
	return FReply::Handled();
}

FReply SMovieScreen::OnMouseButtonDown(const FGeometry& /*Geometry*/, const FPointerEvent& /*Event*/)
{
	bWasKeyPressed = true;
	return FReply::Handled();
}

void SMovieScreen::OnPaint(const FGeometry& Geometry, FPaintContext& Context) const
{
	if (Shots.empty())
	{
		return;
	}
	const FShot& Shot =
		*std::ranges::upper_bound(Shots.begin(), Shots.end() - 1, Context.Time - StartTime, {}, &FShot::EndTime);
	FSlateDrawElement& Element =
		Context.Draw(FSlateDrawElement::EType::Image, Geometry.MakeFittedChild(FVector2D(Shot.Image->Size)), {});
	Element.Resource = Shot.Movie;
	Element.Image = Shot.Image;
}
