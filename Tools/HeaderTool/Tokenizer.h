#pragma once

#include <string>
#include <string_view>
#include <vector>

struct FToken
{
	enum class EKind
	{
		/** An identifier or keyword. */
		Word,

		/** A whole preprocessor line. */
		Directive,

		/** A literal, or one character of punctuation. */
		Other
	};

	EKind Kind;
	std::string Text;
	int Line;

	/** Whether it stands between an #if, #ifdef or #ifndef and its #endif. */
	bool bIsConditional;
};

/** Splits C++ source into tokens, leaving out white space and comments. Throws FParseError. */
std::vector<FToken> Tokenize(std::string_view Source);
