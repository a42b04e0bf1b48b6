#pragma once

#include "Curves/RichCurve.h"
#include "UObject/Object.h"

#include "CurveFloat.generated.h"

/** A curve as an object of its own, for several settings to share. */
UCLASS()
class ENGINE_API UCurveFloat : public UObject
{
	GENERATED_BODY()

public:
	FRichCurve FloatCurve;
};
