#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace
{
struct FComparison
{
	std::string Measured;
	std::string Baseline;

	/** The most that the ratio is meant to be. */
	double Target;
};

const FComparison Comparisons[] = {
	{"Call/Resolved", "Call/Direct", 4.0},
	{"Call/ByName", "Call/Direct", 10.0},
	{"Record/Design", "Record/BareJson", 1.5},
	{"Follow/Jump", "Follow/Plain", 1.1},
	{"Cursor/Tick", "Cursor/HitTest", 3.0},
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
				if (Times[Comparison.Baseline].contains(Size))
				{
					std::fprintf(stderr, "%-14s %7s  %5.2f x %-16s (target: at most %g)\n", Comparison.Measured.c_str(),
						Size.c_str(), Time / Times[Comparison.Baseline][Size], Comparison.Baseline.c_str(),
						Comparison.Target);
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
	return Count > 0 && !Reporter.bHasFailed ? 0 : 1;
}
