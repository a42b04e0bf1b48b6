/*
 * Spawns a controller for a player and links the two in both directions.
 */
#include "GameFramework/GameMode.h"

#include "Engine/Player.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

void AGameMode::Login(UPlayer& Player)
{
	Player.PlayerController = GetWorld()->SpawnActor<APlayerController>();
	Player.PlayerController->Player = &Player;
}
