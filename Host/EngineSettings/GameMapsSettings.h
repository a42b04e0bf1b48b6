#pragma once

#include "UObject/Object.h"

#include "GameMapsSettings.generated.h"

/** What the game starts with. Classes are given by path; an empty one stands for the engine's own. */
UCLASS(config = Engine, defaultconfig)
class ENGINESETTINGS_API UGameMapsSettings : public UObject
{
	GENERATED_BODY()

public:
	/** The first map, unless the command line names one. */
	UPROPERTY(config, EditAnywhere)
	FString GameDefaultMap;

	UPROPERTY(config, EditAnywhere)
	FString GameInstanceClass;

	UPROPERTY(config, EditAnywhere)
	FString GlobalDefaultGameMode;
};
