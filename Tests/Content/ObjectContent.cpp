/*
 * Writes a journal line at each step in the life of a game instance and a singleton. Shutdown and
 * the two loading screen methods write before they call the base, so their lines tell the state in
 * which the call arrived.
 */
#include "ObjectContent.h"

#include "Engine/World.h"
#include "Modules/ModuleManager.h"
#include "MoviePlayer.h"

static const char* ModuleState()
{
	return FModuleManager::Get().GetModule("Halvoreth") ? "modules loaded" : "modules not loaded";
}

void UJournalGameInstance::ReceiveInit()
{
	GJournal.emplace_back("ReceiveInit");
}

void UJournalGameInstance::Shutdown()
{
	GJournal.push_back(Concat("Shutdown, movie player ", GetMoviePlayer().IsValid() ? "running" : "gone"));
	Super::Shutdown();
}

void UJournalGameInstance::BeginLoadingScreen()
{
	GJournal.push_back(Concat("leaving ", GetWorld()->GetMapName()));
	Super::BeginLoadingScreen();
}

void UJournalGameInstance::EndLoadingScreen()
{
	GJournal.push_back(Concat("entered ", GetWorld()->GetMapName(), GetWorld()->HasBegunPlay() ? "" : " too early"));
	Super::EndLoadingScreen();
}

UJournalSingleton::UJournalSingleton(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	GJournal.push_back(Concat("created ", GetFName(), " in ", GetOuter()->GetFName(), ", ", ModuleState()));
}

UJournalSingleton::~UJournalSingleton()
{
	GJournal.push_back(Concat("freed ", GetFName(), ", ", ModuleState()));
	// An empty std::function would throw when called, here out of a destructor.
	if (OnDestroy)
	{
		OnDestroy();
	}
}
