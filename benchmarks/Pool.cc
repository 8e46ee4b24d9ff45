// The pool's throughput, against as many independent processes that send nothing back.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "benchmarks/Figures.h"
#include "benchmarks/Host.h"

namespace vornkel::bench {
namespace {

constexpr int kParts = 256;
constexpr double kLeastSecondsForAPart = 0.020;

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

void ImportIndependently(Host& host, int processes) {
  std::vector<pid_t> workers;
  for (int first = 0; first < processes; ++first) {
    if (workers.emplace_back(fork()) != 0) continue;
    try {
      for (int i = first; i < kParts; i += processes) ImportLonePart(host, host.PathOfPart(i));
    } catch (...) {
      std::_Exit(EXIT_FAILURE);
    }
    std::_Exit(EXIT_SUCCESS);
  }
  for (const pid_t worker : workers) {
    int status = -1;
    Check(worker > 0 && waitpid(worker, &status, 0) == worker && status == 0, "a worker failed");
  }
}

double PercentOfIndependentThroughput(int processes) {
  Host host;
  const VORNString assembly = host.WritePartFiles(kParts, SlowEnoughPart(host));
  const double independent =
      BestOf(3, [&] { return Seconds([&] { ImportIndependently(host, processes); }); });
  const double pooled = BestOf(3, [&] {
    VORNKelInputProductStructure product;
    host.Import(assembly, product);
    Spool spool(host, product, processes);
    return Seconds([&] { spool.ImportAll(); });
  });
  return 100 * independent / pooled;
}

}  // namespace

void AddPoolFigures() {
  for (const int processes : {4, 8}) {
    AddFigure("Pool of " + std::to_string(processes) +
                  " children: % of the throughput of independent processes",
              Target::AtLeast(85), [=] { return PercentOfIndependentThroughput(processes); });
  }
}

}  // namespace vornkel::bench
