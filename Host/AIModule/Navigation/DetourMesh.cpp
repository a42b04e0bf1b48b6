#include "Navigation/DetourMesh.h"

#include "Misc/Log.h"

#include <DetourNavMeshBuilder.h>

#include <array>
#include <map>

namespace
{
using FDetourVector = std::array<float, 3>;
using FGridVertex = std::array<uint16, 3>;
using FPolygon = FDetourMesh::FPolygon;

constexpr int32 MaxCorners = DT_VERTS_PER_POLYGON;
constexpr uint16 NoIndex = 0xFFFF;

/** Keeps the vertices within Detour's 16-bit indices. */
constexpr size_t MaxPolygons = 10'000;

/** How far above or below the mesh a location still counts as on it. */
constexpr float HeightTolerance = 100.f;

/** Y is up in Detour. */
FDetourVector ToDetour(const FVector& Vector)
{
	return {Vector.X, Vector.Z, Vector.Y};
}

FVector FromDetour(const float* Vector)
{
	return {Vector[0], Vector[2], Vector[1]};
}

/** Detour takes its vertices as 16-bit steps on a grid. */
struct FGrid
{
	FDetourVector Min{FLT_MAX, FLT_MAX, FLT_MAX};
	FDetourVector Max{-FLT_MAX, -FLT_MAX, -FLT_MAX};

	/** A power of two, so that round coordinates stay exact. */
	float CellSize = 1.f / 16.f;

	void Include(const FDetourVector& Point)
	{
		for (size_t Axis = 0; Axis < 3; ++Axis)
		{
			Min[Axis] = std::min(Min[Axis], Point[Axis]);
			Max[Axis] = std::max(Max[Axis], Point[Axis]);
			while ((Max[Axis] - Min[Axis]) / CellSize > 65'000.f)
			{
				CellSize *= 2.f;
			}
		}
	}

	FGridVertex Snap(const FDetourVector& Point) const
	{
		const auto Step = [&](size_t Axis) {
			return static_cast<uint16>(FMath::RoundToInt((Point[Axis] - Min[Axis]) / CellSize));
		};
		return {Step(0), Step(1), Step(2)};
	}
};

/** As seen from above: 1 for a convex polygon that runs anticlockwise, -1 for clockwise, and 0 for any other shape. */
int32 GetConvexWinding(const TArray<FVector>& Vertices)
{
	bool bAnyLeft = false;
	bool bAnyRight = false;
	for (int32 Index = 0; Index < Vertices.Num(); ++Index)
	{
		const FVector Edge = Vertices[(Index + 1) % Vertices.Num()] - Vertices[Index];
		for (const FVector& Vertex : Vertices)
		{
			// A corner that lies in a straight edge is allowed, so rounding must not count as a side.
			const FVector Offset = Vertex - Vertices[Index];
			const float Side = Edge.X * Offset.Y - Edge.Y * Offset.X;
			const float Rounding = 1.e-5f * Edge.Size() * Offset.Size();
			bAnyLeft = bAnyLeft || Side > Rounding;
			bAnyRight = bAnyRight || Side < -Rounding;
		}
	}
	return bAnyLeft - bAnyRight;
}

/** What is wrong with a polygon, or null. */
const char* FindFault(const FPolygon& Polygon)
{
	if (Polygon.Vertices.Num() < 3 || Polygon.Vertices.Num() > MaxCorners)
	{
		return "expected 3 to 6 vertices";
	}
	if (std::ranges::any_of(Polygon.Vertices, &FVector::ContainsNaN) || GetConvexWinding(Polygon.Vertices) == 0)
	{
		return "expected a convex shape with finite vertices";
	}
	return Polygon.AreaId < DT_MAX_AREAS ? nullptr : "expected at most 63 area classes in a mesh";
}

/** Rounding at an area's edge gives segments of next to no length, on which a character must not take off. */
void DropSlivers(std::vector<FDetourMesh::FPoint>& Points, float MinLength)
{
	for (size_t Index = 0; Index + 1 < Points.size() && Points.size() > 2;)
	{
		if ((Points[Index + 1].Location - Points[Index].Location).Size() >= MinLength)
		{
			++Index;
		}
		else if (Index == 0)
		{
			Points[0].AreaId = Points[1].AreaId;
			Points.erase(Points.begin() + 1);
		}
		else
		{
			Points.erase(Points.begin() + static_cast<std::ptrdiff_t>(Index));
		}
	}
}

/** The polygons in the form that Detour builds its mesh from. */
class FPolyMesh
{
public:
	explicit FPolyMesh(const std::vector<FPolygon>& Polygons)
	{
		for (const FPolygon& Polygon : Polygons)
		{
			std::ranges::for_each(Polygon.Vertices, [this](const FVector& Vertex) { Grid.Include(ToDetour(Vertex)); });
		}
		for (const FPolygon& Polygon : Polygons)
		{
			AddPolygon(Polygon);
		}
	}

