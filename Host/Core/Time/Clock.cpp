#include "Time/Clock.h"

#include <chrono>
#include <thread>

namespace
{
class FSystemClock final : public IClock
{
public:
	int64 UnixMilliseconds() const override
	{
		const auto SinceEpoch = std::chrono::system_clock::now().time_since_epoch();
		return std::chrono::floor<std::chrono::milliseconds>(SinceEpoch).count();
	}

	double Seconds() const override
	{
		return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
	}

	void SleepUntil(double Deadline) override
	{
		std::this_thread::sleep_for(std::chrono::duration<double>(Deadline - Seconds()));
	}
};

constinit FSystemClock GSystemClock;
constinit IClock* GClock = &GSystemClock;
}

IClock& IClock::Get()
{
	return *GClock;
}

void IClock::Install(IClock* Clock)
{
	GClock = Clock ? Clock : &GSystemClock;
}
