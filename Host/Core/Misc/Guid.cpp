#include "Misc/Guid.h"

#include "Text/StringConv.h"

#include <unistd.h>

#include <cstdio>

FGuid FGuid::NewGuid()
{
	FGuid Guid;
	const int Status = getentropy(Guid.Words.data(), sizeof(Guid.Words));
	check(Status == 0);
	return Guid;
}

FString FGuid::ToString(EGuidFormats /*Format*/) const
{
	char Digits[33];
	std::snprintf(Digits, sizeof(Digits), "%08X%08X%08X%08X", Words[0], Words[1], Words[2], Words[3]);
	return FromUtf8(Digits);
}
