#pragma once

#include <functional>
#include <optional>
#include <string>

// Every benchmark gives one figure: a ratio or a count taken in one run, so that it means the same
// on any machine.

namespace vornkel::bench {

struct Target {
  static Target AtMost(double limit) { return {limit, true}; }
  static Target AtLeast(double limit) { return {limit, false}; }

  bool IsMetBy(double figure) const { return is_upper ? figure <= limit : figure >= limit; }

  double limit;
  bool is_upper;
};

/// Registers a benchmark. `measure` throws when its workload does not do what it should.
void AddFigure(const std::string& name, Target target, std::function<double()> measure);

/// The seconds that `work` takes. Free memory goes back to the system first, so that every
/// measurement pays for the pages that it touches, whatever ran before it.
double Seconds(const std::function<void()>& work);

/// As `Seconds`, but the processor time of this thread, with what the system does for it: for work
/// done in this thread alone that waits for no disk and no other process. On a busy machine a
/// thread also waits for a core, and the clock on the wall would count that wait as the work's.
/// Both sides of a ratio must be timed alike.
double ThreadSeconds(const std::function<void()>& work);

/// The least of a few measurements, which is the one that the machine disturbed least.
double BestOf(int runs, const std::function<double()>& measure);

/// The ratio of the seconds that `measured` answers to those that `yardstick` answers, both taken
/// in each of `rounds` rounds. A first round, not counted, leaves each side the heap that the other
/// leaves, and finds how often a short side must run in a round to be long enough; its runs are
/// then spread among those of the other side, so that both sides of a round meet the machine as it
/// was over the same stretch of time, and averaged. The side that runs more often starts and ends
/// each round; where both run as often, which of them goes first alternates from round to round.
/// The figure is the median of the ratios of the few pairs that the machine disturbed least: a
/// ratio is always that of the two sides of one round, never the best of one side beside the best
/// of the other. The more rounds, the likelier it is that a few of them met a quiet machine.
double PairedRatio(int rounds, const std::function<double()>& measured,
                   const std::function<double()>& yardstick);

/// How many rounds a paired ratio takes: `least`, and then more while all its rounds so far took
/// less than `seconds` on the wall, up to `most`. Sides that take seconds get a few rounds; cheap
/// ones many, and so more chances to meet a quiet machine, for little more time.
struct Rounds {
  int least;
  int most;
  double seconds;
};

/// As above, with as many rounds as `rounds` gives. Whether another round runs depends on the time
/// that the rounds took, never on what they measured.
double PairedRatio(Rounds rounds, const std::function<double()>& measured,
                   const std::function<double()>& yardstick);

/// Throws unless `condition` holds; a benchmark that skipped its work must not look fast.
void Check(bool condition, const char* what);

void AddImportedTreeFigures();
/// In a process that the figure of the imported tree's peak started to measure in, measures it,
/// prints it and answers the exit code; in any other, nothing.
std::optional<int> MeasurePeakIfAsked();
void AddMemoryFigures();
void AddPoolFigures();
void AddScalingFigures();
void AddSceneRecordFigures();
void AddTreeWalkFigures();

}  // namespace vornkel::bench
