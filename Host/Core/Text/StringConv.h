#pragma once

#include "Text/EngineString.h"

// None of these conversions fails: whatever is not valid Unicode becomes U+FFFD.

FString FromUtf8(std::string_view Text);
FString FromUtf16(std::u16string_view Text);
std::string ToUtf8(std::u16string_view Text);

inline std::string ToUtf8(const FString& Text)
{
	return ToUtf8(Text.View());
}

/** The engine's face of ToUtf8: holds the converted text for as long as it lives. */
class FTCHARToUTF8
{
public:
	FTCHARToUTF8(const TCHAR* Text, int32 Length) : Bytes(ToUtf8(std::u16string_view(Text, Length))) {}

	const ANSICHAR* Get() const { return Bytes.c_str(); }
	int32 Length() const { return static_cast<int32>(Bytes.size()); }

private:
	std::string Bytes;
};
