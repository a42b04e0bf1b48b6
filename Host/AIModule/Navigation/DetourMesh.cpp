#include "Navigation/DetourMesh.h"

#include "Misc/Log.h"

#include <DetourNavMeshBuilder.h>

#include <array>
#include <map>

namespace
{
using FDetourVector = std::array<float, 3>;
using FGridVertex = std::array<uint16, 3>;
using FPoint = FDetourMesh::FPoint;
using FPolygon = FDetourMesh::FPolygon;

constexpr int32 MaxCorners = DT_VERTS_PER_POLYGON;
constexpr uint16 NoIndex = 0xFFFF;

/** Keeps the vertices within Detour's 16-bit indices. */
constexpr size_t MaxPolygons = 10'000;

/** How far above or below the mesh a location still counts as on it. */
constexpr float HeightTolerance = 100.f;

/** How far a path may stray from its exact course, to do without a point or to settle what rounding leaves open. */
constexpr float PathPrecision = 0.05f;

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

FVector Flatten(const FVector& Vector)
{
	return {Vector.X, Vector.Y, 0.f};
}

struct FSegment
{
	FVector From;
	FVector To;

	FVector At(float Share) const { return FMath::Lerp(From, To, FMath::Clamp(Share, 0.f, 1.f)); }
	float DistanceTo(const FVector& Point) const { return (NearestTo(Point) - Point).Size(); }

	FVector NearestTo(const FVector& Point) const
	{
		const FVector Way = To - From;
		const FVector Offset = Point - From;
		return From == To ? From
						  : At((Offset.X * Way.X + Offset.Y * Way.Y + Offset.Z * Way.Z) / FMath::Square(Way.Size()));
	}

	/** As seen from above: positive to the left of the line and negative to its right, in proportion to the distance.
	 */
	float SideOf(const FVector& Point) const
	{
		return (To.X - From.X) * (Point.Y - From.Y) - (To.Y - From.Y) * (Point.X - From.X);
	}
};

/** Where a straight course first meets an edge, as seen from above. However they lie, it is a point of the edge. */
FVector FindCrossing(const FSegment& Course, const FSegment& Edge)
{
	// A course that begins on the edge or runs along it has no one intersection with it.
	const FVector Nearest = Edge.NearestTo(Course.From);
	const float FromSide = Course.SideOf(Edge.From);
	const float ToSide = Course.SideOf(Edge.To);
	const bool bTouches =
		FSegment{Flatten(Course.From), Flatten(Course.To)}.DistanceTo(Flatten(Nearest)) < PathPrecision;
	return bTouches || FromSide == ToSide ? Nearest : Edge.At(FromSide / (FromSide - ToSide));
}

/** A polygon as Detour holds it. */
class FMeshPolygon
{
public:
	FMeshPolygon(const dtNavMesh& Mesh, dtPolyRef Reference)
	{
		Mesh.getTileAndPolyByRefUnsafe(Reference, &Tile, &Poly);
	}

	uint8 GetAreaId() const { return Poly->getArea(); }

	FSegment GetEdgeTo(dtPolyRef Neighbour) const
	{
		const dtLink* Link = &Tile->links[Poly->firstLink];
		while (Link->ref != Neighbour)
		{
			Link = &Tile->links[Link->next];
		}
		return {GetCorner(Link->edge), GetCorner(Link->edge + 1)};
	}

	/** A point of this polygon, moved half a unit towards its middle. */
	FVector MoveInwards(const FVector& Point) const
	{
		FVector Way;
		for (int32 Corner = 0; Corner < Poly->vertCount; ++Corner)
		{
			Way = Way + (GetCorner(Corner) - Point) * (1.f / static_cast<float>(Poly->vertCount));
		}
		return Point + Way * (0.5f / FMath::Max(Way.Size(), 0.5f));
	}

