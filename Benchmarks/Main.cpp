/*
 * Runs the registered benchmarks and, after the usual report, prints how many times as long one
 * takes as another. FRatioReporter hands its calls on to the library's display reporter and
 * gathers CPU times by name and size on the way; Finalize then divides them for the pairs in
 * Comparisons. Targets are only printed: missing one does not change the exit code.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace
{
struct FComparison
{
	std::string Measured;
	std::string Baseline;

	/** The most that the ratio is meant to be, or what it stands for. */
	const char* Remark;
};

// Both names must equal a registered name exactly, without its size. A pair that lacks times on
// either side prints nothing.
const FComparison Comparisons[] = {
	{"Call/Resolved", "Call/Direct", "target: at most 4"},
	{"Call/ByName", "Call/Direct", "target: at most 10"},
	{"Call/Checked", "Call/Direct", "a whole call, its names made beforehand"},
	{"Call/Literal", "Call/Direct", "a whole call with literal names: what content pays"},
	{"Call/Literal", "Call/Checked", "target: at most 2.5"},
	{"Record/Design", "Record/BareJson", "target: at most 1.5"},
	{"Follow/Jump", "Follow/Plain", "target: at most 1.1"},
	{"Cursor/Tick", "Cursor/HitTest", "target: at most 3"},
};

/** Reports as usual, and then adds the ratios, on standard error. Of several repetitions the median counts. */
class FRatioReporter final : public benchmark::BenchmarkReporter
{
public:
	bool ReportContext(const Context& Machine) override { return Display->ReportContext(Machine); }

	void ReportRuns(const std::vector<Run>& Runs) override
	{
		Display->ReportRuns(Runs);
		for (const Run& Result : Runs)
		{
			bHasFailed = bHasFailed || Result.error_occurred;
			if (Result.run_type == Run::RT_Iteration || Result.aggregate_name == "median")
			{
				// The library reports the median after the single repetitions, so it overwrites
				// their times. The time is in the benchmark's own unit, so both sides of a
				// comparison must be registered with the same one.
				Times[Result.run_name.function_name][Result.run_name.args] = Result.GetAdjustedCPUTime();
			}
		}
	}

	void Finalize() override
	{
		Display->Finalize();
		std::fputs("\n", stderr);
		for (const FComparison& Comparison : Comparisons)
		{
			for (const auto& [Size, Time] : Times[Comparison.Measured])
			{
				// A filter on the command line can leave out the baseline. With 30 for Measured
				// and 20 for Baseline at the same size, the line shows 1.50 x.
				if (Times[Comparison.Baseline].contains(Size))
				{
					std::fprintf(stderr, "%-14s %7s  %6.2f x %-16s (%s)\n", Comparison.Measured.c_str(), Size.c_str(),
						Time / Times[Comparison.Baseline][Size], Comparison.Baseline.c_str(), Comparison.Remark);
				}
			}
		}
	}

	bool bHasFailed = false;

private:
	/** Owned by the library. */
	benchmark::BenchmarkReporter* Display = benchmark::CreateDefaultDisplayReporter();

	/** By benchmark, then by size. */
	std::map<std::string, std::map<std::string, double>> Times;
};
}

int main(int ArgumentCount, char** Arguments)
{
	benchmark::Initialize(&ArgumentCount, Arguments);
	if (benchmark::ReportUnrecognizedArguments(ArgumentCount, Arguments))
	{
		return 2;
	}
	FRatioReporter Reporter;
	const size_t Count = benchmark::RunSpecifiedBenchmarks(&Reporter);
	// A filter that matches nothing gives a count of 0 and so fails, as does an error in any run;
	// 2 is kept for bad arguments.
	return Count > 0 && !Reporter.bHasFailed ? 0 : 1;
}
