#pragma once

#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"

#include "Engine.generated.h"

/** Owns the game singleton, the game instance and the viewport, and takes the game from map to map. */
UCLASS(config = Engine, defaultconfig, transient)
class ENGINE_API UEngine : public UObject
{
	GENERATED_BODY()

public:
	/** Starts the game on a map, or on GameDefaultMap when that is empty. On failure, logs why and returns false. */
	bool Init(const FString& FirstMap);

	/** Carries out any pending travel, then ticks and renders the world. */
	void Tick(float DeltaSeconds);

	/** Shuts the game instance down. */
	void PreExit();

	/** Has the next tick load a map. A later request replaces an earlier one. */
	void SetTravel(const FString& MapName, bool bSeamless);

	UWorld* GetWorld() const override;

	/** The path of the game singleton's class; empty for no singleton. */
	UPROPERTY(config, EditAnywhere)
	FString GameSingletonClassName;

	UPROPERTY()
	UObject* GameSingleton = nullptr;

	UPROPERTY()
	UGameInstance* GameInstance = nullptr;

	UPROPERTY()
	UGameViewportClient* GameViewport = nullptr;

private:
	struct FTravel
	{
		FString MapName;
		bool bSeamless = false;
	};

	bool LoadMap(const FTravel& Travel);

	UClass* GameModeClass = nullptr;
	std::optional<FTravel> PendingTravel;
};

/** Null before engine initialisation, and from the exit purge on. */
extern ENGINE_API UEngine* GEngine;
