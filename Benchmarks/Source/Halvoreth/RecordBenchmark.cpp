/*
 * Compares recording design events through UAnalyticsManager with building such JSON objects in
 * RapidJSON directly, in time and in heap memory. Fill makes a new recorder for each iteration and
 * times only the calls to Record; from a recorder type it needs just that method and a default
 * constructor.
 */
#include "Analytics/AnalyticsManager.h"
#include "TestGame.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace
{
double HeapBytesInUse()
{
	// Large blocks are mapped on their own and counted in hblkhd, not in uordblks, so a big array
	// would be missed without the sum.
	const struct mallinfo2 Heap = mallinfo2();
	return static_cast<double>(Heap.uordblks + Heap.hblkhd);
}

/** Appends the nine members of a full design event with RapidJSON alone. */
class FBareJson
{
public:
	void Record()
	{
		auto& Allocator = Document.GetAllocator();
		// Given an allocator, RapidJSON copies the text instead of pointing to it, so each event
		// pays for its own strings.
		const auto Copy = [&](const std::string& Text) {
			return rapidjson::Value(Text.data(), static_cast<uint32>(Text.size()), Allocator);
		};
		rapidjson::Value Object(rapidjson::kObjectType);
		Object.AddMember("user_id", Copy(UserID), Allocator).AddMember("session_id", Copy(SessionID), Allocator);
		Object.AddMember("build", Copy(Build), Allocator).AddMember("event_id", Copy(EventID), Allocator);
		Object.AddMember("area", Copy(Area), Allocator).AddMember("value", 4.0, Allocator);
		Object.AddMember("x", 1.0, Allocator).AddMember("y", 2.0, Allocator).AddMember("z", 3.0, Allocator);
		Array.PushBack(Object, Allocator);
	}

private:
	const std::string UserID = "cfcd208495";
	const std::string SessionID = "0123456789ABCDEF0123456789ABCDEF";
	const std::string Build = "Qumo-V2";
	const std::string EventID = "Game:PlayerFall";
	const std::string Area = "Zadur";
	rapidjson::Document Document;
	// Declared after Document, whose allocator holds the array's memory, so that it is destroyed
	// first.
	rapidjson::Value Array{rapidjson::kArrayType};
};

class FDesignEvents
{
public:
	~FDesignEvents()
	{
		// The garbage collector owns the manager, so it is marked and collected here. Otherwise it
		// could still fill the heap when the next iteration takes its starting size.
		Manager->MarkPendingKill();
		FObjectSystem::CollectGarbage();
	}

	void Record() { Manager->AddAnalyticEvent(EAnalyticsEvents::PlayerFall, Area, {1.f, 2.f, 3.f}, 4.f); }

private:
	const FString Area = TEXT("Zadur");
	UAnalyticsManager* Manager = NewObject<UAnalyticsManager>(GEngine);
};

/** An iteration fills a new recorder. */
template <typename TRecorder>
void Fill(benchmark::State& State)
{
	FTestGame Game;
	Game.Boot();
	for ([[maybe_unused]] auto Iteration : State)
	{
		// A game's recorder grows into fresh memory; without the trim, the run before would decide how much is fresh.
		State.PauseTiming();
		malloc_trim(0);
		const double BytesBefore = HeapBytesInUse();
		auto Recorder = std::make_unique<TRecorder>();
		State.ResumeTiming();

		for (int64 Event = 0; Event < State.range(); ++Event)
		{
			Recorder->Record();
		}

		State.PauseTiming();
		// Read while the recorder still holds its events, as after the reset they would be gone.
		// Growth of 5,000,000 bytes over 10,000 events gives 500. Each iteration overwrites the
		// value, so the last one is reported.
		State.counters["BytesPerEvent"] = (HeapBytesInUse() - BytesBefore) / static_cast<double>(State.range());
		Recorder.reset();
		State.ResumeTiming();
	}
	State.SetItemsProcessed(State.iterations() * State.range());
}
}

BENCHMARK(Fill<FBareJson>)
	->Name("Record/BareJson")
	->RangeMultiplier(10)
	->Range(10'000, 1'000'000)
	->Unit(benchmark::kMillisecond);
BENCHMARK(Fill<FDesignEvents>)
	->Name("Record/Design")
	->RangeMultiplier(10)
	->Range(10'000, 1'000'000)
	->Unit(benchmark::kMillisecond);
