#pragma once

#include "Misc/ConfigCacheIni.h"
#include "Platform/GenericApplication.h"
#include "Time/FrameTimer.h"

#include <optional>

/** One run of the engine, from start-up to shutdown. A process may have many, one after another. */
class FEngineLoop
{
public:
	FEngineLoop() = default;
	FEngineLoop(const FEngineLoop&) = delete;
	FEngineLoop& operator=(const FEngineLoop&) = delete;

	/** Shuts down whatever Init has started. */
	~FEngineLoop();

	/**
	 * Starts the engine on a folder with Config/ and Content/, and loads FirstMap, or the configured one when that is
	 * empty. On failure it logs one line and returns false.
	 */
	bool Init(const TSharedRef<GenericApplication>& Platform, const FString& GameDir, const FString& FirstMap);

	/** Runs one frame, as long as the frame clock has advanced since the last. */
	void Tick();

	/** Runs frames, at most 60 a second, until exit is requested. Returns the exit code. */
	int32 Run();

private:
	void PreInit(const TSharedRef<GenericApplication>& Platform);

	/** Kept so that the platform outlives every object. */
	TSharedPtr<GenericApplication> PlatformInUse;

	/** There from pre-initialisation on. */
	std::optional<FConfigCacheIni> Config;
	FFrameTimer Timer;
};
