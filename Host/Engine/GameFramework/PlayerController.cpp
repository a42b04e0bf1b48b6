/*
 * Adds a player's input to possession: key presses go to the input component found on the
 * possessed pawn.
 */
#include "GameFramework/PlayerController.h"

#include "Components/InputComponent.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"

void APlayerController::Possess(APawn& InPawn)
{
	Super::Possess(InPawn);
	// A pawn that already has an input component keeps it, so being possessed again does not
	// repeat the key setup.
	if (!InPawn.FindComponentByClass<UInputComponent>())
	{
		UInputComponent* Input = NewObject<UInputComponent>(&InPawn);
		Input->RegisterComponent();
		InPawn.SetupPlayerInputComponent(Input);
	}
}

void APlayerController::SetInputMode(const FInputModeDataBase& InputMode)
{
	if (const ULocalPlayer* LocalPlayer = Cast<ULocalPlayer>(Player); LocalPlayer && LocalPlayer->ViewportClient)
	{
		LocalPlayer->ViewportClient->SetInputMode(InputMode);
	}
}

bool APlayerController::InputKey(FKey Key)
{
	// Without a pawn or input component, the key counts as unused.
	UInputComponent* Input = GetPawn() ? GetPawn()->FindComponentByClass<UInputComponent>() : nullptr;
	return Input && Input->InputKey(Key);
}
