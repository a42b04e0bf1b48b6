#pragma once

#include "GameFramework/Actor.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "HalvorethFunctionLibrary.generated.h"

/** The game's static functions for content. */
UCLASS()
class HALVORETH_API UHalvorethFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/**
	 * Whether the wall clock's millisecond (0 to 999), less the actor's last render time (seconds of world time), is
	 * greater than MinRecentTime. Those are two unrelated clocks, so despite the name this does not tell how long ago
	 * the actor was rendered; content may rely on it as it is. False for no actor.
	 */
	UFUNCTION(BlueprintPure, Category = "Rendering")
	static bool RenderedRecently(AActor* Actor, float MinRecentTime);
};
