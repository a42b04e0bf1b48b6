#pragma once

#include <string>

namespace AnalyticsConstants
{
const std::string DesignCategory = "design";
const std::string ErrorCategory = "error";
const std::string BuildTag = "Qumo-V2";

// The service's settings, for a transport; the recorder has none. Each is read when asked for, from the key of its name
// in the section [Analytics] of the game configuration, and is empty without one.

/** The service's scheme and host, followed by "/1/" and the game key. */
std::string AnalyticsEndpoint();

/** 32 lowercase hexadecimal digits. */
std::string GameKey();

/** 40 lowercase hexadecimal digits. */
std::string SecretKey();
}
