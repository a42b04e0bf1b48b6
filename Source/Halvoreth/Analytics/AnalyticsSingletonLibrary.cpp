/*
 * Hands out the game singleton once the engine, the type and the manager's own flag have been
 * checked.
 */
#include "Analytics/AnalyticsSingletonLibrary.h"

#include "Analytics/AnalyticsManager.h"
#include "Engine/Engine.h"

UAnalyticsManager* UAnalyticsSingletonLibrary::GetAnalyticsManager(bool& IsValid)
{
	// Set first, so that the early return leaves it false.
	IsValid = false;

	UAnalyticsManager* Manager = GEngine ? Cast<UAnalyticsManager>(GEngine->GameSingleton) : nullptr;
	if (!Manager || !Manager->IsValidLowLevel() || !Manager->isValid)
	{
		return nullptr;
	}

	IsValid = true;
	return Manager;
}
