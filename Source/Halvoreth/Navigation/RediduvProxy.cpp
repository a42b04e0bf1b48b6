/*
 * Hands start, ticks and input set-up straight on to the base character, and adds only the
 * permission to tick.
 */
#include "Navigation/RediduvProxy.h"

ARediduvProxy::ARediduvProxy() : Super(FObjectInitializer::Get())
{
	PrimaryActorTick.bCanEverTick = true;
}

void ARediduvProxy::BeginPlay()
{
	Super::BeginPlay();
}

void ARediduvProxy::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
}

void ARediduvProxy::SetupPlayerInputComponent(UInputComponent* InInputComponent)
{
	Super::SetupPlayerInputComponent(InInputComponent);
}