	float GetCellSize() const { return Grid.CellSize; }

	bool BuildInto(dtNavMesh& Mesh) const
	{
		// Detour's own flags only say whether a polygon may be entered at all.
		const std::vector<uint16> Flags(Areas.size(), 1);

		dtNavMeshCreateParams Params{};
		Params.verts = Coordinates.data();
		Params.vertCount = static_cast<int32>(VertexIndices.size());
		Params.polys = Links.data();
		Params.polyFlags = Flags.data();
		Params.polyAreas = Areas.data();
		Params.polyCount = static_cast<int32>(Areas.size());
		Params.nvp = MaxCorners;
		std::ranges::copy(Grid.Min, Params.bmin);
		std::ranges::copy(Grid.Max, Params.bmax);
		Params.cs = Params.ch = Grid.CellSize;

		uint8* Data = nullptr;
		int32 Size = 0;
		return dtCreateNavMeshData(&Params, &Data, &Size) && dtStatusSucceed(Mesh.init(Data, Size, DT_TILE_FREE_DATA));
	}

private:
	static constexpr size_t Stride = size_t{2} * MaxCorners;

	uint16 AddVertex(const FVector& Vertex)
	{
		const auto [Entry, bIsNew] = VertexIndices.try_emplace(Grid.Snap(ToDetour(Vertex)), VertexIndices.size());
		if (bIsNew)
		{
			Coordinates.insert(Coordinates.end(), Entry->first.begin(), Entry->first.end());
		}
		return Entry->second;
	}

	void AddPolygon(const FPolygon& Polygon)
	{
		std::vector<uint16> Corners;
		for (const FVector& Vertex : Polygon.Vertices)
		{
			Corners.push_back(AddVertex(Vertex));
		}

		// Detour tells left from right by the clockwise order of the corners.
		if (GetConvexWinding(Polygon.Vertices) > 0)
		{
			std::ranges::reverse(Corners);
		}

		const size_t First = Links.size();
		Links.resize(First + Stride, NoIndex);
		Areas.push_back(static_cast<uint8>(Polygon.AreaId));
		for (size_t Index = 0; Index < Corners.size(); ++Index)
		{
			Links[First + Index] = Corners[Index];
			JoinEdge(Corners[Index], Corners[(Index + 1) % Corners.size()], First + MaxCorners + Index);
		}
	}

	/** A neighbour runs along the same edge the other way. */
	void JoinEdge(uint16 From, uint16 To, size_t Link)
	{
		if (const auto Opposite = EdgeLinks.find({To, From}); Opposite != EdgeLinks.end())
		{
			Links[Link] = static_cast<uint16>(Opposite->second / Stride);
			Links[Opposite->second] = static_cast<uint16>(Link / Stride);
		}
		EdgeLinks[{From, To}] = Link;
	}

	FGrid Grid;
	std::map<FGridVertex, uint16> VertexIndices;
	std::vector<uint16> Coordinates;

