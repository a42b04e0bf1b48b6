#pragma once

#include "Text/StringConv.h"

#include <string>

/** Engine text in the form that the recorder keeps: all of it, as UTF-8. */
inline std::string ToAnalyticsText(const FString& Text)
{
	const FTCHARToUTF8 Converted(*Text, Text.Len());
	return std::string(Converted.Get(), Converted.Length());
}
