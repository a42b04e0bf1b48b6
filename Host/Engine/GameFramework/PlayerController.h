#pragma once

#include "GameFramework/Controller.h"
#include "GameFramework/InputMode.h"
#include "InputCoreTypes.h"

#include "PlayerController.generated.h"

class UPlayer;

/** Stands for a player in one world. */
UCLASS(config = Game)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	void Possess(APawn& InPawn) override;

	/** Applies to the viewport of a local player; for any other there is nothing to do. */
	void SetInputMode(const FInputModeDataBase& InputMode);

	/** Hands a key press to the pawn, and returns whether that has a use for it. */
	bool InputKey(FKey Key);

	UPROPERTY()
	UPlayer* Player = nullptr;
};
