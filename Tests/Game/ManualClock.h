#pragma once

#include "Time/Clock.h"

#include <atomic>
#include <cmath>
#include <functional>

/** The program's clock for as long as it lives. It moves only when told to, or when the game sleeps. */
class FManualClock final : public IClock
{
public:
	FManualClock() { Install(this); }
	~FManualClock() override { Install(nullptr); }

	int64 UnixMilliseconds() const override { return WallOffset + std::llround(Seconds() * 1000.0); }

	double Seconds() const override
	{
		++Readings;
		return SecondsPerReading > 0.0 ? Elapsed += SecondsPerReading : Elapsed.load();
	}

	void SleepUntil(double Deadline) override
	{
		if (OnSleep)
		{
			OnSleep();
		}
		Elapsed = std::max(Deadline, Seconds());
	}

	/** Moves both the frame clock and the wall clock. */
	void Advance(double Duration) { Elapsed = Seconds() + Duration; }

	/** Moves the wall clock alone. */
	void SetWallClock(int64 Milliseconds) { WallOffset += Milliseconds - UnixMilliseconds(); }

	/** A way into loops that the engine runs by itself: called between each two of their frames. */
	std::function<void()> OnSleep;

	/** Shows that another thread has looked at the clock. */
	mutable std::atomic<int64> Readings = 0;

	/** Stands for a slow machine, on which time passes between any two looks at the clock. */
	std::atomic<double> SecondsPerReading = 0.0;

private:
	mutable std::atomic<double> Elapsed = 0.0;
	int64 WallOffset = 1'700'000'000'000;
};
