/*
 * Links a component to its actor and world: construction adds it to the owner's list, registration
 * puts it in the world's tick list if it can tick, and play begins once the component is
 * registered and its actor has begun play.
 */
#include "Components/ActorComponent.h"

#include "Engine/World.h"
#include "Misc/Log.h"

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer), Owner(GetTypedOuter<AActor>())
{
	if (Owner)
	{
		Owner->OwnedComponents.Add(this);
	}
}

void UActorComponent::TickComponent(
	float DeltaTime, ELevelTick /*TickType*/, FActorComponentTickFunction* /*ThisTickFunction*/)
{
	ReceiveTick(DeltaTime);
}

void UActorComponent::RegisterComponent()
{
	UWorld* World = Owner ? Owner->GetWorld() : nullptr;
	if (!World)
	{
		FLog::Error("cannot register the component \"", GetFName(), "\": expected an actor in a world as its outer");
		return;
	}
	if (!bIsRegistered)
	{
		// Set before DispatchBeginPlay, which tests it; a repeated call does nothing.
		bIsRegistered = true;
		OnRegister(*World);
		DispatchBeginPlay();
	}
}

void UActorComponent::OnRegister(UWorld& World)
{
	if (PrimaryComponentTick.bCanEverTick)
	{
		World.TickingComponents.Add(this);
	}
}

void UActorComponent::DispatchBeginPlay()
{
	if (bWantsBeginPlay && bIsRegistered && Owner->bHasBegunPlay && !bHasBegunPlay)
	{
		bHasBegunPlay = true;
		BeginPlay();
	}
}
