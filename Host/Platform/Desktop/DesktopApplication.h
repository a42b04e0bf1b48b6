#pragma once

#include "Platform/GenericApplication.h"

/** Opens a real window, with the system's cursor, keyboard and game controllers. Null, and why, when it cannot. */
std::unique_ptr<GenericApplication> CreateDesktopApplication(const FString& Title, std::string& OutReason);
