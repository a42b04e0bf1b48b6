#pragma once

// The test executables have their own operator new and delete, to see what code does with the heap.

#include "Templates/FunctionRef.h"

#include <functional>

/** How many times the work calls operator new on this thread. */
int CountAllocations(TFunctionRef<void()> Work);

/** Calls back once, on this thread, just before the block at the address is given back. */
void WatchDeallocation(const void* Address, std::function<void()> Callback);
