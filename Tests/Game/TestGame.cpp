/*
 * Makes a scratch game folder, fills it with config and files, and runs an engine loop on it.
 * Whatever the start is to see has to be in place before Boot or TryBoot, which pass the folder to
 * a fresh loop. RunFrames then drives that loop, and Travel and SpawnComponent act on its world,
 * so they need a successful start.
 */
#include "TestGame.h"

#include "Text/StringConv.h"

#include <fstream>

FTestGame::FTestGame()
{
	// mkdtemp overwrites the six X's in place, so the string has to be writable.
	std::string Folder = std::filesystem::temp_directory_path() / "Halvoreth test XXXXXX";
	check(mkdtemp(Folder.data()) != nullptr);
	GameDir = Folder;

	AddMap(TEXT("Empty"));
	Configure("Engine", "/Script/EngineSettings.GameMapsSettings", "GameDefaultMap=Empty");
}

FTestGame::~FTestGame()
{
	// The engine stops before its folder is deleted.
	Shutdown();
	std::filesystem::remove_all(GameDir);
}

void FTestGame::WriteFile(const std::string& Path, std::string_view Bytes) const
{
	std::filesystem::create_directories((GameDir / Path).parent_path());
	std::ofstream(GameDir / Path, std::ios::binary) << Bytes;
}

void FTestGame::Configure(const std::string& ConfigName, const std::string& Section, const std::string& Lines) const
{
	std::filesystem::create_directories(GameDir / "Config");
	// Appending keeps earlier lines, and repeats the header when a section is configured twice.
	std::ofstream(GameDir / "Config" / ("Default" + ConfigName + ".ini"), std::ios::app) << '[' << Section << "]\n"
																						 << Lines << '\n';
}

void FTestGame::SetSingletonClass(const std::string& Path) const
{
	Configure("Engine", "/Script/Engine.Engine", "GameSingletonClassName=" + Path);
}

void FTestGame::SetGameInstanceClass(const std::string& Path) const
{
	Configure("Engine", "/Script/EngineSettings.GameMapsSettings", "GameInstanceClass=" + Path);
}

void FTestGame::AddMap(const FString& Name, std::function<void(UWorld&)> Fill)
{
	Maps.emplace_back(Name, std::move(Fill));
}

bool FTestGame::TryBoot(const FString& FirstMap, FIntRect Window)
{
	// Ends the old loop while Platform still holds the application it ran on.
	Shutdown();
	const TSharedRef<FHeadlessApplication> NewPlatform = MakeShareable(new FHeadlessApplication(Window));
	Platform = NewPlatform;
	return Loop.emplace().Init(NewPlatform, FromUtf8(GameDir.string()), FirstMap);
}

void FTestGame::Boot(const FString& FirstMap, FIntRect Window)
{
	const bool bStarted = TryBoot(FirstMap, Window);
	check(bStarted);
}

void FTestGame::RunFrames(int32 Count, double Seconds)
{
	for (int32 Frame = 0; Frame < Count; ++Frame)
	{
		// The clock moves first, so that the tick finds this much time gone by.
		Clock.Advance(Seconds);
		Loop->Tick();
	}
}

void FTestGame::Travel(const FString& MapName)
{
	World().ServerTravel(MapName);
	RunFrames();
}

UActorComponent* FTestGame::SpawnComponent(const FString& ClassName)
{
	UActorComponent* Component = NewObject<UActorComponent>(World().SpawnActor<AActor>(), UClass::Find(ClassName));
	Component->RegisterComponent();
	return Component;
}
