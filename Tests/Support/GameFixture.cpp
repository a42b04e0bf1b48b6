/*
 * Captures the log for as long as a test lives, and gives tests a checked script call and a
 * bounded wait.
 */
#include "GameFixture.h"

#include <thread>

FGameFixture::FGameFixture()
{
	FLog::Redirect([this](const std::string& Line) { Log.push_back(Line); });
}

FGameFixture::~FGameFixture()
{
	// Comes before the check, so that lines logged while shutting down count as well.
	Shutdown();
	EXPECT_THAT(Log, IsEmpty());
	FLog::Redirect(nullptr);
}

bool Ask(FScriptCall Call)
{
	EXPECT_TRUE(Call.Invoke());
	return Call.Get<bool>("ReturnValue").value_or(false);
}

bool WaitFor(const std::function<bool()>& Condition)
{
	const auto GiveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(30);
	while (!Condition())
	{
		if (std::chrono::steady_clock::now() > GiveUpAt)
		{
			return false;
		}
		std::this_thread::yield();
	}
	return true;
}
