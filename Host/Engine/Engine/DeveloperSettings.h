#pragma once

#include "UObject/Object.h"

#include "DeveloperSettings.generated.h"

/** The base of project-settings pages. A page is the editable properties of its class's default object. */
UCLASS(abstract)
class ENGINE_API UDeveloperSettings : public UObject
{
	GENERATED_BODY()
};
