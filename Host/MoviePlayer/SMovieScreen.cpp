#include "SMovieScreen.h"

#include "Time/Clock.h"

/** The seconds of decoding after which a movie that is behind has to let the screen be drawn and input be read. */
static constexpr double DecodingBudget = 1.0 / 30.0;

void SMovieScreen::Construct(const FArguments& InArgs)
{
	Movies = InArgs._Movies;
	bHaveMoviesEnded = Movies.empty();
	FrameEndTime = Movies.empty() ? 0.0 : Movies.front().Decoder->GetFrameSeconds();
	StartTime = IClock::Get().Seconds();
	ChildSlot[InArgs.Content];
}

double SMovieScreen::GetSecondsShown() const
{
	return IClock::Get().Seconds() - StartTime;
}

void SMovieScreen::SlatePrepass(float LayoutScale)
{
	CatchUpWithClock();
	if (!Image && !Movies.empty())
	{
		Image = std::make_shared<FImage>(Movies[MovieIndex].Decoder->GetCanvas());
	}
	SCompoundWidget::SlatePrepass(LayoutScale);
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
	if (!Image)
	{
		return;
	}
	FSlateDrawElement& Element =
		Context.Draw(FSlateDrawElement::EType::Image, Geometry.MakeFittedChild(FVector2D(Image->Size)), {});
	Element.Resource = Movies[MovieIndex].Name;
	Element.Image = Image;
}

void SMovieScreen::CatchUpWithClock()
{
	// Each frame builds on the one before, so even those that come too late to be shown are decoded.
	const double Due = GetSecondsShown();
	for (double Now = Due; !bHaveMoviesEnded && FrameEndTime <= Due && Now < Due + DecodingBudget;
		 Now = GetSecondsShown())
	{
		AdvanceFrame();
	}
}

void SMovieScreen::AdvanceFrame()
{
	if (!Movies[MovieIndex].Decoder->ReadFrame())
	{
		if (MovieIndex + 1 == Movies.size())
		{
			bHaveMoviesEnded = true;
			return;
		}
		++MovieIndex;
	}
	FrameEndTime += Movies[MovieIndex].Decoder->GetFrameSeconds();
	Image = nullptr;
}
