#pragma once

#include "Components/ActorComponent.h"

#include "SceneComponent.generated.h"

/** A component that has a place. */
UCLASS()
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	/** For an actor's root component, its place in the world. */
	FVector RelativeLocation;
};
