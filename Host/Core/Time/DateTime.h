#pragma once

#include "CoreTypes.h"

/** A date and time of day. */
class FDateTime
{
public:
	/** The wall clock in local time, to the millisecond. */
	static FDateTime Now();

	/** The millisecond within the second, from 0 to 999. */
	int32 GetMillisecond() const { return static_cast<int32>(Ticks / TicksPerMillisecond % 1000); }

private:
	static constexpr int64 TicksPerMillisecond = 10'000;

	/** Steps of 100 nanoseconds since the start of the year 1. */
	int64 Ticks = 0;
};
