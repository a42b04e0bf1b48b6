#include "Windows/RunTime.h"

#include "Time/Clock.h"

#include <chrono>

int64 _time64(int64* Result) // NOLINT(bugprone-reserved-identifier)
{
	const std::chrono::milliseconds Now(IClock::Get().UnixMilliseconds());
	const int64 Seconds = std::chrono::floor<std::chrono::seconds>(Now).count();
	if (Result)
	{
		*Result = Seconds;
	}
	return Seconds;
}
