/*
 * Starts, runs and shuts down the engine. Init checks the game folder before PreInit brings up the
 * services that the engine object needs; each Tick then handles input, the engine, the user
 * interface and garbage, in that order.
 */
#include "EngineLoop.h"

#include "Application/SlateApplication.h"
#include "Engine/Engine.h"
#include "Misc/Log.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "MoviePlayer.h"
#include "Text/StringConv.h"
#include "UObject/ObjectSystem.h"

#include <filesystem>

FEngineLoop::~FEngineLoop()
{
	// Config is filled in by PreInit, so an empty one means that there is nothing to shut down.
	if (!Config)
	{
		return;
	}
	ShutdownMoviePlayer();
	GEngine->PreExit();
	FSlateApplication::Shutdown();
	GEngine = nullptr;
	FObjectSystem::PurgeAll();
	FModuleManager::Get().UnloadModulesAtShutdown();
}

bool FEngineLoop::Init(const TSharedRef<GenericApplication>& Platform, const FString& GameDir, const FString& FirstMap)
{
	std::error_code Ignored;
	if (!std::filesystem::is_directory(ToUtf8(GameDir), Ignored))
	{
		FLog::Error("there is no game folder \"", GameDir, "\"; expected a folder with Config/ and Content/");
		return false;
	}
	FPaths::SetGameDir(GameDir);
	PreInit(Platform);

	GEngine = NewObject<UEngine>(nullptr);
	const bool bStarted = GEngine->Init(FirstMap);
	// Starts the frame clock after the first map load, so that the first Tick does not measure
	// from before it.
	Timer.BeginFrame();
	return bStarted;
}

void FEngineLoop::Tick()
{
	const float DeltaTime = Timer.BeginFrame();
	FSlateApplication::Get().ProcessInput(DeltaTime);
	GEngine->Tick(DeltaTime);
	FSlateApplication::Get().Tick();
	FObjectSystem::CollectGarbage();
}

int32 FEngineLoop::Run()
{
	while (!FApp::IsRequestingExit())
	{
		Timer.WaitForNextFrame();
		Tick();
	}
	return FApp::GetExitCode();
}

void FEngineLoop::PreInit(const TSharedRef<GenericApplication>& Platform)
{
	// An exit request left by an earlier run would end Run before its first frame.
	FApp::ClearExitRequest();
	PlatformInUse = Platform;
	Config.emplace();
	FObjectSystem::Initialize();
	FSlateApplication::Create(Platform);
	InitializeMoviePlayer();
	FModuleManager::Get().LoadModules();
}
