#include "Misc/ConfigCacheIni.h"

#include "Misc/FileHelper.h"
#include "Misc/Log.h"
#include "Misc/Paths.h"
#include "Text/StringConv.h"

#include <SimpleIni.h>

#include <filesystem>

FConfigCacheIni* GConfig = nullptr;
FString GEngineIni;
FString GGameIni;

class FConfigCacheIni::FFile : public CSimpleIniA
{
public:
	explicit FFile(const FString& Filename)
	{
		FString Text;
		std::error_code Ignored;
		const bool bLoaded = FFileHelper::LoadFileToString(Text, *Filename) && LoadData(ToUtf8(Text)) == SI_OK;
		if (!bLoaded && std::filesystem::exists(ToUtf8(Filename), Ignored))
		{
			FLog::Warning(Filename, ": expected a readable ini file; its settings keep their defaults");
		}
	}
};

FConfigCacheIni::FConfigCacheIni()
{
	check(GConfig == nullptr);
	GConfig = this;
	GEngineIni = GetFilename(TEXT("Engine"));
	GGameIni = GetFilename(TEXT("Game"));
}

FConfigCacheIni::~FConfigCacheIni()
{
	GConfig = nullptr;
}

FString FConfigCacheIni::GetFilename(const FString& ConfigName)
{
	return FPaths::GameConfigDir() + TEXT("Default") + ConfigName + TEXT(".ini");
}

bool FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename)
{
	std::unique_ptr<FFile>& File = Files[*Filename];
	if (!File)
	{
		File = std::make_unique<FFile>(Filename);
	}

	const char* Found = File->GetValue(ToUtf8(FString(Section)).c_str(), ToUtf8(FString(Key)).c_str());
	if (!Found)
	{
		return false;
	}
	const std::string_view Text = Found;
	const bool bQuoted = Text.size() >= 2 && Text.front() == '"' && Text.back() == '"';
	Value = FromUtf8(bQuoted ? Text.substr(1, Text.size() - 2) : Text);
	return true;
}
