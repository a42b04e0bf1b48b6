#pragma once

#include "Engine/Engine.h"
#include "Engine/MapRegistration.h"
#include "Engine/World.h"
#include "EngineLoop.h"
#include "GameFramework/PlayerController.h"
#include "HeadlessApplication.h"
#include "ManualClock.h"

#include <filesystem>
#include <list>

/** A whole engine in a scratch folder, on the headless platform and a manual clock. It starts on the map "Empty". */
class FTestGame
{
public:
	/** 1080 high, for a DPI scale of 1, and away from the desktop's origin. */
	static constexpr FIntRect DefaultWindow{{100, 50}, {2020, 1130}};
	static constexpr double FrameSeconds = 1.0 / 60.0;

	FTestGame();
	~FTestGame();

	/** The path is relative to the game folder, whose own path has a blank in it. */
	void WriteFile(const std::string& Path, std::string_view Bytes) const;

	/** Adds lines to a section of Config/Default<ConfigName>.ini. */
	void Configure(const std::string& ConfigName, const std::string& Section, const std::string& Lines) const;
	void SetSingletonClass(const std::string& Path) const;
	void SetGameInstanceClass(const std::string& Path) const;
	void AddMap(
		const FString& Name, std::function<void(UWorld&)> Fill = [](UWorld&) {});

	/** Shuts down any earlier run first. Boot is for a start that is known to succeed. */
	bool TryBoot(const FString& FirstMap = {}, FIntRect Window = DefaultWindow);
	void Boot(const FString& FirstMap = {}, FIntRect Window = DefaultWindow);
	void Shutdown() { Loop.reset(); }

	void RunFrames(int32 Count = 1, double Seconds = FrameSeconds);

	/** Runs the frame in which the map is loaded. */
	void Travel(const FString& MapName);

	static UWorld& World() { return *GEngine->GetWorld(); }
	static APlayerController* Player() { return World().FindActor<APlayerController>(); }

	/** Gives a new actor a registered component of the class with this reflected name. */
	static UActorComponent* SpawnComponent(const FString& ClassName);

	std::filesystem::path GameDir;
	FManualClock Clock;
	TSharedPtr<FHeadlessApplication> Platform;
	std::optional<FEngineLoop> Loop;

private:
	std::list<FMapRegistration> Maps;
};
