/*
 * Takes an actor through beginning play, ticking registration and destruction, each passed on to
 * its components. DispatchBeginPlay is the way in and calls BeginPlay last.
 */
#include "GameFramework/Actor.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"

void AActor::BeginPlay()
{
	ForEachValid(OwnedComponents, [](UActorComponent& Component) { Component.DispatchBeginPlay(); });
	ReceiveBeginPlay();
}

float AActor::GetLastRenderTime() const
{
	float Latest = UPrimitiveComponent::NeverRendered;
	ForEachValid(OwnedComponents, [&](UActorComponent& Component) {
		if (const auto* Primitive = Cast<UPrimitiveComponent>(&Component); Primitive && Primitive->IsRegistered())
		{
			Latest = FMath::Max(Latest, Primitive->LastRenderTime);
		}
	});
	return Latest;
}

void AActor::Destroy()
{
	if (!IsPendingKill())
	{
		// Marked before Destroyed runs, so a Destroy call made from inside it finds the mark and
		// does nothing.
		MarkPendingKill();
		Destroyed();
		// Components are marked last, since Destroyed may still use them.
		ForEachValid(OwnedComponents, [](UActorComponent& Component) { Component.MarkPendingKill(); });
	}
}

void AActor::SetActorLocation(const FVector& Location)
{
	if (RootComponent)
	{
		RootComponent->RelativeLocation = Location;
	}
}

void AActor::DispatchBeginPlay()
{
	bHasBegunPlay = true;
	if (PrimaryActorTick.bCanEverTick)
	{
		GetWorld()->TickingActors.Add(this);
	}
	BeginPlay();
}
