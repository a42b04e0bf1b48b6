/*
 * Makes the local player and a start-up world, then creates and destroys a world for each map.
 */
#include "Engine/GameInstance.h"

#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "UObject/Package.h"

void UGameInstance::InitializeStandalone(UGameViewportClient* ViewportClient)
{
	LocalPlayer = NewObject<ULocalPlayer>(this);
	LocalPlayer->ViewportClient = ViewportClient;
	// Made before Init, so that GetWorld is not null there.
	CreateWorld(TEXT("Untitled"));
	Init();
}

UWorld& UGameInstance::CreateWorld(const FString& MapName)
{
	World = NewObject<UWorld>(NewObject<UPackage>(nullptr, UPackage::StaticClass(), FName(MapName)));
	World->OwningGameInstance = this;
	return *World;
}

void UGameInstance::DestroyWorld()
{
	if (World)
	{
		World->DestroyActors();
		// CreateWorld gives each world a package of its own.
		World->GetOuter()->MarkPendingKill();
		World = nullptr;
	}
}
