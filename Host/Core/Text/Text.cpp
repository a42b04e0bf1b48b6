#include "Text/Text.h"

#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

FText FText::FromString(FString String)
{
	FText Text;
	Text.DisplayString = std::move(String);
	return Text;
}

FText FText::FindLocalized(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* Source)
{
	FString Culture;
	FString Translation;
	if (GConfig->GetString(TEXT("Internationalization"), TEXT("Culture"), Culture, GEngineIni))
	{
		const FString Filename = FPaths::GameContentDir() + TEXT("Localization/") + Culture + TEXT(".ini");
		GConfig->GetString(Namespace, Key, Translation, Filename);
	}
	return FromString(Translation.IsEmpty() ? Source : Translation);
}
