/*
 * Starts the game from its settings and takes it from map to map. Init resolves the configured
 * classes first, then makes the viewport and the game instance, and loads the first map through
 * the same LoadMap that later travel uses. SetTravel only stores a request, so the current world
 * stays up until the next Tick, which carries the request out before it ticks and renders.
 */
#include "Engine/Engine.h"

#include "Engine/LocalPlayer.h"
#include "Engine/MapRegistration.h"
#include "Engine/World.h"
#include "GameFramework/GameMode.h"
#include "GameMapsSettings.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Log.h"
#include "UObject/CoreUObjectDelegates.h"

#include <utility>

UEngine* GEngine = nullptr;

/** The class that a setting names, or Base when it is empty. Null, having logged why, when the class will not do. */
static UClass* FindConfiguredClass(const UObject& Settings, const char* Key, const FString& Path, UClass* Base)
{
	if (Path.IsEmpty())
	{
		return Base;
	}
	UClass* Class = UClass::Find(Path);
	if (Class && Class->IsChildOf(Base) && !Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return Class;
	}
	FLog::Error(GEngineIni, ": [", Settings.GetClass()->GetPathName(), "] ", Key, ": ",
		Class ? "cannot use the class \"" : "there is no class \"", Path, "\"; expected a concrete kind of ",
		Base->GetFName());
	return nullptr;
}

bool UEngine::Init(const FString& FirstMap)
{
	const UGameMapsSettings& Maps = *GetDefault<UGameMapsSettings>();
	if (FirstMap.IsEmpty() && Maps.GameDefaultMap.IsEmpty())
	{
		FLog::Error(GEngineIni, ": [", Maps.GetClass()->GetPathName(), "] GameDefaultMap: expected the name of a map");
		return false;
	}

	if (!GameSingletonClassName.IsEmpty())
	{
		UClass* Class =
			FindConfiguredClass(*this, "GameSingletonClassName", GameSingletonClassName, UObject::StaticClass());
		if (!Class)
		{
			return false;
		}
		GameSingleton = NewObject<UObject>(this, Class);
	}

	UClass* InstanceClass =
		FindConfiguredClass(Maps, "GameInstanceClass", Maps.GameInstanceClass, UGameInstance::StaticClass());
	if (!InstanceClass)
	{
		return false;
	}
	GameModeClass =
		FindConfiguredClass(Maps, "GlobalDefaultGameMode", Maps.GlobalDefaultGameMode, AGameMode::StaticClass());
	if (!GameModeClass)
	{
		return false;
	}

	// The viewport comes first, because the game instance hands it to the local player.
	GameViewport = NewObject<UGameViewportClient>(this);
	GameViewport->Init();
	GameInstance = NewObject<UGameInstance>(this, InstanceClass);
	GameInstance->InitializeStandalone(GameViewport);
	return LoadMap({FirstMap.IsEmpty() ? Maps.GameDefaultMap : FirstMap});
}

void UEngine::Tick(float DeltaSeconds)
{
	// Emptied before the load, so a request made while the map loads, say by an actor beginning
	// play, is kept for the following tick.
	if (const std::optional<FTravel> Travel = std::exchange(PendingTravel, std::nullopt))
	{
		LoadMap(*Travel);
	}
	if (UWorld* World = GetWorld())
	{
		World->Tick(DeltaSeconds);
		World->Render();
	}
}

void UEngine::PreExit()
{
	// Init makes the viewport before the game instance, so this test covers both.
	if (GameInstance)
	{
		GameInstance->Shutdown();
		GameViewport->Reset();
	}
}

void UEngine::SetTravel(const FString& MapName, bool bSeamless)
{
	PendingTravel = FTravel{MapName, bSeamless};
}

UWorld* UEngine::GetWorld() const
{
	return GameInstance ? GameInstance->GetWorld() : nullptr;
}

bool UEngine::LoadMap(const FTravel& Travel)
{
	// Looked up before anything is torn down: an unknown name leaves the current world in place.
	const FMapRegistration* Map = FMapRegistration::Find(Travel.MapName);
	if (!Map)
	{
		FLog::Error("there is no map \"", Travel.MapName, "\"; expected one of: ", FMapRegistration::ListNames());
		return false;
	}
	// Seamless travel differs only in leaving out this broadcast; the world is replaced all the
	// same.
	if (!Travel.bSeamless)
	{
		FCoreUObjectDelegates::PreLoadMap.Broadcast();
	}

	GameInstance->DestroyWorld();
	GameViewport->Reset();
	FObjectSystem::CollectGarbage();

	UWorld& World = GameInstance->CreateWorld(Map->Name);
	// The game mode exists and the player is logged in before Fill runs. Play begins after it, so
	// actors that Fill spawns wait for World.BeginPlay.
	World.SetGameMode(GameModeClass)->Login(*GameInstance->GetFirstGamePlayer());
	Map->Fill(World);
	World.BeginPlay();

	FCoreUObjectDelegates::PostLoadMap.Broadcast();
	return true;
}
