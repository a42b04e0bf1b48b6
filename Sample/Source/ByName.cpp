/*
 * Turns names into reflected classes, calls and property reads, so a misspelt name shows at run
 * time and not in the build. A missing class stops the program, while a failed call or read is
 * reported to the caller.
 */
#include "ByName.h"

#include "Engine/World.h"
#include "Script/ScriptCall.h"
#include "Script/ScriptProperty.h"

UClass* RequireClass(const FString& Name)
{
	UClass* Class = UClass::Find(Name);
	check(Class != nullptr);
	return Class;
}

UActorComponent* AddComponent(AActor& Actor, const FString& ClassName)
{
	UActorComponent* Component = NewObject<UActorComponent>(&Actor, RequireClass(ClassName));
	// A component made at run time takes no part in the world until it is registered.
	Component->RegisterComponent();
	return Component;
}

APlayerController* GetPlayerController(const UWorld& World)
{
	return World.FindActor<APlayerController>();
}

std::optional<FString> LoadLore(UActorComponent* IOComponent, const FString& LoreName)
{
	FScriptCall Call(IOComponent, "LoadLoreItem");
	Call.With("LoreName", LoreName).Invoke();
	// The text counts only if the function itself returned true.
	return Call.Get<bool>("ReturnValue").value_or(false) ? Call.Get<FString>("str") : std::nullopt;
}

bool SetVirtualCursorEnabled(const UWorld& World, bool bEnabled)
{
	return FScriptCall(TEXT("VirtualCursorFunctionLibrary"), bEnabled ? "EnableVirtualCursor" : "DisableVirtualCursor")
		.With("PC", GetPlayerController(World))
		.Invoke();
}

UObject* ReadObjectProperty(UObject* Owner, FName Property)
{
	const FScriptValue Value = Owner ? ReadScriptProperty(Owner, Property) : FScriptValue();
	// A property of another type gives null as well.
	return std::holds_alternative<UObject*>(Value) ? std::get<UObject*>(Value) : nullptr;
}
