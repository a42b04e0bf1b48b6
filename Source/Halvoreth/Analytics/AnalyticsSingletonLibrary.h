#pragma once

#include "Kismet/BlueprintFunctionLibrary.h"

#include "AnalyticsSingletonLibrary.generated.h"

class UAnalyticsManager;

/** Content's way to the analytics manager. */
UCLASS()
class HALVORETH_API UAnalyticsSingletonLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The engine's game singleton, if that is a live analytics manager; otherwise null, with IsValid false. */
	UFUNCTION(BlueprintPure, Category = "Analytics")
	static UAnalyticsManager* GetAnalyticsManager(bool& IsValid);
};
