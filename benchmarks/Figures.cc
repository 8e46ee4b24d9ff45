#include "benchmarks/Figures.h"

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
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

  /// The run's date, how many cores the machine has and how busy they were, and where the files
  /// go, above the table.
  bool ReportContext(const Context& context) override {
    const std::time_t now = std::time(nullptr);
    char date[32];
    std::tm utc{};
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", gmtime_r(&now, &utc));
    const std::vector<double>& load = context.cpu_info.load_avg;
    std::error_code error;
    const std::string files = std::filesystem::temp_directory_path(error).string();
    std::printf("One run of %s, on %d cores, with a load average of %.1f, its files in %s:\n\n",
                date, context.cpu_info.num_cpus, load.empty() ? 0.0 : load.front(),
                error ? "no temporary directory" : files.c_str());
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

/// A side of a paired ratio, which runs as often in each round as makes it long enough: one pause
/// of a busy machine then weighs on a short side no more than on a long one.
class Side {
 public:
  explicit Side(const std::function<double()>& measure) : measure_(measure) {}

  /// Runs once, uncounted, and sets how often to run in a round: until the measurements add up to
  /// `kLeastSecondsOfASide`, unless the calls, with what they prepare outside their measurement,
  /// would take more than `kMostSecondsOfASide`.
  void Prepare() {
    const auto start = std::chrono::steady_clock::now();
    const double measured = measure_();
    const double called =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double wanted = std::ceil(kLeastSecondsOfASide / std::max(measured, 1e-9));
    const double allowed = std::floor(kMostSecondsOfASide / std::max(called, 1e-9));
    runs_ = static_cast<int>(std::clamp(std::min(wanted, allowed), 1.0, double{kMostRuns}));
  }

  /// How often the side runs in a round.
  int runs() const { return runs_; }

  double MeasureOnce() const { return measure_(); }

 private:
  static constexpr double kLeastSecondsOfASide = 0.1;
  static constexpr double kMostSecondsOfASide = 0.25;
  static constexpr int kMostRuns = 100;

  const std::function<double()>& measure_;
  int runs_ = 1;
};

struct Pair {
  double numerator = 0;
  double denominator = 0;
};

/// The mean seconds of each side over one round, in which the runs of each side sit as evenly
/// among those of the other as their numbers allow: the run that comes next is the one whose place
/// in its own side, counted from the middle of each run, is earliest. A side that runs once runs
/// in the middle of the other's runs. Ties go to the top side, or to the bottom one when
/// `bottom_first`.
Pair Round(const Side& top, const Side& bottom, bool bottom_first) {
  double top_seconds = 0, bottom_seconds = 0;
  long top_done = 0, bottom_done = 0;
  while (top_done < top.runs() || bottom_done < bottom.runs()) {
    // The middle of a side's next run, in units of a round over both sides' runs.
    const long top_place = (2 * top_done + 1) * bottom.runs();
    const long bottom_place = (2 * bottom_done + 1) * top.runs();
    const bool top_next = bottom_done == bottom.runs() ||
                          (top_done < top.runs() && (top_place < bottom_place ||
                                                     (top_place == bottom_place && !bottom_first)));
    if (top_next) {
      top_seconds += top.MeasureOnce();
      ++top_done;
    } else {
      bottom_seconds += bottom.MeasureOnce();
      ++bottom_done;
    }
  }
  return {top_seconds / top.runs(), bottom_seconds / bottom.runs()};
}

/// The median of the ratios of the five pairs that the machine disturbed least, or of the third of
/// the pairs where that is fewer. A pair is as disturbed as the more disturbed of its sides, and a
/// side as much as it took longer than the least that it took in any round: measured by the sum of
/// its sides, the pair of a long side and a short one would be judged by the long side alone, and a
/// pause of the short side would pass for an undisturbed pair with a better ratio. One pair alone
/// moves with whatever disturbed it a little; the median of a few moves less, and passes over a
/// pair that a pause made look better. Among three, two pairs that met a side's rarely short times
/// (a peer's walk, say, which runs once a round in a fresh process and spreads by a fifth) make the
/// median, and the figure moves with whether a run had two such rounds; among five, it takes three.
/// A third of many rounds would take in pairs that the machine did disturb, and the more
/// rounds, the more of them: five do not.
double MedianOfLeastDisturbed(std::vector<Pair> pairs) {
  constexpr std::size_t kMostPairsTaken = 5;
  double least_numerator = std::numeric_limits<double>::infinity();
  double least_denominator = std::numeric_limits<double>::infinity();
  for (const Pair& pair : pairs) {
    least_numerator = std::min(least_numerator, pair.numerator);
    least_denominator = std::min(least_denominator, pair.denominator);
  }
  const auto disturbance = [&](const Pair& pair) {
    return std::max(pair.numerator / least_numerator, pair.denominator / least_denominator);
  };
  std::ranges::sort(pairs, {}, disturbance);
  std::vector<double> ratios;
  for (std::size_t i = 0; i < std::min((pairs.size() + 2) / 3, kMostPairsTaken); ++i) {
    ratios.push_back(pairs[i].numerator / pairs[i].denominator);
  }
  std::ranges::sort(ratios);
  const std::size_t middle = ratios.size() / 2;
  return ratios.size() % 2 == 1 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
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

double ThreadSeconds(const std::function<void()>& work) {
  const auto now = [] {
    timespec time{};
    Check(clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time) == 0, "cannot read the thread's clock");
    return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
  };
  malloc_trim(0);
  const double start = now();
  work();
  return now() - start;
}

double BestOf(int runs, const std::function<double()>& measure) {
  double best = std::numeric_limits<double>::infinity();
  for (int i = 0; i < runs; ++i) best = std::min(best, measure());
  return best;
}

double PairedRatio(int rounds, const std::function<double()>& measured,
                   const std::function<double()>& yardstick) {
  return PairedRatio(Rounds{rounds, rounds, 0}, measured, yardstick);
}

double PairedRatio(Rounds rounds, const std::function<double()>& measured,
                   const std::function<double()>& yardstick) {
  Check(rounds.least > 0 && rounds.most >= rounds.least, "a ratio needs a round");
  Side top(measured), bottom(yardstick);
  top.Prepare();
  bottom.Prepare();

  const auto start = std::chrono::steady_clock::now();
  const auto took = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  std::vector<Pair> pairs;
  for (int round = 0; round < rounds.most && (round < rounds.least || took() < rounds.seconds);
       ++round) {
    pairs.push_back(Round(top, bottom, round % 2 == 1));
    Check(pairs.back().denominator > 0, "the yardstick took no time");
  }
  return MedianOfLeastDisturbed(pairs);
}

void Check(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(what);
}

}  // namespace vornkel::bench

int main(int argc, char** argv) {
  using namespace vornkel::bench;
  if (const std::optional<int> measured = MeasurePeakIfAsked()) return *measured;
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
