#pragma once

#include "UObject/Object.h"

#include "Player.generated.h"

class APlayerController;

/** Someone who takes part in the game, from map to map. */
UCLASS(transient)
class ENGINE_API UPlayer : public UObject
{
	GENERATED_BODY()

public:
	/** The player's controller in the current world, or null. */
	UPROPERTY()
	APlayerController* PlayerController = nullptr;
};
