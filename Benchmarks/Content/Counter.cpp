/*
 * Keeps a running total in unsigned arithmetic, so that it wraps round instead of overflowing.
 */
#include "Counter.h"

int32 UCounter::Add(int32 Amount)
{
	Total += Amount;
	return static_cast<int32>(Total);
}
