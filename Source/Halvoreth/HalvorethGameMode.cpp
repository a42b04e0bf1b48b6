/*
 * Passes construction on to the engine's game mode and changes nothing.
 */
#include "HalvorethGameMode.h"

AHalvorethGameMode::AHalvorethGameMode(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
