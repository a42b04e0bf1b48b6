/*
 * Repeats a draw and a wait on a second thread until the destructor sets bStop under the mutex,
 * signals and joins. The stop is looked at after the drawing, so one frame is drawn even if it
 * comes at once.
 */
#include "SlateLoadingThread.h"

#include "Application/SlateApplication.h"
#include "Time/Clock.h"
#include "Time/FrameTimer.h"

#include <pthread.h>

// Thread is the last member, so the mutex, the signal and the flag exist before Run can touch
// them.
FSlateLoadingThread::FSlateLoadingThread(SWidget& Screen, FVector2D WindowSize)
	: Thread(&FSlateLoadingThread::Run, this, std::ref(Screen), WindowSize)
{
}

FSlateLoadingThread::~FSlateLoadingThread()
{
	{
		const std::scoped_lock Lock(Mutex);
		bStop = true;
	}
	StopSignal.notify_one();
	Thread.join();
}

void FSlateLoadingThread::Run(SWidget& Screen, FVector2D WindowSize)
{
	// The system keeps only the first 15 characters of a thread's name, and refuses a longer one.
	pthread_setname_np(pthread_self(), std::string("SlateLoadingThread", 15).c_str());

	FFrameTimer Timer;
	do
	{
		Timer.BeginFrame();
		FSlateApplication::Get().Draw(Screen, WindowSize);
	} while (WaitUntil(Timer.GetNextFrameTime()));
}

bool FSlateLoadingThread::WaitUntil(double Deadline)
{
	std::unique_lock Lock(Mutex);
	while (!bStop && IClock::Get().Seconds() < Deadline)
	{
		// The wait frees the lock, which lets the destructor set bStop, and it may end early, so
		// both conditions are tested again.
		StopSignal.wait_for(Lock, std::chrono::duration<double>(Deadline - IClock::Get().Seconds()));
	}
	return !bStop;
}
