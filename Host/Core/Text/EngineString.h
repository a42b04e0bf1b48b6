#pragma once

#include "CoreTypes.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace ESearchCase
{
enum Type
{
	CaseSensitive,

	/** Folds the letters A to Z only. */
	IgnoreCase
};
}

/** UTF-16 text. As in the engine, comparisons ignore case unless told otherwise. */
class FString
{
public:
	FString() = default;
	FString(const TCHAR* Text) : Chars(Text) {}
	FString(int32 Count, const TCHAR* Text) : Chars(Text, Count) {}
	explicit FString(std::u16string Text) : Chars(std::move(Text)) {}

	/** The characters, followed by a zero. */
	const TCHAR* operator*() const { return Chars.c_str(); }
	std::u16string_view View() const { return Chars; }
	int32 Len() const { return static_cast<int32>(Chars.size()); }
	bool IsEmpty() const { return Chars.empty(); }

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	/** An empty prefix starts nothing. */
	bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	/** Index is INDEX_NONE when the character is not found. */
	bool FindChar(TCHAR Char, int32& Index) const;

	FString ToLower() const;

	/** Returns whether the text began with the prefix. */
	bool RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	/** Replaces every occurrence of From, and returns how many there were. */
	int32 ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	friend bool operator==(const FString& A, const FString& B) { return A.Equals(B, ESearchCase::IgnoreCase); }
	friend FString operator+(const FString& A, const FString& B) { return FString(A.Chars + B.Chars); }

private:
	std::u16string Chars;
};

/** Writes the text as UTF-8. */
std::ostream& operator<<(std::ostream& Stream, const FString& Text);
