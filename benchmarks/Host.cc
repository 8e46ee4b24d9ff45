/*
 * Gives the benchmarks a modeler and a temporary directory, and puts small JSON documents there to
 * be imported. The text builders at the end return only the members of a document; the host's
 * writer wraps them into a whole file and answers its path, which its import function then reads.
 * Parts are imported in this process, or first converted by child processes and then collected one
 * by one. Whatever goes wrong on the way throws, so that no figure is taken from work that was not
 * done.
 */
#include "benchmarks/Host.h"

#include <unistd.h>

#include <memory>

#include <VORNBase/Exception.h>
#include <VORNBase/TemporaryFile.h>
#include <VORNKel/Document.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/PartConvertChildProcessJob.h>
#include <VORNKel/PartDocument.h>
#include <VORNKel/ProductStructureImporter.h>
#include <VORNKelModeler/PartImporter.h>

#include "benchmarks/Figures.h"

namespace vornkel::bench {

// Every '#' in `item` becomes the index, so an item cannot hold a literal one: two of `"f#"` give
// `"f0","f1"`. A count of zero gives an empty text, which still makes a valid array between
// brackets.
std::string Repeat(int count, std::string_view item) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    if (i > 0) list += ',';
    const std::string index = std::to_string(i);
    for (const char c : item) c == '#' ? list += index : list += c;
  }
  return list;
}

namespace {

/// A directory of its own for each host: hosts may live side by side, as one that a figure keeps
/// for its whole run beside another's. A run that was stopped leaves its directories behind, and a
/// later process may be given its number: a name that is taken is passed over.
VORNString MakeUniqueDirectory() {
  constexpr int kTries = 100;
  static int hosts = 0;
  for (int tries = 0; tries < kTries; ++tries) {
    // The counter moves on with each try, not with each host: if number 1 is taken, this host gets
    // 2 and the next one starts at 3.
    const std::string name =
        "VORNKelBench_" + std::to_string(getpid()) + "_" + std::to_string(++hosts);
    VORNString path = VORNTemporaryDirectory::CreateAndGetPath(name);
    if (!path.empty()) return path;
  }
  return {};
}

}  // namespace

Host::Host()
    : system_(VORNSystemType::QMX,
              [](const VORNResult& failure) { throw VORNException(failure.GetMessage()); }),
      directory_(MakeUniqueDirectory()) {
  // The destructor does not run when this throws, and there is no directory to remove then.
  Check(!directory_.empty(), "cannot make a temporary directory");
}

Host::~Host() { VORNTemporaryDirectory::Remove(directory_); }

VORNString Host::PathOf(const VORNString& name) const {
  return (VORNFilePath(directory_) + name).GetPath();
}

// `members` goes in without outer braces and must hold at least one member, since a comma precedes
// it.
VORNString Host::Write(const VORNString& name, const std::string& members) const {
  const std::string text = R"({"vkel": 1, "unit": "mm", )" + members + "}";
  Check(VORNFilePath(PathOf(name)).WriteFile("w", text), "cannot write a document");
  return PathOf(name);
}

VORNString Host::WritePartFiles(int count, const std::string& members) const {
  // `Write` puts the directory in front itself, so it is given the bare file name.
  for (int i = 0; i < count; ++i) Write(VORNFilePath(PathOfPart(i)).GetName(), members);
  return Write("assembly.vkel", R"("definitions": [)" +
                                    Repeat(count, R"({"id": "p#", "part": "part#.vkel"})") +
                                    R"(], "instances": [)" +
                                    Repeat(count, R"({"id": "i#", "definition": "p#"})") + "]");
}

// The name must match the "part#.vkel" that `WritePartFiles` puts into the assembly.
VORNString Host::PathOfPart(int index) const {
  return PathOf("part" + std::to_string(index) + ".vkel");
}

VORNKelPSImportResult Host::Import(const VORNString& path, VORNKelInputProductStructure& product) {
  VORNKelDocument document(path);
  const std::unique_ptr<VORNKelProductStructureImporter> importer(
      system_.CreateProductStructureImporter());
  return importer->ImportWithPolicy(policy, document, product);
}

VORNUseCountedHolder<VORNKelPartImportResult> Host::ImportPart(
    const VORNKelInputPSReference& part) {
  auto result = modeler::PartImporter().ImportWithPolicy(policy, part.GetDocument());
  Check(result.IsValid(), "a part is empty");
  return result;
}

Spool::Spool(Host& host, VORNKelInputProductStructure& product, int processes)
    : host_(host), batch_(product, &host.policy) {
  batch_.AddRepToTranslate(VORNKelMultiProcessBatchDefinition::RepsToTranslate_t::Mechanical);
  batch_.SetNumberOfProcessorsToUse(processes);
}

void Spool::ImportAll(const std::function<void(int)>& after_each) {
  spooler_.InitiateConversion();
  VORNKelInputPSReferenceImpl* reference = nullptr;
  VORNKelPolicy* policy = nullptr;
  int done = 0;
  // Any other answer ends the loop, be it the end of the jobs or a failure; the count below tells
  // them apart.
  while (spooler_.WaitForNextAvailableReference(VORNProcessPool::kWaitForever, reference, policy) ==
         VORNProcessPool::WaitResult_t::JobFinished) {
    // Comes before the import, which would otherwise do the child's work here and spoil the
    // figure.
    Check(!reference->GetChildJob()->MustBeConvertedInParent(), "a child did not convert its part");
    host_.ImportPart(VORNKelInputPSReference(reference));
    ++done;
    if (after_each) after_each(done);
  }
  Check(done == batch_.GetJobs().Count(), "parts are missing");
}

std::string ManyFaces(int count) {
  return R"("bodies": [{"id": "b", "faces": [)" +
         Repeat(count, R"({"id": "f#", "name": "Face #", "persistentNames": ["Pad.#"]})") + "]}]";
}

// All instances share one definition, written inline; instance 3 sits at [3, 0, 0].
std::string ManyInstances(int count) {
  return R"("definitions": [{"id": "bolt", "part": {"bodies": [{"id": "b", "faces": [{"id": "f"}]}]}}],
            "instances": [)" +
         Repeat(count, R"({"id": "i#", "name": "Hexagon bolt M8 x 40, number #",
                           "definition": "bolt", "translation": [#, 0, 0]})") +
         "]";
}

// Unlike `ManyInstances`, gives each instance a definition of its own: i3 places p3.
std::string ManyParts(int count) {
  return R"("definitions": [)" +
         Repeat(count, R"({"id": "p#", "part": {"bodies": [{"id": "b"}]}})") +
         R"(], "instances": [)" + Repeat(count, R"({"id": "i#", "definition": "p#"})") + "]";
}

}  // namespace vornkel::bench
