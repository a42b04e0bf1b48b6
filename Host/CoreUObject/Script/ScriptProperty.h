#pragma once

#include "UObject/Object.h"

// Properties by name, as content reaches them. A mistake is logged, and changes nothing.

/** Reads a BlueprintVisible property. None after a mistake. */
FScriptValue ReadScriptProperty(UObject* Object, FName Name);

/** Writes a BlueprintVisible property that is not read-only, and returns whether it did. */
bool WriteScriptProperty(UObject* Object, FName Name, const FScriptValue& Value);
