#include "Time/DateTime.h"

#include "Time/Clock.h"

#include <ctime>

FDateTime FDateTime::Now()
{
	constexpr int64 SecondsBefore1970 = 62'135'596'800;

	const int64 UnixMilliseconds = IClock::Get().UnixMilliseconds();
	const std::time_t UnixSeconds = UnixMilliseconds / 1000;
	std::tm Local{};
	localtime_r(&UnixSeconds, &Local);

	FDateTime Result;
	Result.Ticks = ((SecondsBefore1970 + Local.tm_gmtoff) * 1000 + UnixMilliseconds) * TicksPerMillisecond;
	return Result;
}
