#pragma once

#include "GameFramework/Actor.h"

#include "World.generated.h"

class AGameMode;
class UGameInstance;
class UGameViewportClient;
class UPrimitiveComponent;

/** A loaded map and its actors. Its outer is the map's package. */
UCLASS()
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

public:
	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }
	UGameInstance* GetGameInstance() const { return OwningGameInstance; }
	AGameMode* GetAuthGameMode() const { return GameMode; }

	/** Null for a world that no game instance plays. */
	UGameViewportClient* GetGameViewport() const;

	/** The name of the map's package, any StreamingLevelsPrefix included. */
	FString GetMapName() const { return GetOuter()->GetFName().ToString(); }

	/** The sum of the world's ticks. */
	float GetTimeSeconds() const { return static_cast<float>(TimeSeconds); }
	bool HasBegunPlay() const { return bHasBegunPlay; }

	/** Creates an actor and registers its components. If play has begun, the actor begins play at once. */
	template <typename T>
	T* SpawnActor(UClass* Class = T::StaticClass(), const FVector& Location = FVector::ZeroVector)
	{
		T* Actor = NewObject<T>(this, Class);
		AddActor(*Actor, Location);
		return Actor;
	}

	/** The oldest actor of the class, or null. */
	template <typename T>
	T* FindActor() const
	{
		return FindFirstOfClass<T>(Actors);
	}

	/** Leaves for another map at the next engine tick; seamlessly if the game mode says so. */
	void ServerTravel(const FString& MapName);

	/** Begins the map's name where a copy of the map is played. */
	FString StreamingLevelsPrefix;

	// For the engine.

	AGameMode* SetGameMode(UClass* Class);
	void BeginPlay();

	/** Ticks the actors, then the components. What is added meanwhile may have to wait for the next tick. */
	void Tick(float DeltaSeconds);

	/** Nothing of a world is put on screen; this stamps its visible primitives with the time. */
	void Render();
	void DestroyActors();

private:
	friend class AActor;
	friend class UActorComponent;
	friend class UGameInstance;
	friend class UPrimitiveComponent;

	void AddActor(AActor& Actor, const FVector& Location);

	UPROPERTY()
	UGameInstance* OwningGameInstance = nullptr;

	UPROPERTY()
	AGameMode* GameMode = nullptr;

	// What is destroyed stays in these lists until the frame's end, so they never shrink during a walk.

	UPROPERTY()
	TArray<AActor*> Actors;

	UPROPERTY()
	TArray<AActor*> TickingActors;

	UPROPERTY()
	TArray<UActorComponent*> TickingComponents;

	UPROPERTY()
	TArray<UPrimitiveComponent*> Primitives;

	double TimeSeconds = 0.0;
	bool bHasBegunPlay = false;
};
