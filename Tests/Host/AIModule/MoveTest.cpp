// Holds moves, tick by tick, against the polygons that the mesh was built from.

#include "GameFixture.h"
#include "NavigationContent.h"
#include "TestGround.h"

#include <numbers>
#include <random>

namespace
{
/** Squares of 100, the first row at y = 0: a dot is ground, J a jump area, and a blank a hole. */
TArray<FNavPolygon> MakeSquares(const std::vector<std::string>& Rows)
{
	TArray<FNavPolygon> Ground;
	for (int32 Y = 0; Y < std::ssize(Rows); ++Y)
	{
		for (int32 X = 0; X < std::ssize(Rows[Y]); ++X)
		{
			if (const FVector2D Min = FVector2D(FIntPoint(X, Y)) * 100.f; Rows[Y][X] != ' ')
			{
				Ground.Add(MakeGround(Min, Min + FVector2D(100.f, 100.f),
					Rows[Y][X] == 'J' ? UUNavArea_Jump::StaticClass() : UNavArea_Default::StaticClass()));
			}
		}
	}
	return Ground;
}

/** Whether the point is on a flat, anticlockwise polygon, give or take the tolerance at borders. */
bool IsOn(const FNavPolygon& Polygon, const FVector& Point)
{
	const TArray<FVector>& Corners = Polygon.Vertices;
	for (int32 Index = 0; Index < Corners.Num(); ++Index)
	{
		const FVector Edge = Corners[(Index + 1) % Corners.Num()] - Corners[Index];
		const FVector Offset = Point - Corners[Index];
		// The cross product is the edge's length times the point's distance to its left, so up to
		// 1.5 units outside is allowed. For the edge (100, 0), an offset of (50, -1) gives -100,
		// which passes against -150; (50, -2) gives -200 and fails.
		if (Edge.X * Offset.Y - Edge.Y * Offset.X < -1.5f * std::hypot(Edge.X, Edge.Y))
		{
			return false;
		}
	}
	const FVector U = Corners[1] - Corners[0];
	const FVector V = Corners[2] - Corners[0];
	const FVector W = Point - Corners[0];
	// Solves W = s * U + t * V seen from above, and applies s and t to the heights. U = (500, 0,
	// -200), V = (500, 200, -200) and W = (50, 100, -20) give s = -0.4 and t = 0.5, so the height
	// is 80 - 100 = -20. The first three corners must not be in one line, or the divisor is 0.
	const float Height = ((W.X * V.Y - W.Y * V.X) * U.Z + (U.X * W.Y - U.Y * W.X) * V.Z) / (U.X * V.Y - U.Y * V.X);
	return std::abs(W.Z - Height) < 3.f;
}

/** Whether the path, seen from above, goes back the way it came. */
bool DoublesBack(const FNavigationPath& Path)
{
	FVector2D Heading;
	const TArray<FNavPathPoint>& Points = Path.GetPathPoints();
	for (int32 Index = 1; Index < Points.Num(); ++Index)
	{
		const FVector Step = Points[Index].Location - Points[Index - 1].Location;
		if (const FVector2D Flat(Step.X, Step.Y); Flat.Size() > 2.f)
		{
			// Opposite unit vectors add up to 0, while a right angle gives 1.41.
			if ((Heading + Flat.GetSafeNormal()).Size() < 0.01f)
			{
				return true;
			}
			Heading = Flat.GetSafeNormal();
		}
	}
	return false;
}

/** Makes meshes on a grid of 6 by 6 cells, and picks places on them. */
class FRandomGround
{
public:
	// The limit must be above 0. Each call uses up a number, so adding or removing one changes the
	// meshes and places that follow.
	int32 Below(int32 Limit) { return static_cast<int32>(Engine() % Limit); }

