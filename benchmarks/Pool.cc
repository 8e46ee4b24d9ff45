// The pool: what it costs the parent, what it gains on small parts, and its throughput against as
// many independent processes that take their parts from one shared queue and send nothing back.

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "benchmarks/Figures.h"
#include "benchmarks/Host.h"

namespace vornkel::bench {
namespace {

constexpr int kSmallParts = 2'000;
constexpr int kSlowParts = 256;
constexpr double kLeastSecondsForAPart = 0.020;
// A figure needs enough rounds that a few of them met a quiet machine: a round on the small parts
// takes about half a second, one on the slow parts about one and a half. The children wait for
// cores on a busy machine, and how long moves with its load over tens of seconds: a ratio's rounds
// go on for half a minute or more, so that some of them meet a quieter stretch.
constexpr int kRoundsOnSmallParts = 21;
constexpr Rounds kRatioRoundsOnSmallParts{.least = 21, .most = 81, .seconds = 30};
constexpr Rounds kRoundsOnSlowParts{.least = 15, .most = 41, .seconds = 40};

double CpuSecondsOfThisProcess() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// A body whose faces have 400 triangles each.
std::string TessellatedPart(int faces) {
  return R"("bodies": [{"id": "b", "faces": [)" +
         Repeat(faces, R"({"id": "f#", "name": "Face #", "facets": {"points": [)" +
                           Repeat(3 * 220, "12.625") + R"(], "triangles": [)" +
                           Repeat(400, "0, 110, 219") + "]}}") +
         "]}]";
}

void ImportLonePart(Host& host, const VORNString& path) {
  VORNKelInputProductStructure product;
  host.Import(path, product);
  host.ImportPart(product.GetUniqueReference(0));
}

/// The smallest part that takes this machine the time that the figure is about.
std::string SlowEnoughPart(Host& host) {
  for (int faces = 50;; faces += faces / 4) {
    std::string part = TessellatedPart(faces);
    const VORNString path = host.Write("probe.vkel", part);
    const double seconds = BestOf(5, [&] { return Seconds([&] { ImportLonePart(host, path); }); });
    if (seconds >= kLeastSecondsForAPart) return part;
  }
}

/// Every part of the assembly imported here, one after the other.
double SecondsInProcess(Host& host, const VORNString& assembly) {
  VORNKelInputProductStructure product;
  host.Import(assembly, product);
  return Seconds([&] {
    for (int i = 0; i < product.GetUniqueReferencesCount(); ++i) {
      host.ImportPart(product.GetUniqueReference(i));
    }
  });
}

double SecondsThroughChildren(Host& host, const VORNString& assembly, int processes) {
  VORNKelInputProductStructure product;
  host.Import(assembly, product);
  auto spool = std::make_unique<Spool>(host, product, processes);
  return Seconds([&] {
    spool->ImportAll();
    spool.reset();
  });
}

/// The processor time of the parent, for each part that it spools and imports.
double MicrosecondsOfTheParentForEachJob() {
  Host host;
  const VORNString assembly = host.WritePartFiles(kSmallParts, ManyFaces(1));
  const double best = BestOf(kRoundsOnSmallParts, [&] {
    VORNKelInputProductStructure product;
    host.Import(assembly, product);
    auto spool = std::make_unique<Spool>(host, product, 4);
    const double before = CpuSecondsOfThisProcess();
    spool->ImportAll();
    spool.reset();  // The jobs leave their files behind for the parent to remove.
    return CpuSecondsOfThisProcess() - before;
  });
  return 1e6 * best / kSmallParts;
}

double SpeedUpOnSmallParts() {
  Host host;
  const VORNString assembly = host.WritePartFiles(kSmallParts, ManyFaces(1));
  return PairedRatio(
      kRatioRoundsOnSmallParts, [&] { return SecondsInProcess(host, assembly); },
      [&] { return SecondsThroughChildren(host, assembly, 4); });
}

/// Processes forked from this one, which take the parts in turn from one counter that they share.
double SecondsOfIndependentProcesses(Host& host, int processes) {
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Check(shared != MAP_FAILED, "cannot share a counter");
  auto* next_part = new (shared) std::atomic<int>(0);
  static_assert(std::atomic<int>::is_always_lock_free);

  const double seconds = Seconds([&] {
    std::vector<pid_t> workers;
    for (int worker = 0; worker < processes; ++worker) {
      if (workers.emplace_back(fork()) != 0) continue;
      try {
        for (int i; (i = next_part->fetch_add(1)) < kSlowParts;) {
          ImportLonePart(host, host.PathOfPart(i));
        }
      } catch (...) {
        std::_Exit(EXIT_FAILURE);
      }
      std::_Exit(EXIT_SUCCESS);
    }
    for (const pid_t worker : workers) {
      int status = -1;
      Check(worker > 0 && waitpid(worker, &status, 0) == worker && status == 0, "a worker failed");
    }
  });
  munmap(shared, sizeof(std::atomic<int>));
  return seconds;
}

double PercentOfIndependentThroughput(int processes) {
  Host host;
  const VORNString assembly = host.WritePartFiles(kSlowParts, SlowEnoughPart(host));
  return 100 * PairedRatio(
                   kRoundsOnSlowParts,
                   [&] { return SecondsOfIndependentProcesses(host, processes); },
                   [&] { return SecondsThroughChildren(host, assembly, processes); });
}

}  // namespace

void AddPoolFigures() {
  AddFigure("2,000 one-face parts through 4 children: µs of the parent's processor time a part",
            Target::AtMost(25), MicrosecondsOfTheParentForEachJob);
  AddFigure("2,000 one-face parts through 4 children: times as fast as in one process",
            Target::AtLeast(1.5), SpeedUpOnSmallParts);
  AddFigure("256 parts of 20 ms through 8 children: % of the throughput of independent processes",
            Target::AtLeast(95), [] { return PercentOfIndependentThroughput(8); });
}

}  // namespace vornkel::bench
