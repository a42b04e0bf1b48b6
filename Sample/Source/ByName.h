#pragma once

// The sample's ways into the two modules, of which it knows only reflected names.

#include "GameFramework/PlayerController.h"

#include <optional>

/** A missing class ends the program: the sample is of no use without the modules. */
UClass* RequireClass(const FString& Name);

/** Gives the actor a registered component of the named class. */
UActorComponent* AddComponent(AActor& Actor, const FString& ClassName);

APlayerController* GetPlayerController(const UWorld& World);

/** Nothing when the item cannot be read. */
std::optional<FString> LoadLore(UActorComponent* IOComponent, const FString& LoreName);

/** Returns whether the call was made. */
bool SetVirtualCursorEnabled(const UWorld& World, bool bEnabled);

/** Null when the owner or the property is. */
UObject* ReadObjectProperty(UObject* Owner, FName Property);
