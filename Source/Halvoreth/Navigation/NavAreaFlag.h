#pragma once

#include "CoreTypes.h"

#include "NavAreaFlag.generated.h"

/** Bit numbers, not masks, in a navigation area's flags. */
UENUM()
namespace ENavAreaFlag
{
enum Type
{
	/** Set for every area by the engine. */
	Default,

	/** The area is crossed in flight. */
	Jump
};
}

inline uint16 GetNavAreaMask(ENavAreaFlag::Type Flag)
{
	return static_cast<uint16>(1 << Flag);
}
