#pragma once

#include "Math/Color.h"
#include "UObject/Object.h"

#include "NavArea.generated.h"

/** A kind of ground on the navigation mesh. Only a class's default object counts. */
UCLASS(abstract, config = Engine, DefaultToInstanced, Blueprintable)
class AIMODULE_API UNavArea : public UObject
{
	GENERATED_BODY()

public:
	explicit UNavArea(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer)
	{
	}

	uint16 GetAreaFlags() const { return AreaFlags; }

	/** What a unit of distance in the area costs the path finder; finite, and not negative. */
	UPROPERTY(config, EditAnywhere)
	float DefaultCost = 1.f;

	/** The path finder here cannot weigh this, and a mesh warns of any value but 0. */
	UPROPERTY(config, EditAnywhere)
	float FixedAreaEnteringCost = 0.f;

	/** For views of the mesh. */
	FColor DrawColor{150, 110, 200};

	/** One bit for each kind of agent. Meshes here are for the first; without its bit, the area is plain ground. */
	uint32 SupportedAgents = ~0U;

protected:
	/** Copied into every path point that lies in the area. */
	uint16 AreaFlags = 1;
};
