#pragma once

#include "Text/EngineString.h"

/** Text for the player to read. */
class FText
{
public:
	FText() = default;

	/** Text that needs no translation. */
	static FText FromString(FString String);

	/**
	 * The translation in Content/Localization/<culture>.ini, whose sections are the namespaces, or else Source. The
	 * culture is the key Culture in the section [Internationalization] of the engine configuration. Game thread only.
	 */
	static FText FindLocalized(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* Source);

	const FString& ToString() const { return DisplayString; }

private:
	FString DisplayString;
};

#define NSLOCTEXT(Namespace, Key, Source) FText::FindLocalized(TEXT(Namespace), TEXT(Key), TEXT(Source))
