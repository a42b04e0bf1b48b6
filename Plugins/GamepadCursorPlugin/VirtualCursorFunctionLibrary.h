#pragma once

#include "GameFramework/PlayerController.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "VirtualCursorFunctionLibrary.generated.h"

/** Content's switch for the gamepad cursor. It may be thrown from a click or hover that the cursor itself causes. */
UCLASS()
class GAMEPADCURSORPLUGIN_API UVirtualCursorFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Installs a fresh cursor in place of any input pre-processor, and sets game-and-UI input. Needs a controller. */
	UFUNCTION(BlueprintCallable, Category = "Virtual Cursor")
	static void EnableVirtualCursor(APlayerController* PC);

	/** Removes the input pre-processor, whoever installed it, and sets game-only input. Needs a controller. */
	UFUNCTION(BlueprintCallable, Category = "Virtual Cursor")
	static void DisableVirtualCursor(APlayerController* PC);

	/** What the enabled cursor found at its last tick. The engine-style motion leaves the answer as it was. */
	UFUNCTION(BlueprintPure, Category = "Virtual Cursor")
	static bool IsCursorOverInteractableWidget();

	/** Whether the player's window is the foreground window; true when there is no viewport to ask. */
	UFUNCTION(BlueprintCallable, Category = "Virtual Cursor")
	static bool IsWindowInFocus(APlayerController* PlayerController);
};
