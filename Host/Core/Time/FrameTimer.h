#pragma once

#include "Time/Clock.h"

#include <algorithm>
#include <utility>

/** Measures the frames of a loop, and holds them to 60 a second. */
class FFrameTimer
{
public:
	/** Returns the seconds since the previous frame began, or since construction. A long stall counts as 0.4. */
	float BeginFrame()
	{
		const double Previous = std::exchange(FrameStart, IClock::Get().Seconds());
		return static_cast<float>(std::min(FrameStart - Previous, LongestFrame));
	}

	double GetNextFrameTime() const { return FrameStart + ShortestFrame; }
	void WaitForNextFrame() const { IClock::Get().SleepUntil(GetNextFrameTime()); }

private:
	static constexpr double ShortestFrame = 1.0 / 60.0;
	static constexpr double LongestFrame = 0.4;

	double FrameStart = IClock::Get().Seconds();
};
