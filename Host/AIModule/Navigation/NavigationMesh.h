#pragma once

#include "GameFramework/Actor.h"
#include "Navigation/NavArea_Default.h"
#include "Navigation/NavigationPath.h"

#include "NavigationMesh.generated.h"

class FDetourMesh;

/** A piece of a navigation mesh. Two pieces are joined where they have an edge, and both its ends, in common. */
struct FNavPolygon
{
	/** Three to six, convex as seen from above, in either order. */
	TArray<FVector> Vertices;

	/** A kind of UNavArea; null for ground without flags. */
	UClass* AreaClass = UNavArea_Default::StaticClass();
};

/** Where in a world AI characters can go. */
UCLASS()
class AIMODULE_API ANavigationMesh : public AActor
{
	GENERATED_BODY()

public:
	/** Replaces the mesh. With a polygon that will not do, it logs why, keeps the old mesh and returns false. */
	bool Build(const TArray<FNavPolygon>& Polygons);

	/** Has a point at each corner and change of slope or area. Null when an end is off the mesh, or out of reach. */
	FNavPathSharedPtr FindPath(const FVector& Start, const FVector& End) const;

private:
	std::shared_ptr<FDetourMesh> Mesh;

	/** By area id. The id 0 has no class. */
	std::vector<UClass*> AreaClasses;
};
