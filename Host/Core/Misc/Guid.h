#pragma once

#include "Text/EngineString.h"

#include <array>

enum class EGuidFormats
{
	/** 32 uppercase hexadecimal digits. */
	Digits
};

/** A globally unique identifier. */
class FGuid
{
public:
	/** 128 bits from the system's random source. */
	static FGuid NewGuid();

	FString ToString(EGuidFormats Format) const;

private:
	std::array<uint32, 4> Words{};
};
