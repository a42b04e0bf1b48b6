#include "Navigation/NavigationMesh.h"

#include "Misc/Log.h"
#include "Navigation/DetourMesh.h"

namespace
{
const UNavArea& GetArea(UClass& Class)
{
	return *Cast<UNavArea>(Class.GetDefaultObject());
}

/** With any other, the search may never end. */
bool HasUsableCost(UClass& Class)
{
	return std::isfinite(GetArea(Class).DefaultCost) && GetArea(Class).DefaultCost >= 0.f;
}

/** The class's area id, given to it here if it has none yet. */
int32 RegisterArea(std::vector<UClass*>& Registered, UClass* Class)
{
	if (!Class || !(GetArea(*Class).SupportedAgents & 1))
	{
		return 0;
	}
	const auto Id = static_cast<int32>(std::ranges::find(Registered, Class) - Registered.begin());
	if (Id == std::ssize(Registered))
	{
		Registered.push_back(Class);
		if (!HasUsableCost(*Class))
		{
			FLog::Warning(
				Class->GetFName(), ": DefaultCost: expected a finite number, 0 or more; paths are found with 1");
		}
		if (GetArea(*Class).FixedAreaEnteringCost != 0.f)
		{
			FLog::Warning(Class->GetFName(), ": FixedAreaEnteringCost: expected 0; paths are found without it");
		}
	}
	return Id;
}
}

bool ANavigationMesh::Build(const TArray<FNavPolygon>& Polygons)
{
	std::vector<UClass*> NewAreaClasses{nullptr};
	std::vector<FDetourMesh::FPolygon> Pieces;
	for (const FNavPolygon& Polygon : Polygons)
	{
		if (Polygon.AreaClass && !Polygon.AreaClass->IsChildOf(UNavArea::StaticClass()))
		{
			FLog::Error("navigation polygon ", Pieces.size(), ": expected a kind of NavArea, not ",
				Polygon.AreaClass->GetFName());
			return false;
		}
		const int32 AreaId = RegisterArea(NewAreaClasses, Polygon.AreaClass);
		const bool bHasCost = AreaId != 0 && HasUsableCost(*Polygon.AreaClass);
		Pieces.push_back({Polygon.Vertices, AreaId, bHasCost ? GetArea(*Polygon.AreaClass).DefaultCost : 1.f});
	}

	std::shared_ptr<FDetourMesh> NewMesh = FDetourMesh::Create(Pieces);
	if (!NewMesh)
	{
		return false;
	}
	Mesh = std::move(NewMesh);
	AreaClasses = std::move(NewAreaClasses);
	return true;
}

FNavPathSharedPtr ANavigationMesh::FindPath(const FVector& Start, const FVector& End) const
{
	if (!Mesh)
	{
		return nullptr;
	}
	TArray<FNavPathPoint> Points;
	for (const FDetourMesh::FPoint& Point : Mesh->FindPath(Start, End))
	{
		UClass* AreaClass = AreaClasses[Point.AreaId];
		FNavMeshNodeFlags Flags;
		Flags.PathFlags = Point.PathFlags;
		Flags.Area = Point.AreaId;
		Flags.AreaFlags = AreaClass ? GetArea(*AreaClass).GetAreaFlags() : 0;
		Points.Add({Point.Location, Flags.Pack()});
	}
	return Points.Num() > 0 ? MakeShareable(new FNavigationPath(std::move(Points))) : FNavPathSharedPtr();
}
