#pragma once

#include "Text/EngineString.h"

/** The game's folders, each a full path that ends in a slash. */
class FPaths
{
public:
	static void SetGameDir(const FString& Folder);

	static FString GameContentDir();
	static FString GameConfigDir();

	/** Resolves a path as Windows does: by its text alone, with both slashes as separators. */
	static FString ConvertRelativePathToFull(const FString& Path);
};
