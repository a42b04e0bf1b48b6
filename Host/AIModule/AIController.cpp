/*
 * Ties a path following component to whichever pawn the controller possesses, and turns a goal
 * into a move along a path over the world's navigation mesh.
 */
#include "AIController.h"

#include "Engine/World.h"
#include "Navigation/NavigationMesh.h"

AAIController::AAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer),
	  PathFollowingComponent(CreateDefaultSubobject<UPathFollowingComponent>(TEXT("PathFollowingComponent")))
{
}

void AAIController::Possess(APawn& InPawn)
{
	Super::Possess(InPawn);
	PathFollowingComponent->UpdateMovementComponent();
}

void AAIController::UnPossess()
{
	Super::UnPossess();
	PathFollowingComponent->StopMove();
	PathFollowingComponent->UpdateMovementComponent();
}

bool AAIController::MoveToLocation(const FVector& Goal)
{
	// Mesh is null without a pawn too, so the test of Mesh below also keeps a null pawn from being
	// asked for its location.
	const ANavigationMesh* Mesh = GetPawn() ? GetWorld()->FindActor<ANavigationMesh>() : nullptr;
	return Mesh && PathFollowingComponent->RequestMove(Mesh->FindPath(GetPawn()->GetActorLocation(), Goal));
}
