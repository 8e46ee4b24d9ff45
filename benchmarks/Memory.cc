// Resident memory at the end of a long run, against that after its first tenth.

#include <unistd.h>

#include <fstream>
#include <memory>

#include <VORNKel/PartDocument.h>
#include <VORNKel/ProductStructureDataImporter.h>
#include <VORNKelModeler/Exporters.h>

#include "benchmarks/Figures.h"
#include "benchmarks/Host.h"

namespace vornkel::bench {
namespace {

// The second field of statm counts pages, not bytes; callers only divide one reading by another,
// so the unit cancels out. For a process that is gone, `resident` stays 0 and the check fails.
double ResidentPages(pid_t process) {
  long total = 0, resident = 0;
  std::ifstream("/proc/" + std::to_string(process) + "/statm") >> total >> resident;
  Check(resident > 0, "cannot read a process's memory");
  return static_cast<double>(resident);
}

// The kernel lists here the children that the main thread started, and the first is taken. With
// none the answer is 0, for which `ResidentPages` finds no file and fails.
pid_t OnlyChild() {
  pid_t child = 0;
  std::ifstream("/proc/self/task/" + std::to_string(getpid()) + "/children") >> child;
  return child;
}

/// The tree, every part's data and scene, the assembly's own data, and two exports.
void TranslateWhole(Host& host, const VORNString& path) {
  VORNKelInputProductStructure product;
  const VORNKelPSImportResult import = host.Import(path, product);
  for (const VORNKelRep rep : {VORNKelRep::Mechanical, VORNKelRep::Visualization}) {
    modeler::Builder builder(product, import);
    builder.Initialize();
    const std::unique_ptr<VORNKelOutputProductStructure> output(builder.Finalize(host.policy, rep));
    modeler::ProductStructureExporter().Export(*output, host.PathOf("out.vkel"));
  }
  VORNKelProductStructureDataImporter().Import(product);
}

double GrowthOverTranslations() {
  constexpr int kTranslations = 200;
  Host host;
  double early = 0;
  for (int done = 1; done <= kTranslations; ++done) {
    TranslateWhole(host, VORNKEL_SAMPLE);
    // Read after 20 of the 200 rounds, so what the first rounds allocate and keep belongs to the
    // baseline.
    if (done == kTranslations / 10) early = ResidentPages(getpid());
  }
  // 1,000 pages early and 1,050 now give 100 * (1.05 - 1) = 5, the most that the target admits.
  return 100 * (ResidentPages(getpid()) / early - 1);
}

double GrowthOverJobs() {
  constexpr int kJobs = 2'000;
  Host host;
  VORNKelInputProductStructure product;
  host.Import(host.WritePartFiles(kJobs, ManyFaces(100)), product);
  // A single process leaves `OnlyChild` no choice between children.
  Spool spool(host, product, 1);
  double early = 0;
  spool.ImportAll([&](int done) {
    if (done == kJobs / 10) early = ResidentPages(OnlyChild());
  });
  // `spool` is still in scope here, as the child must be running for its memory to be read.
  return 100 * (ResidentPages(OnlyChild()) / early - 1);
}

}  // namespace

void AddMemoryFigures() {
  AddFigure("200 whole translations in one process: % growth of memory after the first 20",
            Target::AtMost(5), GrowthOverTranslations);
  AddFigure("2,000 jobs in one child: % growth of its memory after the first 200",
            Target::AtMost(5), GrowthOverJobs);
}

}  // namespace vornkel::bench
