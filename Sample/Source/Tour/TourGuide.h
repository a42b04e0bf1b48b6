#pragma once

#include "GameFramework/Actor.h"

#include "TourGuide.generated.h"

class FHeadlessApplication;
class UTour;

/** Advances the tour, which outlives every map, from within one map. */
UCLASS()
class ATourGuide : public AActor
{
	GENERATED_BODY()

public:
	ATourGuide() { PrimaryActorTick.bCanEverTick = true; }

	/** Null when the game runs in a window. */
	static FHeadlessApplication* GetHeadlessPlatform();

	void ReceiveBeginPlay() override;
	void ReceiveTick(float DeltaSeconds) override;

private:
	UPROPERTY()
	UTour* Tour = nullptr;
};
