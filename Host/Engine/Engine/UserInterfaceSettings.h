#pragma once

#include "Engine/DeveloperSettings.h"
#include "Math/IntPoint.h"

#include "UserInterfaceSettings.generated.h"

/** How large the game's widgets are drawn. */
UCLASS(config = Engine, defaultconfig)
class ENGINE_API UUserInterfaceSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	/** Pixels to a Slate unit: the viewport's shorter side over 1080, times ApplicationScale; at least 0.01. */
	float GetDPIScaleBasedOnSize(FIntPoint Size) const
	{
		return FMath::Max(static_cast<float>(FMath::Min(Size.X, Size.Y)) / 1080.f * ApplicationScale, 0.01f);
	}

	UPROPERTY(config, EditAnywhere)
	float ApplicationScale = 1.f;
};
