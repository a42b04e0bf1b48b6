/*
 * Subscribes to the map load delegates and, before a load, chooses the screen by the map being
 * left. Leaving MainMenu gives the movie and the widget, leaving Zadur the widget alone, and with
 * any other map nothing is set up.
 */
#include "HalvorethGameInstance.h"

#include "Engine/World.h"
#include "MoviePlayer.h"
#include "Private/SLoadingScreenWidget.h"
#include "UObject/CoreUObjectDelegates.h"

namespace
{
const TCHAR* const MainMenuMap = TEXT("MainMenu");
const TCHAR* const ZadurMap = TEXT("Zadur");
const TCHAR* const IntroMovie = TEXT("Zeus Intro 60fps");
}

UHalvorethGameInstance::UHalvorethGameInstance(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

void UHalvorethGameInstance::Init()
{
	Super::Init();

	// The newest subscriber runs first, so the screen is set up by the time the movie player looks for one.
	FCoreUObjectDelegates::PreLoadMap.AddUObject(this, &UHalvorethGameInstance::BeginLoadingScreen);
	FCoreUObjectDelegates::PostLoadMap.AddUObject(this, &UHalvorethGameInstance::EndLoadingScreen);
}

void UHalvorethGameInstance::BeginLoadingScreen()
{
	const UWorld* OldWorld = GetWorld();
	// Without a world there is no map being left, and so no name to choose by.
	if (!OldWorld)
	{
		return;
	}

	FString MapName = OldWorld->GetMapName();
	// In an editor session the map name carries a prefix, as in UEDPIE_0_MainMenu, and would match
	// neither name with it.
	MapName.RemoveFromStart(OldWorld->StreamingLevelsPrefix, ESearchCase::IgnoreCase);
	const bool bLeavingMainMenu = MapName.Equals(MainMenuMap, ESearchCase::IgnoreCase);
	if (!bLeavingMainMenu && !MapName.Equals(ZadurMap, ESearchCase::IgnoreCase))
	{
		return;
	}

	FLoadingScreenAttributes LoadingScreen;
	if (bLeavingMainMenu)
	{
		LoadingScreen.MoviePaths.Add(IntroMovie);
	}
	LoadingScreen.WidgetLoadingScreen = SNew(SLoadingScreenWidget);
	GetMoviePlayer()->SetupLoadingScreen(LoadingScreen);
}

void UHalvorethGameInstance::EndLoadingScreen() {}
