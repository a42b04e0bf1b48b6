/*
 * Times one small call, UCounter::Add, by five routes, from a plain C++ call to script calls that
 * find the function and its parameters by name. Each benchmark builds its own FCallSite before the
 * loop, so that booting the game and preparing the call stay out of the timing. Main.cpp finds the
 * results by their registered names.
 */
#include "Counter.h"
#include "Script/ScriptCall.h"
#include "TestGame.h"

#include <benchmark/benchmark.h>

namespace
{
struct FCallSite
{
	FCallSite()
	{
		// Each step needs the one before: the counter the booted game's world, the function the
		// counter's class, and the block the function.
		Game.Boot();
		Counter = NewObject<UCounter>(&FTestGame::World());
		Function = Counter->GetClass()->FindFunctionByName(Name);
		Parms = Function->NewParms();
		// Parameter 0 is Amount. Resolved and ByName pass this same block in every iteration, so
		// neither pays for filling it.
		Function->GetParams()[0]->SetValue(Parms.get(), 1);
	}

	// Declared first, so that it is destroyed last, after the parameter block.
	FTestGame Game;
	FName Name = "Add";
	UCounter* Counter = nullptr;
	const UFunction* Function = nullptr;
	std::shared_ptr<void> Parms;
};

void Direct(benchmark::State& State)
{
	const FCallSite Site;
	for ([[maybe_unused]] auto Iteration : State)
	{
		benchmark::DoNotOptimize(Site.Counter->Add(1));
	}
}

void Resolved(benchmark::State& State)
{
	const FCallSite Site;
	for ([[maybe_unused]] auto Iteration : State)
	{
		Site.Function->Invoke(Site.Counter, Site.Parms.get());
	}
}

void ByName(benchmark::State& State)
{
	const FCallSite Site;
	for ([[maybe_unused]] auto Iteration : State)
	{
		const UFunction* Function = Site.Counter->GetClass()->FindFunctionByName(Site.Name);
		check(Function->HasAnyFunctionFlags(FUNC_BlueprintCallable));
		Function->Invoke(Site.Counter, Site.Parms.get());
	}
}

/** All that a fresh FScriptCall does: a new parameter block too, filled and read by name with the types checked. */
void Checked(benchmark::State& State)
{
	const FCallSite Site;
	const FName Amount = "Amount";
	const FName ReturnValue = "ReturnValue";
	for ([[maybe_unused]] auto Iteration : State)
	{
		FScriptCall Call(Site.Counter, Site.Name);
		Call.With(Amount, 1).Invoke();
		benchmark::DoNotOptimize(Call.Get<int32>(ReturnValue));
	}
}

/** The same with the names as literals, which is how content calls. */
void Literal(benchmark::State& State)
{
	const FCallSite Site;
	for ([[maybe_unused]] auto Iteration : State)
	{
		FScriptCall Call(Site.Counter, "Add");
		Call.With("Amount", 1).Invoke();
		benchmark::DoNotOptimize(Call.Get<int32>("ReturnValue"));
	}
}
}

BENCHMARK(Direct)->Name("Call/Direct");
BENCHMARK(Resolved)->Name("Call/Resolved");
BENCHMARK(ByName)->Name("Call/ByName");
BENCHMARK(Checked)->Name("Call/Checked");
BENCHMARK(Literal)->Name("Call/Literal");
