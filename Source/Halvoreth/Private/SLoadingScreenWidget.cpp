/*
 * Stacks a throbber and a message in one box and shows one of the two at a time. Both visibilities
 * are bound to methods that ask the movie player, so the switch needs no event or stored state.
 */
#include "Private/SLoadingScreenWidget.h"

#include "MoviePlayer.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/STextBlock.h"
#include "Widgets/SThrobber.h"

static const int32 ThrobberPieces = 7;

void SLoadingScreenWidget::Construct(const FArguments& /*InArgs*/)
{
	// A render transform moves what is drawn and not the layout: 50 units left and 50 up.
	const FSlateRenderTransform AwayFromCorner(FVector2D(-50.f, -50.f));

	// clang-format off
	ChildSlot
	[
		SNew(SVerticalBox)
		+ SVerticalBox::Slot().HAlign(HAlign_Right).VAlign(VAlign_Bottom)
		[
			SNew(SThrobber)
			.NumPieces(ThrobberPieces)
			.RenderTransform(AwayFromCorner)
			.Visibility(this, &SLoadingScreenWidget::GetLoadIndicatorVisibility)
		]
		+ SVerticalBox::Slot().HAlign(HAlign_Right).VAlign(VAlign_Bottom)
		[
			SNew(STextBlock)
			.Text(NSLOCTEXT("MoviePlayerTestLoadingScreen", "LoadingComplete", "Loading complete!"))
			.RenderTransform(AwayFromCorner)
			.Visibility(this, &SLoadingScreenWidget::GetMessageIndicatorVisibility)
		]
	];
	// clang-format on
}

EVisibility SLoadingScreenWidget::GetLoadIndicatorVisibility() const
{
	// Collapsed, unlike Hidden, gives up the slot's room to the other.
	return GetMoviePlayer()->IsLoadingFinished() ? EVisibility::Collapsed : EVisibility::Visible;
}

EVisibility SLoadingScreenWidget::GetMessageIndicatorVisibility() const
{
	return GetMoviePlayer()->IsLoadingFinished() ? EVisibility::Visible : EVisibility::Collapsed;
}
