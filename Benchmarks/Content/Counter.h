#pragma once

#include "UObject/Object.h"

#include "Counter.generated.h"

/** Has a function so small that calling it is nearly all of its cost. */
UCLASS()
class UCounter : public UObject
{
	GENERATED_BODY()

public:
	/** Defined in another file, so that no caller inlines it. */
	UFUNCTION(BlueprintCallable)
	int32 Add(int32 Amount);

private:
	uint32 Total = 0;
};
