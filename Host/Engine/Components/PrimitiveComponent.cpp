/*
 * Adds each registering primitive to the list that UWorld::Render walks.
 */
#include "Components/PrimitiveComponent.h"

#include "Engine/World.h"

void UPrimitiveComponent::OnRegister(UWorld& World)
{
	Super::OnRegister(World);
	World.Primitives.Add(this);
}
