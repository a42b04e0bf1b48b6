/*
 * Subtracts two readings of the system clock, each cut to whole seconds: a start at 100.9 and a
 * stop at 102.1 give 102 - 100 = 2. Play and ticks go on to the base.
 */
#include "StopwatchComponent.h"

UStopwatchComponent::UStopwatchComponent() : Super(FObjectInitializer::Get())
{
	bWantsBeginPlay = true;
	PrimaryComponentTick.bCanEverTick = true;
}

void UStopwatchComponent::BeginPlay()
{
	Super::BeginPlay();
}

void UStopwatchComponent::TickComponent(
	float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

void UStopwatchComponent::StartStopwatch()
{
	startTime = _time64(nullptr);
}

void UStopwatchComponent::StopStopwatch()
{
	elapsedTime = _time64(nullptr) - startTime;
}

void UStopwatchComponent::GetTime(int32& time_out)
{
	time_out = static_cast<int32>(elapsedTime);
}
