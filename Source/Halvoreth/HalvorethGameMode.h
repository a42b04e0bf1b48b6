#pragma once

#include "GameFramework/GameMode.h"

#include "HalvorethGameMode.generated.h"

/** The game mode for content to name and extend. It adds nothing to the engine's. */
UCLASS()
class HALVORETH_API AHalvorethGameMode : public AGameMode
{
	GENERATED_BODY()

public:
	explicit AHalvorethGameMode(const FObjectInitializer& ObjectInitializer);
};
