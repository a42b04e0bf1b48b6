#pragma once

#include "Navigation/NavArea.h"

#include "UNavArea_Jump.generated.h"

/** Marks the parts of a navigation mesh that are jumped over. Content knows it as "UNavArea_Jump", with the U. */
UCLASS()
class HALVORETH_API UUNavArea_Jump : public UNavArea
{
	GENERATED_BODY()

public:
	explicit UUNavArea_Jump(const FObjectInitializer& ObjectInitializer);
};
