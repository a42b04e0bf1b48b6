/*
 * Adds the jump bit, 1 << 1 = 2, to the inherited flags.
 */
#include "Navigation/UNavArea_Jump.h"

#include "Navigation/NavAreaFlag.h"

UUNavArea_Jump::UUNavArea_Jump(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	AreaFlags |= GetNavAreaMask(ENavAreaFlag::Jump);
}
