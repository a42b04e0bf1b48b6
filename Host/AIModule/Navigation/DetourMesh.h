#pragma once

#include "Core.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <optional>

/** Detour's mesh and path finder behind the engine's coordinates. Private to this module. */
class FDetourMesh
{
public:
	struct FPolygon
	{
		TArray<FVector> Vertices;
		int32 AreaId;
		float AreaCost;
	};

	struct FPoint
	{
		FVector Location;
		uint8 PathFlags;
		uint8 AreaId;
	};

	/** Null, having logged why, when the polygons make no mesh. */
	static std::unique_ptr<FDetourMesh> Create(const std::vector<FPolygon>& Polygons);

	/** Empty unless the path goes all the way. */
	std::vector<FPoint> FindPath(const FVector& Start, const FVector& End) const;

private:
	struct FPlace
	{
		dtPolyRef Polygon = 0;
		std::array<float, 3> Position{};
	};

	/** Nothing when the location is off the mesh. */
	std::optional<FPlace> Project(const FVector& Location) const;

	dtNavMesh Mesh;
	dtNavMeshQuery Query;
	dtQueryFilter Filter;
	int32 PolygonCount = 0;

	/** How far beside the mesh a location still counts as on it. */
	float Tolerance = 0.f;
};
