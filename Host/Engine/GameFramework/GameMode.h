#pragma once

#include "GameFramework/Actor.h"

#include "GameMode.generated.h"

class UPlayer;

/** The rules of a map. Each loaded world has one. */
UCLASS(config = Game, notplaceable, transient, Blueprintable)
class ENGINE_API AGameMode : public AActor
{
	GENERATED_BODY()

public:
	using AActor::AActor;

	/** Gives the player a controller in this world. */
	void Login(UPlayer& Player);

	/** Whether the map is left without the before-map-load notification, and so without a loading screen. */
	UPROPERTY(config, EditAnywhere)
	bool bUseSeamlessTravel = false;
};
