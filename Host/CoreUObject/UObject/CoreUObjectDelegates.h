#pragma once

#include "Templates/MulticastDelegate.h"
#include "UObject/WeakObjectPtr.h"

struct FCoreUObjectDelegates
{
	/** Sent at the very start of a map load, while the old world is still current. Seamless travel skips it. */
	static inline FSimpleMulticastDelegate PreLoadMap;

	/** Sent once the new map's actors have begun play. */
	static inline FSimpleMulticastDelegate PostLoadMap;
};
