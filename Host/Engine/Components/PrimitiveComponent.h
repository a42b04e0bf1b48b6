#pragma once

#include "Components/SceneComponent.h"

#include "PrimitiveComponent.generated.h"

/** A component that can be seen. */
UCLASS()
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	static constexpr float NeverRendered = -1000.f;

	UPROPERTY(BlueprintReadWrite, Category = "Rendering")
	bool bVisible = true;

	/** The world time, in seconds, of the last frame in which the component was registered and visible. */
	float LastRenderTime = NeverRendered;

protected:
	void OnRegister(UWorld& World) override;
};
