#pragma once

#include "Navigation/NavArea.h"

#include "NavArea_Default.generated.h"

/** Ordinary ground. */
UCLASS()
class AIMODULE_API UNavArea_Default : public UNavArea
{
	GENERATED_BODY()

public:
	UNavArea_Default() { DrawColor = {74, 112, 78}; }
};
