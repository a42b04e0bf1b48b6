/*
 * Runs a map's actors and components from lists that spawning and registration fill. An actor
 * spawned before play begins waits for BeginPlay; a later one starts within AddActor. Tick and
 * Render then walk their own lists.
 */
#include "Engine/World.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/Engine.h"
#include "GameFramework/GameMode.h"

UGameViewportClient* UWorld::GetGameViewport() const
{
	return OwningGameInstance ? GEngine->GameViewport : nullptr;
}

void UWorld::ServerTravel(const FString& MapName)
{
	GEngine->SetTravel(MapName, GameMode && GameMode->bUseSeamlessTravel);
}

AGameMode* UWorld::SetGameMode(UClass* Class)
{
	GameMode = SpawnActor<AGameMode>(Class);
	return GameMode;
}

void UWorld::BeginPlay()
{
	// Set before the walk, so an actor spawned from another's BeginPlay also begins play.
	bHasBegunPlay = true;
	ForEachValid(Actors, [](AActor& Actor) { Actor.DispatchBeginPlay(); });
}

void UWorld::Tick(float DeltaSeconds)
{
	// Advanced first, so actors and components read a time that includes this step.
	TimeSeconds += DeltaSeconds;
	ForEachValid(TickingActors, [=](AActor& Actor) { Actor.Tick(DeltaSeconds); });
	ForEachValid(TickingComponents, [=](UActorComponent& Component) {
		Component.TickComponent(DeltaSeconds, LEVELTICK_All, &Component.PrimaryComponentTick);
	});
}

void UWorld::Render()
{
	ForEachValid(Primitives, [this](UPrimitiveComponent& Primitive) {
		if (Primitive.bVisible)
		{
			Primitive.LastRenderTime = GetTimeSeconds();
		}
	});
}

void UWorld::DestroyActors()
{
	ForEachValid(Actors, [](AActor& Actor) { Actor.Destroy(); });
}

void UWorld::AddActor(AActor& Actor, const FVector& Location)
{
	Actors.Add(&Actor);
	// Placed and registered before play begins, so BeginPlay finds both done.
	Actor.SetActorLocation(Location);
	ForEachValid(Actor.OwnedComponents, [](UActorComponent& Component) { Component.RegisterComponent(); });
	if (bHasBegunPlay)
	{
		Actor.DispatchBeginPlay();
	}
}
