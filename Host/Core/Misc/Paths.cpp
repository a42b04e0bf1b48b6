#include "Misc/Paths.h"

#include "Text/StringConv.h"

#include <algorithm>
#include <filesystem>

static FString GGameDir;

void FPaths::SetGameDir(const FString& Folder)
{
	GGameDir = ConvertRelativePathToFull(Folder + TEXT("/"));
}

FString FPaths::GameContentDir()
{
	return GGameDir + TEXT("Content/");
}

FString FPaths::GameConfigDir()
{
	return GGameDir + TEXT("Config/");
}

FString FPaths::ConvertRelativePathToFull(const FString& Path)
{
	std::string Text = ToUtf8(Path);
	std::ranges::replace(Text, '\\', '/');

	// Where there is no current directory the result is empty, which names no file.
	std::error_code Ignored;
	return FromUtf8(std::filesystem::absolute(Text, Ignored).lexically_normal().string());
}
