#pragma once

#include "Kismet/BlueprintFunctionLibrary.h"

#include "WidgetLayoutLibrary.generated.h"

UCLASS()
class UMG_API UWidgetLayoutLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The size in pixels of the game viewport of the object's world; (1, 1) when there is none. */
	static FVector2D GetViewportSize(UObject* WorldContextObject);
};
