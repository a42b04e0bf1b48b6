#pragma once

#include "UObject/Object.h"

#include "BlueprintFunctionLibrary.generated.h"

/** The base of classes that offer content nothing but static functions. */
UCLASS(abstract)
class ENGINE_API UBlueprintFunctionLibrary : public UObject
{
	GENERATED_BODY()
};