	TArray<FNavPolygon> MakeMesh()
	{
		const bool bIsOdd = Below(2);
		const float Size = bIsOdd ? Between(60.f, 240.f) : 100.f;
		const float Angle = bIsOdd && Below(2) ? Between(0.f, 2.f * std::numbers::pi_v<float>) : 0.f;
		const FVector Origin = bIsOdd ? FVector(Between(-5e4f, 5e4f), Between(-5e4f, 5e4f), 33.3f) : FVector();
		const FVector Across = FVector(std::cos(Angle), std::sin(Angle), 0.f) * Size;
		// Across after a quarter turn anticlockwise, which keeps the cells' corners anticlockwise,
		// as IsOn needs.
		const FVector Along(-Across.Y, Across.X, 0.f);

		// A height for each column plus one for each row keeps every cell flat.
		const float Relief = Below(2) ? 0.8f * Size : 0.f;
		// With columns at 10 and 30 and rows at 5 and 25, the corners are at 15, 35, 55 and 35,
		// and both diagonals have their middle at 35.
		FVector Columns[Side + 1];
		FVector Rows[Side + 1];
		for (int32 Line = 0; Line <= Side; ++Line)
		{
			Columns[Line] = Origin + Across * static_cast<float>(Line) + FVector(0.f, 0.f, Between(0.f, Relief));
			Rows[Line] = Along * static_cast<float>(Line) + FVector(0.f, 0.f, Between(0.f, Relief));
		}

		TArray<FNavPolygon> Ground;
		const int32 TriangleShare = Below(3);
		for (int32 Cell = 0; Cell < Side * Side; ++Cell)
		{
			const int32 X = Cell % Side;
			const int32 Y = Cell / Side;
			FVector Corners[] = {
				Columns[X] + Rows[Y], Columns[X + 1] + Rows[Y], Columns[X + 1] + Rows[Y + 1], Columns[X] + Rows[Y + 1]};
			std::rotate(Corners, Corners + Below(4), std::end(Corners));
			const auto& [A, B, C, D] = Corners;
			// A share of 0 splits no cell, 1 about half of them, and 2 every one.
			if (Below(2) < TriangleShare)
			{
				AddUnlessHole(Ground, {A, B, C});
				AddUnlessHole(Ground, {A, C, D});
			}
			else
			{
				AddUnlessHole(Ground, {A, B, C, D});
			}
		}
		return Ground;
	}

	/** A vertex, the middle of an edge, any point of an edge, or one inside. */
	FVector PickPlace(const FNavPolygon& Polygon)
	{
		const int32 First = Below(Polygon.Vertices.Num());
		const auto Corner = [&](int32 Step) { return Polygon.Vertices[(First + Step) % Polygon.Vertices.Num()]; };
		const int32 Kind = Below(4);
		// One share for each kind. Kind 3 then goes on from the edge towards the next corner,
		// which stays inside a convex polygon.
		const float Shares[] = {0.f, 0.5f, Between(0.f, 1.f), Between(0.f, 1.f)};
		const FVector OnEdge = FMath::Lerp(Corner(0), Corner(1), Shares[Kind]);
		return FMath::Lerp(OnEdge, Corner(2), Kind == 3 ? Between(0.f, 1.f) : 0.f);
	}

private:
	static constexpr int32 Side = 6;

	float Between(float Low, float High)
	{
		return FMath::Lerp(Low, High, static_cast<float>(Below(1 << 20)) / 0x1p20f);
	}

	void AddUnlessHole(TArray<FNavPolygon>& Ground, const TArray<FVector>& Vertices)
	{
		// One in six is a hole, two in six are jump areas, and the other half is ground.
		if (const int32 Kind = Below(6); Kind > 0)
		{
			Ground.Add({Vertices, Kind < 3 ? UUNavArea_Jump::StaticClass() : UNavArea_Default::StaticClass()});
		}
	}

