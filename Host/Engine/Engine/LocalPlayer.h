#pragma once

#include "Engine/Player.h"

#include "LocalPlayer.generated.h"

class UGameViewportClient;

/** The player at this machine. Its outer is the game instance. */
UCLASS()
class ENGINE_API ULocalPlayer : public UPlayer
{
	GENERATED_BODY()

public:
	UPROPERTY()
	UGameViewportClient* ViewportClient = nullptr;
};
