#pragma once

#include "Text/EngineString.h"

#include <map>
#include <memory>

/** The ini files read so far. Each is read at its first use; one that does not exist is empty. Game thread only. */
class FConfigCacheIni
{
public:
	/** Becomes GConfig, for the game folder that FPaths gives, until it is destroyed. */
	FConfigCacheIni();
	~FConfigCacheIni();

	/** The file behind a configuration name: Config/DefaultGame.ini for "Game". */
	static FString GetFilename(const FString& ConfigName);

	/** Ignores the case of section and key, and takes quotes off the value. Leaves Value alone when there is none. */
	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename);

private:
	class FFile;

	std::map<std::u16string, std::unique_ptr<FFile>> Files;
};

extern FConfigCacheIni* GConfig;
extern FString GEngineIni;
extern FString GGameIni;
