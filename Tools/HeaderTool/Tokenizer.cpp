/*
 * Cuts C++ source into tokens in one pass from front to back. The loop in Tokenize measures the
 * piece at the front, stores it unless it is white space or a comment, then drops it from the
 * view. Line and condition depth are carried from piece to piece, so no text is read out of order.
 * Tokens own copies of their text and can outlive the source.
 */
#include "Tokenizer.h"

#include "Declarations.h"

#include <algorithm>
#include <cctype>

namespace
{
constexpr size_t NotFound = std::string_view::npos;

/** Takes in all that a compiler may accept in a name, be it UTF-8 or an escape, so that no name is cut in two. */
bool IsWordCharacter(char Char)
{
	const auto Byte = static_cast<unsigned char>(Char);
	return std::isalnum(Byte) || Byte >= 0x80 || Char == '_' || Char == '$' || Char == '\\';
}

// Each of these gives the length of what the text begins with, or NotFound when that never ends.

size_t LengthThrough(std::string_view Text, std::string_view Closing, size_t From)
{
	const size_t Found = Text.find(Closing, From);
	return Found == NotFound ? NotFound : Found + Closing.size();
}

size_t LengthOfLine(std::string_view Text)
{
	size_t End = Text.find('\n');
	// A backslash before the line break, with or without a carriage return, carries the directive
	// or comment on to the next line.
	while (End != NotFound && (Text.substr(0, End).ends_with('\\') || Text.substr(0, End).ends_with("\\\r")))
	{
		End = Text.find('\n', End + 1);
	}
	return std::min(End, Text.size());
}

size_t LengthOfQuoted(std::string_view Text)
{
	// An escape is skipped as a pair, so the quote in \" does not close the literal.
	for (size_t Index = 1; Index < Text.size(); Index += Text[Index] == '\\' ? 2 : 1)
	{
		if (Text[Index] == Text[0])
		{
			return Index + 1;
		}
	}
	return NotFound;
}

size_t LengthOfRawString(std::string_view Text)
{
	const size_t Open = Text.find('(');
	// For R"x(a)x" the closing text is )x", so a lone quote or bracket inside ends nothing.
	// Without an opening bracket, Open is NotFound and so is the result.
	return LengthThrough(Text, std::string(")").append(Text.substr(2, Open - 2)).append("\""), Open);
}

size_t LengthOfWordOrNumber(std::string_view Text)
{
	// Digit separators keep 1'000 whole, while L'a' splits into L and 'a'.
	const bool bIsNumber = std::isdigit(static_cast<unsigned char>(Text[0]));
	const auto Belongs = [&](char Char) { return IsWordCharacter(Char) || (bIsNumber && Char == '\''); };
	return std::ranges::find_if_not(Text, Belongs) - Text.begin();
}

size_t LengthOfNext(std::string_view Text)
{
	if (Text.starts_with("//") || Text.starts_with('#'))
	{
		return LengthOfLine(Text);
	}
	if (Text.starts_with("/*"))
	{
		return LengthThrough(Text, "*/", 2);
	}
	// Must precede the word test, which would take the R alone.
	if (Text.starts_with("R\""))
	{
		return LengthOfRawString(Text);
	}
	if (Text.starts_with('"') || Text.starts_with('\''))
	{
		return LengthOfQuoted(Text);
	}
	return IsWordCharacter(Text[0]) ? LengthOfWordOrNumber(Text) : 1;
}

FToken::EKind KindOf(std::string_view Text)
{
	if (Text.starts_with('#'))
	{
		return FToken::EKind::Directive;
	}
	const bool bIsWord =
		std::ranges::all_of(Text, IsWordCharacter) && !std::isdigit(static_cast<unsigned char>(Text[0]));
	return bIsWord ? FToken::EKind::Word : FToken::EKind::Other;
}

/** 1 for a directive that opens a condition, -1 for one that closes it, and 0 for any other token. */
int ChangeInConditions(std::string_view Text)
{
	if (!Text.starts_with('#'))
	{
		return 0;
	}
	// Allows for "#  if"; the minimum covers a lone #.
	Text.remove_prefix(std::min(Text.find_first_not_of(" \t", 1), Text.size()));
	return Text.starts_with("if") - Text.starts_with("endif");
}
}

std::vector<FToken> Tokenize(std::string_view Source)
{
	std::vector<FToken> Tokens;
	int Line = 1;
	int OpenConditions = 0;
	while (!Source.empty())
	{
		const size_t Length = LengthOfNext(Source);
		if (Length == NotFound)
		{
			throw FParseError(Line, "this comment or literal never ends");
		}
		const std::string_view Text = Source.substr(0, Length);
		if (!std::isspace(static_cast<unsigned char>(Text[0])) && !Text.starts_with("//") && !Text.starts_with("/*"))
		{
			// Stored before the depth changes, so an outermost #if is not conditional but its
			// #endif is.
			Tokens.push_back({KindOf(Text), std::string(Text), Line, OpenConditions > 0});
			OpenConditions += ChangeInConditions(Text);
		}
		// Counted last, so a token or error carries the line it starts on.
		Line += static_cast<int>(std::ranges::count(Text, '\n'));
		Source.remove_prefix(Length);
	}
	return Tokens;
}
