/*
 * Builds small meshes by hand and compares the points of the paths on them with routes worked out
 * beforehand. The fixture boots the engine and spawns the mesh in its constructor, so a test can
 * call Build at once. FindRoute reduces a path to its locations, and gives an empty list when
 * there is no path.
 */
#include "Components/SplineComponent.h"
#include "GameFixture.h"
#include "NavigationContent.h"
#include "TestGround.h"

class NavigationMeshTest : public FGameFixture
{
protected:
	NavigationMeshTest()
	{
		Boot();
		Mesh = World().SpawnActor<ANavigationMesh>();
	}

	std::vector<FVector> FindRoute(const FVector& Start, const FVector& End) const
	{
		std::vector<FVector> Route;
		if (const FNavPathSharedPtr Path = Mesh->FindPath(Start, End); Path.IsValid())
		{
			std::ranges::transform(Path->GetPathPoints(), std::back_inserter(Route), &FNavPathPoint::Location);
		}
		return Route;
	}

	ANavigationMesh* Mesh = nullptr;
};

TEST_F(NavigationMeshTest, PathsHugCornersClimbAndStopAtTheMeshsEdge)
{
	// An L whose upper arm is a ramp, given in the other winding, and a triangular island.
	const FNavPolygon Ramp{{{400, 100, 0}, {400, 500, 400}, {500, 500, 400}, {500, 100, 0}}};
	const FNavPolygon Island{{{-500, 0, 0}, {-100, 0, 0}, {-500, 400, 0}}};
	ASSERT_TRUE(Mesh->Build({MakeGround({0, 0}, {400, 100}), MakeGround({400, 0}, {500, 100}), Ramp, Island}));

	const FVector Start(50, 50, 0);
	const FVector Top(450, 450, 350);
	EXPECT_THAT(FindRoute(Start, Top), ElementsAre(Start, FVector(400, 100, 0), IsNear(Top, 0.01f)));
	EXPECT_THAT(FindRoute(Top, Start), ElementsAre(IsNear(Top, 0.01f), FVector(400, 100, 0), Start));
	EXPECT_THAT(FindRoute(Start, Start), ElementsAre(Start, Start));

	// On the island, 10 units off the edge, 500 above the ground, not a number, and far out of
	// range.
	for (const FVector& Goal :
		{FVector(-400, 50, 0), FVector(50, 110, 0), FVector(60, 50, 500), FVector(NAN, 0, 0), FVector(1e30f, 0, 0)})
	{
		EXPECT_THAT(FindRoute(Start, Goal), IsEmpty()) << Goal;
	}
	// The slanted side runs along x + y = -100, and the goal's sum is 200.
	EXPECT_THAT(FindRoute({-400, 50, 0}, {-150, 350, 0}), IsEmpty()) << "inside the island's bounding box only";
}

TEST_F(NavigationMeshTest, PathsGoRoundADearAreaUnlessItIsMeantForOtherAgents)
{
	TArray<FNavPolygon> Ground = MakeGroundWithGap(USwampArea::StaticClass());
	Ground.Add(MakeGround({0, 200}, {400, 400}));
	Ground.Add(MakeGround({400, 200}, {600, 400}));
	Ground.Add(MakeGround({600, 200}, {1000, 400}));
	ASSERT_TRUE(Mesh->Build(Ground));
	// Straight on would cost 600 + 200 * 100 = 20600, while the way round is about 832 long.
	EXPECT_THAT(FindRoute({100, 100, 0}, {900, 100, 0}),
		ElementsAre(FVector(100, 100, 0), FVector(400, 200, 0), FVector(600, 200, 0), FVector(900, 100, 0)));

	GetMutableDefault<USwampArea>()->SupportedAgents = 2;
	GetMutableDefault<UNavArea_Default>()->FixedAreaEnteringCost = 5.f;
	ASSERT_TRUE(Mesh->Build(Ground));
	EXPECT_THAT(FindRoute({100, 100, 0}, {900, 100, 0}), testing::Each(testing::Field(&FVector::Y, 100.f)));
	EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("NavArea_Default: FixedAreaEnteringCost")));
}

TEST_F(NavigationMeshTest, ABadPolygonIsNamedAndTheOldMeshStays)
{
	const FNavPolygon Good = MakeGround({0, 0}, {100, 100});
	ASSERT_TRUE(Mesh->Build({Good}));
	// Polygons are numbered from 0, so the one after Good is 1. The second shape is dented: (2, 2)
	// lies inside the line from (9, 0) to (0, 9).
	const struct
	{
		FNavPolygon Polygon;
		const char* Error;
	} Cases[] = {
		{{{{0, 0, 0}, {9, 0, 0}}}, "polygon 1: expected 3 to 6 vertices"},
		{{{{0, 0, 0}, {9, 0, 0}, {2, 2, 0}, {0, 9, 0}}}, "polygon 1: expected a convex shape"},
		{{{{0, 0, 0}, {9, 0, 0}, {0, 9, INFINITY}}}, "finite vertices"},
		{{Good.Vertices, AActor::StaticClass()}, "polygon 1: expected a kind of NavArea"},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_FALSE(Mesh->Build({Good, Case.Polygon}));
		EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(Case.Error)));
		EXPECT_EQ(FindRoute({10, 10, 0}, {90, 90, 0}).size(), 2U);
	}
}

TEST_F(NavigationMeshTest, ASplineBowsThroughItsPoints)
{
	USplineComponent* Spline = NewObject<USplineComponent>(Mesh);
	Spline->SetSplineWorldPoints({{0, 0, 0}, {100, 0, 80}, {200, 0, 0}});
	// Time 0.25 is halfway along the first of two spans. Tangents of (50, 0, 40) at the start and
	// (100, 0, 0) in the middle give x = 50 + (50 - 100) / 8 = 43.75 and z = 40 + 40 / 8 = 45.
	EXPECT_EQ(Spline->GetWorldLocationAtTime(0.25f), FVector(43.75f, 0, 45));
	EXPECT_EQ(Spline->GetWorldLocationAtTime(0.5f), FVector(100, 0, 80));
	// A time past the end gives the last point.
	EXPECT_EQ(Spline->GetWorldLocationAtTime(7.f), FVector(200, 0, 0));
}
