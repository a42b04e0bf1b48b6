/*
 * Tests a script function that subtracts an actor's last render time from the millisecond part of
 * the wall clock and tells whether the difference exceeds a limit.
 */
#include "Components/PrimitiveComponent.h"
#include "GameFixture.h"
#include "HalvorethFunctionLibrary.h"
#include "HeapWatch.h"

using FunctionLibraryTest = FGameFixture;

TEST_F(FunctionLibraryTest, RenderedRecentlyComparesTheWallClocksMillisecondWithTheLastRenderTime)
{
	Boot();
	AActor* Unseen = World().SpawnActor<AActor>();
	NewObject<UPrimitiveComponent>(Unseen)->LastRenderTime = 5.f; // Never registered, so it does not count.

	// Of this actor's two primitives, the second is the later to be rendered: at 10 seconds.
	AActor* Seen = World().SpawnActor<APawn>();
	UPrimitiveComponent* Second = NewObject<UPrimitiveComponent>(Seen);
	Second->RegisterComponent();
	// The first primitive is hidden after 5 seconds and the second after 10. The further second
	// that follows must not move the actor's time on.
	for (UPrimitiveComponent* Primitive : {Seen->FindComponentByClass<UPrimitiveComponent>(), Second})
	{
		RunFrames(20, 0.25);
		Primitive->bVisible = false;
	}
	RunFrames(4, 0.25);

	// An unseen actor counts as rendered at -1000: 0 + 1000 exceeds 999.5 but not 1000, as
	// equality is not enough. For the seen one, 11 - 10 = 1 exceeds 0.5. NaN and a null actor give
	// false.
	const struct
	{
		AActor* Actor;
		int32 Millisecond;
		float MinRecentTime;
		bool bResult;
	} Cases[] = {{Unseen, 0, 999.5f, true}, {Unseen, 0, 1000.f, false}, {Unseen, 999, 1998.5f, true},
		{Unseen, 999, 1999.f, false}, {Seen, 10, 0.5f, false}, {Seen, 11, 0.5f, true}, {Seen, 0, -10.5f, true},
		{Seen, 500, NAN, false}, {nullptr, 500, -1.e9f, false}};
	for (const auto& Case : Cases)
	{
		Clock.SetWallClock(1'700'000'123'000 + Case.Millisecond);
		FScriptCall Call(TEXT("HalvorethFunctionLibrary"), "RenderedRecently");
		EXPECT_EQ(Ask(Call.With("Actor", Case.Actor).With("MinRecentTime", Case.MinRecentTime)), Case.bResult)
			<< "case " << &Case - Cases;
	}
	// Called directly, so that only the function's own allocations are counted.
	EXPECT_EQ(CountAllocations([&] { UHalvorethFunctionLibrary::RenderedRecently(Seen, 0.f); }), 0);
}
