#pragma once

#include "GameFramework/Controller.h"
#include "Navigation/PathFollowingComponent.h"

#include "AIController.generated.h"

/** Moves its pawn over the world's navigation mesh. */
UCLASS()
class AIMODULE_API AAIController : public AController
{
	GENERATED_BODY()

public:
	explicit AAIController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Possess(APawn& InPawn) override;

	/** Ends any move. */
	void UnPossess() override;

	/** Returns false, leaving the pawn and any move as they were, when no path leads all the way. */
	bool MoveToLocation(const FVector& Goal);

	UPathFollowingComponent* GetPathFollowingComponent() const { return PathFollowingComponent; }

private:
	UPROPERTY()
	UPathFollowingComponent* PathFollowingComponent;
};