	/** Takes a path that ends on this polygon to another point of it, along its surface. */
	void ExtendPath(std::vector<FPoint>& Points, const FVector& Target) const
	{
		// The surface is a fan of triangles from the first corner, which need not lie in one plane.
		const FSegment Course{Points.back().Location, Target};
		Points.back().AreaId = GetAreaId();
		const auto FirstFold = std::ssize(Points);
		for (int32 Corner = 2; Corner + 1 < Poly->vertCount; ++Corner)
		{
			const FSegment Fold{GetCorner(0), GetCorner(Corner)};
			if (const float Side = Fold.SideOf(Course.From); Side * Fold.SideOf(Target) < 0.f)
			{
				// The corners run clockwise, so from the right the folds are met in reverse.
				Points.insert(Side > 0.f ? Points.end() : Points.begin() + FirstFold,
					{FindCrossing(Course, Fold), 0, GetAreaId()});
			}
		}
		Points.push_back({Target, 0, GetAreaId()});
	}

private:
	FVector GetCorner(int32 Index) const
	{
		return FromDetour(&Tile->verts[size_t{3} * Poly->verts[Index % Poly->vertCount]]);
	}

	const dtMeshTile* Tile = nullptr;
	const dtPoly* Poly = nullptr;
};

/** A path that only grazes an area has a segment of next to no length on it, for which nobody is to take off or land.
 */
void AbsorbSlivers(std::vector<FPoint>& Points, float MinLength)
{
	// Measured from where the area that counts was left, so that slivers in a row cannot add up to a real distance.
	FVector Left = Points.front().Location;
	const auto IsNear = [&](const FPoint& Point) { return (Point.Location - Left).Size() < MinLength; };
	uint8 AreaId = std::prev(std::find_if_not(Points.begin() + 1, Points.end() - 1, IsNear))->AreaId;
	for (size_t Index = 0; Index + 1 < Points.size(); ++Index)
	{
		if (Points[Index].AreaId == AreaId || !IsNear(Points[Index + 1]))
		{
			AreaId = Points[Index].AreaId;
			Left = Points[Index + 1].Location;
		}
		Points[Index].AreaId = AreaId;
	}
}

/** Leaves the two ends, and the points at which the direction, the slope or the area changes. */
std::vector<FPoint> DropNeedlessPoints(const std::vector<FPoint>& Points)
{
	std::vector<FPoint> Kept{Points.front()};
	float Strayed = 0.f;
	for (size_t Index = 1; Index + 1 < Points.size(); ++Index)
	{
		Strayed += FSegment{Kept.back().Location, Points[Index + 1].Location}.DistanceTo(Points[Index].Location);
		if (Strayed > PathPrecision || Points[Index].AreaId != Kept.back().AreaId)
		{
			Kept.push_back(Points[Index]);
			Strayed = 0.f;
		}
	}
	Kept.push_back(Points.back());
	return Kept;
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

std::vector<FPoint> FDetourMesh::FindPath(const FVector& Start, const FVector& End) const
{
	// Polygons can touch without being joined, so of the places at one end only some may lead to the other.
	const std::vector<FPlace> Goals = Project(End);
	for (const FPlace& From : Project(Start))
	{
		for (const FPlace& To : Goals)
		{
			if (const std::vector<dtPolyRef> Corridor = FindCorridor(From, To); !Corridor.empty())
			{
				std::vector<FPoint> Points = TraceCorridor(Corridor, From, To);
				AbsorbSlivers(Points, Tolerance);
				return DropNeedlessPoints(Points);
			}
		}
	}
	return {};
}

std::vector<FDetourMesh::FPlace> FDetourMesh::Project(const FVector& Location) const
{
	const FDetourVector Center = ToDetour(Location);
	const FDetourVector Extent = ToDetour({Tolerance, Tolerance, HeightTolerance});
	std::vector<dtPolyRef> Nearby(PolygonCount);
	int32 Count = 0;
	Query.queryPolygons(Center.data(), Extent.data(), &Filter, Nearby.data(), &Count, PolygonCount);
	Nearby.resize(Count);

	// Detour only compares bounding boxes, so a polygon's nearest point may still be far away.
	std::vector<FPlace> Places;
	for (const dtPolyRef Polygon : Nearby)
	{
		FDetourVector Nearest{};
		Query.closestPointOnPoly(Polygon, Center.data(), Nearest.data(), nullptr);
		const FVector Miss = FromDetour(Nearest.data()) - Location;
		if (Flatten(Miss).Size() <= Tolerance && std::abs(Miss.Z) <= HeightTolerance)
		{
			Places.push_back({Polygon, FromDetour(Nearest.data())});
		}
	}

	// Another storey is no stand-in for the nearest one.
	const auto Distance = [&](const FPlace& Place) { return (Place.Location - Location).Size(); };
	std::ranges::sort(Places, {}, Distance);
	while (!Places.empty() && Distance(Places.back()) > Distance(Places.front()) + Tolerance)
	{
		Places.pop_back();
	}
	return Places;
}

std::vector<dtPolyRef> FDetourMesh::FindCorridor(const FPlace& From, const FPlace& To) const
{
	std::vector<dtPolyRef> Corridor(PolygonCount);
	int32 Length = 0;
	Query.findPath(From.Polygon, To.Polygon, ToDetour(From.Location).data(), ToDetour(To.Location).data(), &Filter,
		Corridor.data(), &Length, PolygonCount);
	Corridor.resize(Length > 0 && Corridor[Length - 1] == To.Polygon ? Length : 0);
	return Corridor;
}

std::vector<FDetourMesh::FPlace> FDetourMesh::FindCorners(
	const std::vector<dtPolyRef>& Corridor, const FPlace& From, const FPlace& To) const
{
	// Rounding can put an end that lies on an edge just beyond it, and Detour would then go round that edge's far end.
	const FDetourVector Start = ToDetour(FMeshPolygon(Mesh, From.Polygon).MoveInwards(From.Location));
	const FDetourVector End = ToDetour(FMeshPolygon(Mesh, To.Polygon).MoveInwards(To.Location));

	// Each step from polygon to polygon adds at most one corner to the two ends.
	const auto Length = static_cast<int32>(Corridor.size());
	const int32 MaxPoints = Length + 2;
	std::vector<float> Positions(size_t{3} * MaxPoints);
	std::vector<dtPolyRef> Entered(MaxPoints);
	int32 Count = 0;
	Query.findStraightPath(Start.data(), End.data(), Corridor.data(), Length, Positions.data(), nullptr, Entered.data(),
		&Count, MaxPoints);

	std::vector<FPlace> Corners;
	for (int32 Index = 1; Index + 1 < Count; ++Index)
	{
		Corners.push_back({Entered[Index], FromDetour(&Positions[size_t{3} * Index])});
	}
	return Corners;
}

std::vector<FPoint> FDetourMesh::TraceCorridor(
	const std::vector<dtPolyRef>& Corridor, const FPlace& From, const FPlace& To) const
{
	// Detour can add the crossings itself, but loses or misplaces them where a path runs along an edge. Here each lies
	// on its edge whatever the rounding, so each segment stays in one polygon, and has that one's area and slope.
	const std::vector<FPlace> Corners = FindCorners(Corridor, From, To);
	auto Corner = Corners.begin();
	std::vector<FPoint> Points{{From.Location, DT_STRAIGHTPATH_START, 0}};
	for (size_t Index = 0; Index + 1 < Corridor.size(); ++Index)
	{
		const FMeshPolygon Polygon(Mesh, Corridor[Index]);
		const FPlace& Aim = Corner == Corners.end() ? To : *Corner;
		if (Corner != Corners.end() && Aim.Polygon == Corridor[Index + 1])
		{
			Polygon.ExtendPath(Points, Aim.Location);
			++Corner;
		}
		else
		{
			const FSegment Course{Points.back().Location, Aim.Location};
			Polygon.ExtendPath(Points, FindCrossing(Course, Polygon.GetEdgeTo(Corridor[Index + 1])));
		}
	}
	FMeshPolygon(Mesh, To.Polygon).ExtendPath(Points, To.Location);
	Points.back().PathFlags = DT_STRAIGHTPATH_END;
	return Points;
}
