/*
 * Steps an owner straight towards a target, spending a time budget.
 */
#include "GameFramework/NavMovementComponent.h"

#include "GameFramework/Actor.h"

bool UNavMovementComponent::MoveTowards(const FVector& Target, float& Seconds)
{
	const FVector Location = GetOwner()->GetActorLocation();
	const float Distance = (Target - Location).Size();
	const float Reach = FMath::Max(GetMaxSpeed(), 0.f) * Seconds;
	if (Reach < Distance)
	{
		GetOwner()->SetActorLocation(FMath::Lerp(Location, Target, Reach / Distance));
		Seconds = 0.f;
		return false;
	}
	GetOwner()->SetActorLocation(Target);
	if (Distance > 0.f)
	{
		// With Reach 300 and Distance 75, a quarter is used and 0.5 seconds become 0.375.
		Seconds *= 1.f - Distance / Reach;
	}
	return true;
}
