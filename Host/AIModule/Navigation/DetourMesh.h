#pragma once

#include "Core.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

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

	/** At least two points; none unless the path goes all the way. */
	std::vector<FPoint> FindPath(const FVector& Start, const FVector& End) const;

private:
	struct FPlace
	{
		dtPolyRef Polygon = 0;
		FVector Location;
	};

	/** The places that stand for a location, nearest first: several at a border, and none off the mesh. */
	std::vector<FPlace> Project(const FVector& Location) const;

	/** The polygons to go through; none when there is no way. */
	std::vector<dtPolyRef> FindCorridor(const FPlace& From, const FPlace& To) const;

	/** Where the shortest way through the corridor turns, as seen from above, each with the polygon that it enters. */
	std::vector<FPlace> FindCorners(const std::vector<dtPolyRef>& Corridor, const FPlace& From, const FPlace& To) const;

	/** That way, with a point on every edge that it crosses. */
	std::vector<FPoint> TraceCorridor(
		const std::vector<dtPolyRef>& Corridor, const FPlace& From, const FPlace& To) const;

	dtNavMesh Mesh;
	dtNavMeshQuery Query;
	dtQueryFilter Filter;
	int32 PolygonCount = 0;

	/** How far beside the mesh a location still counts as on it. */
	float Tolerance = 0.f;
};
