#pragma once

#include "Widgets/SWidget.h"

#include <condition_variable>
#include <mutex>
#include <thread>

/** Draws a widget, at least once and at most 60 times a second, on a thread of its own until it is destroyed. */
class FSlateLoadingThread
{
public:
	/** The widget must outlive this object, and no other thread may use it meanwhile. */
	FSlateLoadingThread(SWidget& Screen, FVector2D WindowSize);
	~FSlateLoadingThread();

private:
	void Run(SWidget& Screen, FVector2D WindowSize);

	/** Returns false, as soon as it can, when the thread is to stop. */
	bool WaitUntil(double Deadline);

	std::mutex Mutex;
	std::condition_variable StopSignal;
	bool bStop = false;
	std::thread Thread;
};
