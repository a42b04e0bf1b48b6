#pragma once

#include "CoreTypes.h"

#include "LevelNames.generated.h"

/** The game's levels, for content to name. They are not map names. */
UENUM(BlueprintType)
enum class ELevelNames : uint8
{
	Tutorial,
	Hub,
	Artemis,
	Apollo,
	Zeus
};
