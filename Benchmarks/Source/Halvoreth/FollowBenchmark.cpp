/*
 * Measures a world tick in which 10 to 10,000 pawns follow one shared path, under AAIController
 * and under AJumpAIController. FindCourse lays the ground and finds the path; Follow spawns the
 * controllers with their pawns, then ticks the world and sends them all back to the start when the
 * path is done.
 */
#include "Navigation/JumpAIController.h"
#include "Navigation/RediduvProxy.h"
#include "Navigation/UNavArea_Jump.h"
#include "TestGame.h"
#include "TestGround.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int32 StripCount = 101;
constexpr float StripWidth = 200.f;
constexpr FVector Start(100.f, 100.f, 0.f);

/** A path over ledges and gaps in turn, on which a segment starts every third of a second. */
FNavPathSharedPtr FindCourse(UWorld& World)
{
	TArray<FNavPolygon> Ground;
	for (int32 Strip = 0; Strip < StripCount; ++Strip)
	{
		const float X = StripWidth * static_cast<float>(Strip);
		// Odd strips are jump areas. As the count is odd, the first and last strips are both plain
		// ground.
		Ground.Add(MakeGround({X, 0.f}, {X + StripWidth, 200.f},
			Strip % 2 ? UUNavArea_Jump::StaticClass() : UNavArea_Default::StaticClass()));
	}
	ANavigationMesh* Mesh = World.SpawnActor<ANavigationMesh>();
	Mesh->Build(Ground);
	// The goal mirrors the start: 200 * 101 - 100 = 20100, the middle of the last strip, which
	// runs from 20000 to 20200.
	return Mesh->FindPath(Start, {StripWidth * StripCount - Start.X, Start.Y, 0.f});
}

/** An iteration is one world tick in which every character is on the move. */
template <typename TController>
void Follow(benchmark::State& State)
{
	FTestGame Game;
	Game.Boot();
	UWorld& World = FTestGame::World();
	const FNavPathSharedPtr Course = FindCourse(World);

	std::vector<AAIController*> Controllers;
	for (int64 Index = 0; Index < State.range(); ++Index)
	{
		Controllers.emplace_back(World.SpawnActor<TController>())->Possess(*World.SpawnActor<ARediduvProxy>());
	}

	for ([[maybe_unused]] auto Iteration : State)
	{
		// The first controller stands for all, since they set out together on the same course.
		if (Controllers[0]->GetPathFollowingComponent()->GetStatus() == EPathFollowingStatus::Idle)
		{
			State.PauseTiming();
			for (AAIController* Controller : Controllers)
			{
				Controller->GetPawn()->SetActorLocation(Start);
				const bool bIsMoving = Controller->GetPathFollowingComponent()->RequestMove(Course);
				check(bIsMoving);
			}
			State.ResumeTiming();
		}
		World.Tick(FTestGame::FrameSeconds);
	}
	// Inverting the rate gives seconds per character and tick: 100 characters over 1000 ticks in
	// 0.5 s make 5 microseconds.
	State.counters["PerCharacter"] = {static_cast<double>(State.range()),
		benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
}

BENCHMARK(Follow<AAIController>)->Name("Follow/Plain")->RangeMultiplier(10)->Range(10, 10'000);
BENCHMARK(Follow<AJumpAIController>)->Name("Follow/Jump")->RangeMultiplier(10)->Range(10, 10'000);
