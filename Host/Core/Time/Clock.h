#pragma once

#include "CoreTypes.h"

/** The source of all time in the program. Both readings may be taken on any thread. */
class IClock
{
public:
	virtual ~IClock() = default;

	/** The wall clock: milliseconds since 1970-01-01 00:00:00 UTC. It may jump either way. */
	virtual int64 UnixMilliseconds() const = 0;

	/** The frame clock: seconds since an arbitrary moment. It never goes back. */
	virtual double Seconds() const = 0;

	/** Returns once the frame clock has reached the given reading. */
	virtual void SleepUntil(double Deadline) = 0;

	static IClock& Get();

	/** Null restores the system's clock. Call it while no other thread runs. */
	static void Install(IClock* Clock);
};
