#include "benchmarks/Figures.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace vornkel::bench {
namespace {

/// Prints a Markdown table.
class TableReporter final : public benchmark::BenchmarkReporter {
 public:
  bool all_met() const { return all_met_; }

  /// The run's date, and how many cores the machine has and how busy they were, above the table.
  bool ReportContext(const Context& context) override {
    const std::time_t now = std::time(nullptr);
    char date[32];
    std::tm utc{};
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", gmtime_r(&now, &utc));
    const std::vector<double>& load = context.cpu_info.load_avg;
    std::printf("One run of %s, on %d cores, with a load average of %.1f:\n\n", date,
                context.cpu_info.num_cpus, load.empty() ? 0.0 : load.front());
    std::printf("| %-72s | Figure | Target |\n|---|--:|--:|\n", "What");
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const char* name = run.run_name.function_name.c_str();
      if (run.error_occurred) {
        std::printf("| %-72s | FAILED | %s |\n", name, run.error_message.c_str());
      } else {
        std::printf("| %-72s | %6.2f | %s |\n", name, run.counters.at("figure").value,
                    run.report_label.c_str());
      }
      std::fflush(stdout);
      all_met_ = all_met_ && !run.error_occurred && run.counters.at("met").value > 0;
    }
  }

 private:
  bool all_met_ = true;
};

void Measure(benchmark::State& state, Target target, const std::function<double()>& measure) {
  double figure = 0;
  try {
    for ([[maybe_unused]] const auto once : state) figure = measure();
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  const bool met = target.IsMetBy(figure);
  char label[64];
  std::snprintf(label, sizeof label, "%s %g%s", target.is_upper ? "≤" : "≥", target.limit,
                met ? "" : " **missed**");
  state.SetLabel(label);
  state.counters["figure"] = figure;
  state.counters["met"] = met;
}

}  // namespace

void AddFigure(const std::string& name, Target target, std::function<double()> measure) {
  benchmark::RegisterBenchmark(name.c_str(), Measure, target, std::move(measure))->Iterations(1);
}

double Seconds(const std::function<void()>& work) {
  malloc_trim(0);
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BestOf(int runs, const std::function<double()>& measure) {
  double best = std::numeric_limits<double>::infinity();
  for (int i = 0; i < runs; ++i) best = std::min(best, measure());
  return best;
}

double PairedRatio(int rounds, const std::function<double()>& measured,
                   const std::function<double()>& yardstick) {
  double least_sum = std::numeric_limits<double>::infinity();
  double ratio = 0;
  for (int round = 0; round < rounds; ++round) {
    double numerator = 0, denominator = 0;
    if (round % 2 == 0) {
      numerator = measured();
      denominator = yardstick();
    } else {
      denominator = yardstick();
      numerator = measured();
    }
    Check(denominator > 0, "the yardstick took no time");
    if (numerator + denominator < least_sum) {
      least_sum = numerator + denominator;
      ratio = numerator / denominator;
    }
  }
  return ratio;
}

void Check(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(what);
}

}  // namespace vornkel::bench

int main(int argc, char** argv) {
  using namespace vornkel::bench;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

  // These come first, while the process is small: growth shows best then, and forking is cheap.
  AddMemoryFigures();
  AddPoolFigures();
  AddSceneRecordFigures();
  AddTreeWalkFigures();
  AddImportedTreeFigures();
  AddScalingFigures();

  TableReporter table;
  const bool ran = benchmark::RunSpecifiedBenchmarks(&table) > 0;
  benchmark::Shutdown();
  return ran && table.all_met() ? EXIT_SUCCESS : EXIT_FAILURE;
}