	// The fixed seed repeats the same numbers in every run, so a failure comes back under the same
	// mesh number.
	std::mt19937 Engine{1};
};

/** The polygons that shared edges lead to from the first. */
std::vector<const FNavPolygon*> FindIsland(const TArray<FNavPolygon>& Ground, const FNavPolygon& First)
{
	std::vector<const FNavPolygon*> Island{&First};
	for (size_t Index = 0; Index < Island.size(); ++Index)
	{
		const auto IsShared = [&](const FVector& Vertex) {
			return std::ranges::count(Island[Index]->Vertices, Vertex);
		};
		for (const FNavPolygon& Other : Ground)
		{
			// Two common vertices make an edge, and one is a mere touch of corners. The polygon
			// itself has three or more in common and drops out. Exact comparison works because
			// neighbours from MakeMesh get their corners from the same sums.
			if (std::ranges::count_if(Other.Vertices, IsShared) == 2 && std::ranges::count(Island, &Other) == 0)
			{
				Island.push_back(&Other);
			}
		}
	}
	return Island;
}
}

// Sends one character over one mesh after another. Start has to come first in each test, since the
// pointers are null until then.
class MoveTest : public FGameFixture
{
protected:
	static constexpr int32 Never = -1;

	void Start()
	{
		Boot();
		Mesh = World().SpawnActor<ANavigationMesh>();
		Character = World().SpawnActor<ARediduvProxy>();
		Controller = World().SpawnActor<AJumpAIController>();
		Controller->Possess(*Character);
	}

	/** Returns what went wrong, if anything. The goal is asked for again after every so many frames. */
	std::string Move(const TArray<FNavPolygon>& Ground, const FVector& From, const FVector& Goal, int32 AskEvery)
	{
		Character->SetActorLocation(From);
		for (int32 Frame = 0; Frame < 5000; ++Frame)
		{
			// Never needs its own check, as Frame % -1 is always 0. An interval of 22 asks at
			// frames 0, 22, 44 and so on; an interval of 0 would divide by zero.
			const bool bAsks = Frame == 0 || (AskEvery != Never && Frame % AskEvery == 0);
			if (bAsks && !Controller->MoveToLocation(Goal))
			{
				return Concat("refused at ", Character->GetActorLocation());
			}
			if (bAsks && DoublesBack(*Mesh->FindPath(Character->GetActorLocation(), Goal)))
			{
				return Concat("sent there and back from ", Character->GetActorLocation());
			}
			World().Tick(FrameSeconds);

			const FVector Location = Character->GetActorLocation();
			const bool bIsFlying = Character->GetCharacterMovement()->MovementMode == MOVE_Flying;
			// One polygon has to match both the place and the mode. At a border either neighbour
			// will do, so the mode may change up to 1.5 units early or late.
			if (std::ranges::none_of(Ground, [&](const FNavPolygon& Polygon) {
					return bIsFlying == (Polygon.AreaClass == UUNavArea_Jump::StaticClass()) && IsOn(Polygon, Location);
				}))
			{
				return Concat(bIsFlying ? "flying at " : "walking at ", Location);
			}
			if (Controller->GetPathFollowingComponent()->GetStatus() == EPathFollowingStatus::Idle)
			{
				// Height is left out, because the check above has already held it to the ground.
				return std::hypot(Location.X - Goal.X, Location.Y - Goal.Y) < 1.5f ? "" : Concat("ended at ", Location);
			}
		}
		return "never arrived";
	}

	ANavigationMesh* Mesh = nullptr;
	ACharacter* Character = nullptr;
	AAIController* Controller = nullptr;
};

