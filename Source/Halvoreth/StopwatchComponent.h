#pragma once

#include "Components/ActorComponent.h"

#include "StopwatchComponent.generated.h"

/** Measures whole seconds on the wall clock, so pausing or slowing the game makes no difference to it. */
UCLASS(Blueprintable, ClassGroup = (Halvoreth), meta = (BlueprintSpawnableComponent))
class HALVORETH_API UStopwatchComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UStopwatchComponent();

	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	/** Begins a new span. GetTime goes on giving the old one until the next stop. */
	UFUNCTION(BlueprintCallable, Category = "Stopwatch")
	void StartStopwatch();

	/** Fixes the span since the last start, or since 1970 if there was none. A later stop measures from there again. */
	UFUNCTION(BlueprintCallable, Category = "Stopwatch")
	void StopStopwatch();

	/** The low 32 bits of the span that the last stop fixed, in seconds; negative if the clock was set back. */
	UFUNCTION(BlueprintCallable, Category = "Stopwatch")
	void GetTime(int32& time_out);

private:
	/** Seconds since 1970-01-01 00:00:00 UTC. */
	int64 startTime = 0;
	int64 elapsedTime = 0;
};
