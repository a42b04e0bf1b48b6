#include "Text/EngineString.h"

#include "Text/StringConv.h"

#include <algorithm>
#include <ostream>

namespace
{
TCHAR FoldCase(TCHAR Char)
{
	return Char >= u'A' && Char <= u'Z' ? static_cast<TCHAR>(Char - u'A' + u'a') : Char;
}

bool Matches(std::u16string_view A, std::u16string_view B, ESearchCase::Type SearchCase)
{
	if (SearchCase == ESearchCase::CaseSensitive)
	{
		return A == B;
	}
	return std::ranges::equal(A, B, {}, FoldCase, FoldCase);
}

bool Begins(std::u16string_view Text, std::u16string_view Prefix, ESearchCase::Type SearchCase)
{
	return !Prefix.empty() && Matches(Text.substr(0, Prefix.size()), Prefix, SearchCase);
}
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	return Matches(Chars, Other.Chars, SearchCase);
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type SearchCase) const
{
	return Begins(Chars, Prefix.Chars, SearchCase);
}

bool FString::FindChar(TCHAR Char, int32& Index) const
{
	const size_t Found = Chars.find(Char);
	Index = Found == std::u16string::npos ? INDEX_NONE : static_cast<int32>(Found);
	return Index != INDEX_NONE;
}

FString FString::ToLower() const
{
	FString Result = *this;
	std::ranges::transform(Chars, Result.Chars.begin(), FoldCase);
	return Result;
}

bool FString::RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase)
{
	if (!StartsWith(Prefix, SearchCase))
	{
		return false;
	}
	Chars.erase(0, Prefix.Chars.size());
	return true;
}

int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase)
{
	const std::u16string_view Sought = From;
	std::u16string Result;
	int32 Count = 0;
	for (std::u16string_view Rest = Chars; !Rest.empty();)
	{
		if (Begins(Rest, Sought, SearchCase))
		{
			Result += To;
			Rest.remove_prefix(Sought.size());
			++Count;
		}
		else
		{
			Result += Rest.front();
			Rest.remove_prefix(1);
		}
	}
	Chars = std::move(Result);
	return Count;
}

std::ostream& operator<<(std::ostream& Stream, const FString& Text)
{
	return Stream << ToUtf8(Text);
}
