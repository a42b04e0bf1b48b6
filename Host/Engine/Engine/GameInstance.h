#pragma once

#include "UObject/Object.h"

#include "GameInstance.generated.h"

class UGameViewportClient;
class ULocalPlayer;

/** The part of the game that outlives every map. It has the local player and the current world. */
UCLASS(config = Game, transient)
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	explicit UGameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer)
	{
	}

	/** Called once, on an empty start-up world, before the first map is loaded. */
	virtual void Init() { ReceiveInit(); }

	/** Called once, before the exit purge. Destroys the world. */
	virtual void Shutdown() { DestroyWorld(); }

	UFUNCTION(BlueprintImplementableEvent)
	virtual void ReceiveInit() {}

	/** Null between two maps. */
	UWorld* GetWorld() const override { return World; }
	ULocalPlayer* GetFirstGamePlayer() const { return LocalPlayer; }

	// For the engine.

	void InitializeStandalone(UGameViewportClient* ViewportClient);
	UWorld& CreateWorld(const FString& MapName);
	void DestroyWorld();

private:
	UPROPERTY()
	UWorld* World = nullptr;

	UPROPERTY()
	ULocalPlayer* LocalPlayer = nullptr;
};
