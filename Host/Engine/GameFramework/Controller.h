#pragma once

#include "GameFramework/Pawn.h"

#include "Controller.generated.h"

/** The will behind a pawn. */
UCLASS(abstract, notplaceable)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()

public:
	using AActor::AActor;

	/** First lets go of any other pawn, and takes this one from any other controller. */
	virtual void Possess(APawn& InPawn);
	virtual void UnPossess();
	void Destroyed() override;

	APawn* GetPawn() const { return Pawn; }

private:
	UPROPERTY()
	APawn* Pawn = nullptr;
};
