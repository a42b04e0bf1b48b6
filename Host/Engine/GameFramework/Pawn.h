#pragma once

#include "GameFramework/Actor.h"

#include "Pawn.generated.h"

class AController;
class UInputComponent;

/** An actor that a player or an AI can control. */
UCLASS(config = Game)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	explicit APawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Destroyed() override;

	/** Called when a player first possesses the pawn, for it to bind keys. */
	virtual void SetupPlayerInputComponent(UInputComponent* /*InInputComponent*/) {}

private:
	friend class AController;

	UPROPERTY()
	AController* Controller = nullptr;
};
