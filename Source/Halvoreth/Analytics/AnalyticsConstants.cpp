/*
 * Looks a setting up in the game configuration at every call and returns it as UTF-8.
 */
#include "Analytics/AnalyticsConstants.h"

#include "Analytics/AnalyticsText.h"
#include "Misc/ConfigCacheIni.h"

static std::string ReadSetting(const TCHAR* Key)
{
	FString Value;
	// Without a configuration Value stays empty, and so does the result.
	if (GConfig)
	{
		GConfig->GetString(TEXT("Analytics"), Key, Value, GGameIni);
	}
	return ToAnalyticsText(Value);
}

std::string AnalyticsConstants::AnalyticsEndpoint()
{
	return ReadSetting(TEXT("AnalyticsEndpoint"));
}

std::string AnalyticsConstants::GameKey()
{
	return ReadSetting(TEXT("GameKey"));
}

std::string AnalyticsConstants::SecretKey()
{
	return ReadSetting(TEXT("SecretKey"));
}
