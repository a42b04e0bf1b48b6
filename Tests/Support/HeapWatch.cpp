/*
 * Replaces the global operator new and delete, so that tests can count allocations and learn when
 * a block is freed. The count and the watch slots belong to one thread: a block freed on another
 * thread does not call back.
 */
#include "HeapWatch.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace
{
struct FWatch
{
	const void* Address = nullptr;
	std::function<void()>* Callback = nullptr;
};

thread_local int GAllocations = 0;
thread_local FWatch GWatches[4];
}

int CountAllocations(TFunctionRef<void()> Work)
{
	const int Before = GAllocations;
	Work();
	return GAllocations - Before;
}

void WatchDeallocation(const void* Address, std::function<void()> Callback)
{
	for (FWatch& Watch : GWatches)
	{
		if (!Watch.Address)
		{
			Watch = {Address, new std::function<void()>(std::move(Callback))};
			return;
		}
	}
	std::abort();
}

void* operator new(std::size_t Size, const std::nothrow_t& /*Tag*/) noexcept
{
	++GAllocations;
	// malloc(0) may return null, which would look like a failure.
	return std::malloc(Size > 0 ? Size : 1);
}

void* operator new(std::size_t Size)
{
	void* Block = operator new(Size, std::nothrow);
	return Block ? Block : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* Block) noexcept
{
	for (FWatch& Watch : GWatches)
	{
		if (Block && Watch.Address == Block)
		{
			// Empties the slot first, because the callback and its own deletion can enter this
			// operator again.
			std::function<void()>* Callback = std::exchange(Watch, {}).Callback;
			(*Callback)();
			delete Callback;
		}
	}
	std::free(Block);
}

void operator delete(void* Block, std::size_t /*Size*/) noexcept
{
	operator delete(Block);
}
