#pragma once

#include "Templates/MulticastDelegate.h"
#include "UObject/WeakObjectPtr.h"

struct FCoreUObjectDelegates
{
	/** Announces a map load; subscribers can still see the world being left. Seamless travel skips it. */
	static inline FSimpleMulticastDelegate PreLoadMap;

	/** Follows every map load, with play already begun in the new world. */
	static inline FSimpleMulticastDelegate PostLoadMap;
};
