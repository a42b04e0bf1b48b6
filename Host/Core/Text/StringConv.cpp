#include "Text/StringConv.h"

#include <utf8.h>

#include <algorithm>

namespace
{
constexpr TCHAR ReplacementCharacter = u'\uFFFD';

bool IsLeadSurrogate(TCHAR Char)
{
	return Char >= 0xD800 && Char <= 0xDBFF;
}

bool IsTrailSurrogate(TCHAR Char)
{
	return Char >= 0xDC00 && Char <= 0xDFFF;
}
}

FString FromUtf8(std::string_view Text)
{
	return FString(utf8::utf8to16(utf8::replace_invalid(Text)));
}

FString FromUtf16(std::u16string_view Text)
{
	std::u16string Result(Text);
	for (size_t Index = 0; Index < Result.size(); ++Index)
	{
		if (IsLeadSurrogate(Result[Index]) && IsTrailSurrogate(Result[Index + 1]))
		{
			++Index;
		}
		else if (IsLeadSurrogate(Result[Index]) || IsTrailSurrogate(Result[Index]))
		{
			Result[Index] = ReplacementCharacter;
		}
	}
	return FString(std::move(Result));
}

std::string ToUtf8(std::u16string_view Text)
{
	if (std::ranges::all_of(Text, [](TCHAR Char) { return Char < 0x80; }))
	{
		return std::string(Text.begin(), Text.end());
	}
	return utf8::utf16to8(FromUtf16(Text).View());
}
