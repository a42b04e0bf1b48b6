/*
 * Keeps the pointers between controller and pawn mutual: Possess sets both, and UnPossess clears
 * both.
 */
#include "GameFramework/Controller.h"

void AController::Possess(APawn& InPawn)
{
	if (Pawn)
	{
		UnPossess();
	}
	if (InPawn.Controller)
	{
		InPawn.Controller->UnPossess();
	}
	Pawn = &InPawn;
	InPawn.Controller = this;
}

void AController::UnPossess()
{
	if (Pawn)
	{
		Pawn->Controller = nullptr;
		Pawn = nullptr;
	}
}

void AController::Destroyed()
{
	UnPossess();
	Super::Destroyed();
}
