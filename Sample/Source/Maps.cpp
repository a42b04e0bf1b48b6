#include "Engine/MapRegistration.h"
#include "Engine/World.h"
#include "JumpCourse.h"
#include "MainMenu.h"
#include "MoviePlayer.h"
#include "SampleUI.h"
#include "Time/Clock.h"
#include "Tour/TourGuide.h"
#include "Widgets/SBoxPanel.h"
#include "ZadurSpectator.h"

namespace
{
/** The sample's maps load in no time, which would leave nothing to see of the throbber. */
constexpr double PretendedLoadSeconds = 1.5;

/** Without a window the tour plays the game; in one, the player does. */
void FillEveryMap(UWorld& World)
{
	if (ATourGuide::GetHeadlessPlatform())
	{
		World.SpawnActor<ATourGuide>();
	}
	else if (!GetMoviePlayer()->IsLoadingFinished())
	{
		IClock::Get().SleepUntil(IClock::Get().Seconds() + PretendedLoadSeconds);
	}
}

void FillMainMenu(UWorld& World)
{
	World.SpawnActor<AMainMenu>();
	FillEveryMap(World);
}

void FillZadur(UWorld& World)
{
	World.SpawnActor<AJumpCourse>();
	World.SpawnActor<AZadurSpectator>();
	FillEveryMap(World);
}

void FillHub(UWorld& World)
{
	// clang-format off
	FSampleUI::ShowPage(World, TEXT("The Hub"),
		SNew(SVerticalBox)
		+ SVerticalBox::Slot().Padding(8.f)[FSampleUI::MakeText(TEXT("A quiet place. Leaving it brings up no loading screen."))]
		+ SVerticalBox::Slot().AutoHeight()
		[
			SNew(SHorizontalBox)
			+ FSampleUI::MakeTravelButton(TEXT("Enter Zadur"), World, TEXT("Zadur"))
			+ FSampleUI::MakeTravelButton(TEXT("Main menu"), World, TEXT("MainMenu"))
		]);
	// clang-format on
	FillEveryMap(World);
}

const FMapRegistration MainMenuMap(TEXT("MainMenu"), FillMainMenu);
const FMapRegistration ZadurMap(TEXT("Zadur"), FillZadur);
const FMapRegistration HubMap(TEXT("Hub"), FillHub);
}