	/** For each polygon, its corners and then the neighbour behind each edge. */
	std::vector<uint16> Links;
	std::map<std::pair<uint16, uint16>, size_t> EdgeLinks;
	std::vector<uint8> Areas;
};
}

std::unique_ptr<FDetourMesh> FDetourMesh::Create(const std::vector<FPolygon>& Polygons)
{
	if (Polygons.empty() || Polygons.size() > MaxPolygons)
	{
		FLog::Error("navigation mesh: expected 1 to ", MaxPolygons, " polygons, not ", Polygons.size());
		return nullptr;
	}
	auto Result = std::make_unique<FDetourMesh>();
	for (const FPolygon& Polygon : Polygons)
	{
		if (const char* Fault = FindFault(Polygon))
		{
			FLog::Error("navigation polygon ", &Polygon - Polygons.data(), ": ", Fault);
			return nullptr;
		}
		Result->Filter.setAreaCost(Polygon.AreaId, Polygon.AreaCost);
	}

	const FPolyMesh PolyMesh(Polygons);
	Result->PolygonCount = static_cast<int32>(Polygons.size());
	Result->Tolerance = 1.f + PolyMesh.GetCellSize();

	// A search needs at most one node for each polygon; Detour's pool wants a few to size its hash table by.
	const bool bBuilt = PolyMesh.BuildInto(Result->Mesh) &&
		dtStatusSucceed(Result->Query.init(&Result->Mesh, Result->PolygonCount + 64));
	check(bBuilt);
	return Result;
}

std::vector<FDetourMesh::FPoint> FDetourMesh::FindPath(const FVector& Start, const FVector& End) const
{
	const std::optional<FPlace> From = Project(Start);
	const std::optional<FPlace> To = Project(End);
	if (!From || !To)
	{
		return {};
	}

	std::vector<dtPolyRef> Corridor(PolygonCount);
	int32 Length = 0;
	Query.findPath(From->Polygon, To->Polygon, From->Position.data(), To->Position.data(), &Filter, Corridor.data(),
		&Length, PolygonCount);
	if (Length == 0 || Corridor[Length - 1] != To->Polygon)
	{
		return {};
	}

	// Each step from polygon to polygon adds at most a corner and a change of area.
	const int32 MaxPoints = 2 * Length + 2;
	std::vector<float> Positions(size_t{3} * MaxPoints);
	std::vector<uint8> Flags(MaxPoints);
	std::vector<dtPolyRef> Entered(MaxPoints);
	int32 Count = 0;
	Query.findStraightPath(From->Position.data(), To->Position.data(), Corridor.data(), Length, Positions.data(),
		Flags.data(), Entered.data(), &Count, MaxPoints, DT_STRAIGHTPATH_AREA_CROSSINGS);

	std::vector<FPoint> Points;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// The last point enters nothing, and so comes without a polygon.
		uint8 AreaId = 0;
		Mesh.getPolyArea(Entered[Index] ? Entered[Index] : To->Polygon, &AreaId);
		Points.push_back({FromDetour(&Positions[size_t{3} * Index]), Flags[Index], AreaId});
	}
	DropSlivers(Points, Tolerance);
	return Points;
}

std::optional<FDetourMesh::FPlace> FDetourMesh::Project(const FVector& Location) const
{
	const FDetourVector Extent = ToDetour({Tolerance, Tolerance, HeightTolerance});
	FPlace Place;
	Query.findNearestPoly(ToDetour(Location).data(), Extent.data(), &Filter, &Place.Polygon, Place.Position.data());

	// Detour only compares bounding boxes, so the nearest point may still be far away.
	const FVector Miss = FromDetour(Place.Position.data()) - Location;
	const bool bIsOnMesh =
		Place.Polygon && std::hypot(Miss.X, Miss.Y) <= Tolerance && std::abs(Miss.Z) <= HeightTolerance;
	return bIsOnMesh ? std::optional(Place) : std::nullopt;
}
