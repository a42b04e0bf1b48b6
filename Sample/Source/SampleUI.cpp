/*
 * Puts together the frame that the screens share and the buttons on them. A travel button is an
 * ordinary button whose action changes the map, so its clicks are broadcast as well.
 */
#include "SampleUI.h"

#include "ByName.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "Widgets/SBorder.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SButton.h"

namespace
{
const FTextBlockStyle TitleStyle{"Title", 84.f, {236, 196, 110}};
const FTextBlockStyle HintStyle{"Hint", 24.f, {160, 170, 190}};
constexpr FColor PageColor{16, 20, 30};
constexpr const TCHAR* Controls =
	TEXT("Mouse: point, click, scroll.    Gamepad: left stick or pad points, A clicks, right stick scrolls.    ")
		TEXT("A click skips the movie.");
}

TSharedRef<STextBlock> FSampleUI::MakeText(const FString& Text, const FTextBlockStyle& Style)
{
	return SNew(STextBlock).Text(FText::FromString(Text)).TextStyle(&Style);
}

FWidgetSlot FSampleUI::MakeButton(const FString& Label, std::function<void()> OnClicked)
{
	// The closure keeps its own label and action, since the arguments are gone by the time of a
	// click.
	const auto Click = [Label, OnClicked = std::move(OnClicked)] {
		// Listeners hear of the click before the action runs, and so before it can ask for another
		// map.
		OnButtonClicked.Broadcast(Label);
		OnClicked();
	};
	return FWidgetSlot().AutoHeight().Padding(8.f)[SNew(SButton).OnClicked(Click)[MakeText(Label)]];
}

FWidgetSlot FSampleUI::MakeTravelButton(const FString& Label, UWorld& World, const FString& MapName)
{
	// The map name is copied but the world is captured by reference, so the world must still exist
	// when the button is clicked.
	return MakeButton(Label, [&World, MapName] { World.ServerTravel(MapName); });
}

// The cursor is enabled last, and the result of that call is dropped, so the page appears even if
// the call cannot be made.
void FSampleUI::ShowPage(UWorld& World, const FString& Title, const TSharedRef<SWidget>& Body)
{
	// clang-format off
	World.GetGameViewport()->AddViewportWidgetContent(
		SNew(SBorder).BackgroundColor(PageColor).Padding({90.f, 50.f})
		[
			SNew(SVerticalBox)
			+ SVerticalBox::Slot().AutoHeight().Padding(8.f)[MakeText(Title, TitleStyle)]
			+ SVerticalBox::Slot().Padding({0.f, 24.f})[Body]
			+ SVerticalBox::Slot().AutoHeight().Padding(8.f)[MakeText(Controls, HintStyle)]
		]);
	// clang-format on
	SetVirtualCursorEnabled(World, true);
}
