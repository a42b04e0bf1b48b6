/*
 * Defines a pawn that creates its movement component as a default subobject during construction
 * and hands it out through a getter.
 */
#pragma once

#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Pawn.h"

#include "Character.generated.h"

/** A pawn that walks and flies. */
UCLASS()
class ENGINE_API ACharacter : public APawn
{
	GENERATED_BODY()

public:
	explicit ACharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer),
		  CharacterMovement(CreateDefaultSubobject<UCharacterMovementComponent>(TEXT("CharMoveComp")))
	{
	}

	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }

private:
	/* Set only in the constructor's initialiser list; no code in the class replaces it. */
	UPROPERTY()
	UCharacterMovementComponent* CharacterMovement;
};
