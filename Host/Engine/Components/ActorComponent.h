#pragma once

#include "Engine/EngineBaseTypes.h"
#include "UObject/Object.h"

#include "ActorComponent.generated.h"

class AActor;

/** A part of an actor: of the nearest one among its outers. */
UCLASS(abstract, config = Engine, DefaultToInstanced)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	explicit UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Called once, if bWantsBeginPlay is set, when the component is registered and its owner has begun play. */
	virtual void BeginPlay() { ReceiveBeginPlay(); }
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);

	UFUNCTION(BlueprintImplementableEvent)
	virtual void ReceiveBeginPlay() {}

	UFUNCTION(BlueprintImplementableEvent)
	virtual void ReceiveTick([[maybe_unused]] float DeltaSeconds) {}

	AActor* GetOwner() const { return Owner; }

	/** Brings the component into its owner's world. Spawning does this for those that the constructor made. */
	void RegisterComponent();
	bool IsRegistered() const { return bIsRegistered; }

	FActorComponentTickFunction PrimaryComponentTick;
	bool bWantsBeginPlay = false;

protected:
	virtual void OnRegister(UWorld& World);

private:
	friend class AActor;

	void DispatchBeginPlay();

	bool bIsRegistered = false;
	bool bHasBegunPlay = false;

	/** An outer, so it outlives the component. */
	AActor* Owner;
};
