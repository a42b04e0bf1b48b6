#pragma once

#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "UObject/WeakObjectPtr.h"

/** A weak reference to a local player, for code outside the object system. It outlasts the controller it came from. */
class FLocalPlayerContext
{
public:
	explicit FLocalPlayerContext(const APlayerController* Controller)
		: LocalPlayer(Cast<ULocalPlayer>(Controller->Player))
	{
	}

	/** True while the player exists, and has a world and a controller. */
	bool IsValid() const
	{
		const ULocalPlayer* Player = LocalPlayer.Get();
		return Player && Player->GetWorld() && ::IsValid(Player->PlayerController);
	}

	/** The player's current controller. Only for a valid context. */
	APlayerController* GetPlayerController() const { return LocalPlayer.Get()->PlayerController; }

private:
	TWeakObjectPtr<ULocalPlayer> LocalPlayer;
};