TEST_F(MoveTest, ACharacterKeepsToTheGroundAndItsModeAlongEdgesAndOverSlopes)
{
	Start();
	const TArray<FNavPolygon> Valley = {FNavPolygon{{{0, 0, 200}, {500, 0, 0}, {500, 200, 0}, {0, 200, 200}}},
		FNavPolygon{{{500, 0, 0}, {1000, 0, 200}, {1000, 200, 200}, {500, 200, 0}}}};
	const TArray<FNavPolygon> Slope = {FNavPolygon{{{0, 0, 0}, {400, 0, 0}, {400, 400, 200}}},
		FNavPolygon{{{0, 0, 0}, {400, 400, 200}, {0, 400, 200}}}};
	// The cases run along borders between areas, start on a corner that two squares share, and
	// cross slopes. The last goal is 5 above its ground, since the slope's height is y / 2, or 101
	// at y = 202.
	const struct
	{
		TArray<FNavPolygon> Ground;
		FVector From, Goal;
		int32 AskEvery;
	} Cases[] = {
		{MakeSquares({".", "JJJJ."}), {50, 100, 0}, {450, 100, 0}, Never},
		{MakeSquares({"J", "....."}), {50, 100, 0}, {450, 100, 0}, Never},
		{MakeSquares({". J .", "....."}), {50, 50, 0}, {450, 50, 0}, 22},
		{MakeSquares({". ", " ."}), {100, 100, 0}, {50, 50, 0}, Never},
		{MakeSquares({". ", " ."}), {100, 100, 0}, {150, 150, 0}, Never},
		{Valley, {50, 100, 180}, {950, 100, 180}, 45},
		{Slope, {300, 50, 25}, {205, 202, 106}, Never},
	};
	for (const auto& Case : Cases)
	{
		ASSERT_TRUE(Mesh->Build(Case.Ground));
		EXPECT_EQ(Move(Case.Ground, Case.From, Case.Goal, Case.AskEvery), "") << "case " << &Case - Cases;
	}

	// A polygon whose corners are not in one plane is folded along the diagonals from its last corner.
	ASSERT_TRUE(Mesh->Build({FNavPolygon{{{0, 0, 300}, {400, 0, 0}, {400, 400, 300}, {0, 400, 0}}}}));
	// The straight way crosses the fold and dips to 0 at (200, 200). Folded along the other
	// diagonal, the ground there would be at 300.
	const TArray<FNavPolygon> Halves = {
		FNavPolygon{{{0, 0, 300}, {400, 0, 0}, {0, 400, 0}}}, FNavPolygon{{{400, 0, 0}, {400, 400, 300}, {0, 400, 0}}}};
	EXPECT_EQ(Move(Halves, {0, 0, 300}, {400, 400, 300}, 35), "");
}

TEST_F(MoveTest, ACostThatIsNegativeOrNotFiniteGetsAWarningAndTheDefault)
{
	Start();
	for (const float Cost : {-1.f, NAN, INFINITY})
	{
		GetMutableDefault<UUNavArea_Jump>()->DefaultCost = Cost;
		ASSERT_TRUE(Mesh->Build(MakeSquares({".JJ. .", ".JJ."})));
		ASSERT_THAT(TakeLog(), ElementsAre(HasSubstr("UNavArea_Jump: DefaultCost")));
		EXPECT_FALSE(Mesh->FindPath({50, 50, 0}, {550, 50, 0}).IsValid());
		// The start, the two borders of the jump area at x = 100 and 300, and the goal.
		EXPECT_EQ(Mesh->FindPath({50, 50, 0}, {350, 50, 0})->GetPathPoints().Num(), 4);
	}
}

TEST_F(MoveTest, RandomMovesAgreeWithTheGeometry)
{
	Start();
	FRandomGround Random;
	for (int32 MeshNumber = 0; MeshNumber < 500; ++MeshNumber)
	{
		const TArray<FNavPolygon> Ground = Random.MakeMesh();
		ASSERT_TRUE(Mesh->Build(Ground));
		// Both ends are picked on one island, so a path must exist and a refusal is a failure.
		const std::vector<const FNavPolygon*> Island = FindIsland(Ground, Ground[Random.Below(Ground.Num())]);
		const auto Pick = [&] { return Random.PickPlace(*Island[Random.Below(static_cast<int32>(Island.size()))]); };
		for (int32 MoveNumber = 0; MoveNumber < 20; ++MoveNumber)
		{
			const FVector From = Pick();
			const FVector Goal = Pick();
			const int32 AskEvery = Random.Below(3) ? 1 + Random.Below(30) : Never;
			ASSERT_EQ(Move(Ground, From, Goal, AskEvery), "")
				<< "mesh " << MeshNumber << ", from " << From << " to " << Goal << ", asking every " << AskEvery;
		}
	}
}
