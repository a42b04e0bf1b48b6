#pragma once

#include "Text/EngineString.h"

struct FFileHelper
{
	/**
	 * Reads a whole text file: UTF-16 when it begins with a byte-order mark of either order, otherwise UTF-8 with or
	 * without one. Broken sequences become U+FFFD.
	 *
	 * Returns false when the file cannot be opened, leaving Result alone, or when reading ends in an error, leaving in
	 * Result what was read until then.
	 */
	static bool LoadFileToString(FString& Result, const TCHAR* Filename);
};
