#pragma once

#include "Components/SceneComponent.h"
#include "UObject/ObjectLists.h"
#include "UObject/ObjectSystem.h"

#include "Actor.generated.h"

/** Something in a world, made of components. */
UCLASS(config = Engine, Blueprintable)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	explicit AActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : Super(ObjectInitializer)
	{
	}

	/** Has the components begin play, then raises ReceiveBeginPlay. */
	virtual void BeginPlay();
	virtual void Tick(float DeltaSeconds) { ReceiveTick(DeltaSeconds); }

	/** Called once, when the actor or its world is destroyed. The components are still there. */
	virtual void Destroyed() {}

	/** The latest LastRenderTime of the registered primitive components; -1000 when there is none. */
	virtual float GetLastRenderTime() const;

	UFUNCTION(BlueprintImplementableEvent)
	virtual void ReceiveBeginPlay() {}

	UFUNCTION(BlueprintImplementableEvent)
	virtual void ReceiveTick([[maybe_unused]] float DeltaSeconds) {}

	/** Takes the actor out of play at once. Its memory lasts until the end of the frame. */
	void Destroy();

	/** An actor without a root component stays at the origin. */
	FVector GetActorLocation() const { return RootComponent ? RootComponent->RelativeLocation : FVector::ZeroVector; }
	void SetActorLocation(const FVector& Location);

	template <typename T>
	T* FindComponentByClass() const
	{
		return FindFirstOfClass<T>(OwnedComponents);
	}

	FActorTickFunction PrimaryActorTick;

protected:
	UPROPERTY()
	USceneComponent* RootComponent = nullptr;

private:
	friend class UActorComponent;
	friend class UWorld;

	void DispatchBeginPlay();

	/** Every component that has the actor among its outers, registered or not. */
	UPROPERTY()
	TArray<UActorComponent*> OwnedComponents;

	bool bHasBegunPlay = false;
};
