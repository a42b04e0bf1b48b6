#pragma once

#include "CoreTypes.h"

/** An sRGB colour with straight alpha; opaque white unless given. */
struct FColor
{
	uint8 R = 255;
	uint8 G = 255;
	uint8 B = 255;
	uint8 A = 255;

	bool operator==(const FColor&) const = default;
};
