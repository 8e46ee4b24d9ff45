// The tree of an assembly file: sub-assemblies of 100 instances under one root, one part for every
// 10 instances, each instance named and placed. It is built through the write side and written,
// then imported and walked, against the same tree in memory here and in a peer program.
//
// The peer builds and walks the tree in a model of its own, and prints what each took. Its figures
// are skipped unless the environment names the program in `VORNKEL_PEER_TREE`; `scripts/bench`
// builds it from the sources that `VORNKEL_PEERS` points to.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <VORNKel/AsmDocument.h>
#include <VORNKel/AsmProductStructure.h>
#include <VORNKel/InputPSInstance.h>
#include <VORNKel/InputPSReference.h>
#include <VORNKel/OutputProductStructure.h>
#include <VORNKelModeler/Exporters.h>
#include <VORNKelModeler/Model.h>

#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"
#include "benchmarks/Host.h"

namespace vornkel::bench {
namespace {

constexpr int kInstances = 100'000;
constexpr int kInstancesForMemory = 1'000'000;
constexpr int kGroupSize = 100;
constexpr int kInstancesForEachPart = 10;
constexpr int kRounds = 21;
constexpr int kWalks = 8;
constexpr const char* kPeerVariable = "VORNKEL_PEER_TREE";
// Names the tree file to a process of this program that is to measure the peak of its import.
constexpr const char* kPeakOfVariable = "VORNKEL_BENCH_PEAK_OF";

constexpr double kIdentity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

int PartCount(int instances) { return instances / kInstancesForEachPart; }
int GroupCount(int instances) { return instances / kGroupSize; }

std::string InstanceName(int index) { return "instance " + std::to_string(index); }

VORNString PathOfTree(const Host& host, int instances) {
  return host.PathOf("tree" + std::to_string(instances) + ".vkel");
}

/// Writes the tree of `instances` through an output product structure, and answers the file.
VORNString WriteTree(Host& host, int instances) {
  VORNKelOutputProductStructure product;
  product.SetProductName("Tree");
  const auto model = VORNMakeHolder<modeler::Model>();
  model->unit = VORNUnit::Millimeter;
  model->bodies.emplace_back().name = "Box";

  // Numbers name references: the parts first, then the groups. 0 is the top product.
  std::deque<VORNKelOutputPSReference> parts;
  for (int i = 0; i < PartCount(instances); ++i) {
    VORNKelOutputPSReference& part = parts.emplace_back(product, 1 + i);
    part.SetName("part " + std::to_string(i));
    part.SetOutputPartData(VORNMakeHolder<modeler::OutputPart>(model.get()).get());
  }
  std::optional<VORNKelOutputPSReference> group;
  for (int i = 0; i < instances; ++i) {
    if (i % kGroupSize == 0) {
      group.emplace(product, 1 + PartCount(instances) + i / kGroupSize);
      group->SetName("group " + std::to_string(i / kGroupSize));
      VORNKelOutputPSInstance placed(*group);
      product.AddToRoot(placed);
    }
    VORNKelOutputPSInstance instance(parts[i % parts.size()]);
    instance.SetName(InstanceName(i));
    const double translation[3] = {static_cast<double>(i), 0, 0};
    instance.SetInstancePositionMatrix(kIdentity, translation);
    group->AddInstance(instance);
  }

  const VORNString path = PathOfTree(host, instances);
  modeler::ProductStructureExporter().Export(product, path);
  Check(VORNFilePath(path).DoesFileExist(), "the tree was not written");
  return path;
}

/// The same tree in memory, as an export would read it.
class TreeInMemory {
 public:
  explicit TreeInMemory(int instances) {
    VORNKelAsmProductStructure* structure = nullptr;
    document_->GetProductStructureImpl(structure);
    std::vector<VORNKelAsmPSReference*> parts;
    for (int i = 0; i < PartCount(instances); ++i) {
      parts.push_back(structure->GetOrCreateReference(1 + i));
      Check(parts.back() != nullptr, "the modeler made no reference");
      parts.back()->SetName("part " + std::to_string(i));
      parts.back()->SetReferenceType(VORNKelAsmPSReferenceType::Part);
    }
    VORNKelAsmPSReference* group = nullptr;
    for (int i = 0; i < instances; ++i) {
      if (i % kGroupSize == 0) {
        group = structure->GetOrCreateReference(1 + PartCount(instances) + i / kGroupSize);
        group->SetReferenceType(VORNKelAsmPSReferenceType::Assembly);
        VORNKelAsmPSInstance* placed = structure->CreateInstance(group);
        structure->AddToRoot(placed);
      }
      VORNKelAsmPSInstance* instance = structure->CreateInstance(parts[i % parts.size()]);
      instance->SetName(InstanceName(i));
      const double translation[3] = {static_cast<double>(i), 0, 0};
      instance->SetInstancePositionMatrix(kIdentity, translation);
      group->AddInstance(instance);
    }
    structure_ = structure;
  }

  /// Name, placement and definition of each instance; answers how many it saw.
  long Walk() const {
    long visited = 0;
    int count = 0;
    structure_->GetInstancesCount(count);
    for (int i = 0; i < count; ++i) {
      VORNKelAsmPSInstance* instance = nullptr;
      structure_->GetInstance(i, instance);
      visited += Walk(*instance);
    }
    return visited;
  }

 private:
  static long Walk(const VORNKelAsmPSInstance& instance) {
    VORNString name;
    instance.GetName(name);
    benchmark::DoNotOptimize(name);
    double placement[12], scale = 1;
    instance.GetTransform(placement, scale);
    benchmark::DoNotOptimize(placement);
    VORNKelAsmPSReference* reference = nullptr;
    instance.GetReference(reference);

    long visited = 1;
    int count = 0;
    if (reference->IsAssembly()) reference->GetInstancesCount(count);
    for (int i = 0; i < count; ++i) {
      VORNKelAsmPSInstance* child = nullptr;
      reference->GetInstance(i, child);
      visited += Walk(*child);
    }
    return visited;
  }

  const VORNUseCountedHolder<VORNKelAsmDocument> document_ =
      VORNMakeHolder<VORNKelAsmDocument>(true, false);
  const VORNKelAsmProductStructure* structure_ = nullptr;
};

long Walk(const VORNKelInputPSInstance& instance) {
  benchmark::DoNotOptimize(instance.GetInstanceName());
  double rotation[3][3], translation[3];
  instance.GetInstancePositionMatrix(rotation, translation);
  benchmark::DoNotOptimize(translation);
  const VORNKelInputPSReference reference = instance.GetReference();

  // Counted once, as the walk in memory counts.
  const int count = reference.GetInstancesCount();
  long visited = 1;
  for (int i = 0; i < count; ++i) visited += Walk(reference.GetInstance(i));
  return visited;
}

/// Name, placement and definition of each instance; answers how many it saw.
long Walk(const VORNKelInputProductStructure& product) {
  long visited = 0;
  for (int i = 0; i < product.GetRootInstancesCount(); ++i) {
    visited += Walk(product.GetRootInstance(i));
  }
  return visited;
}

long Walk(const TreeInMemory& tree) { return tree.Walk(); }

long TreeSize(int instances) { return instances + GroupCount(instances); }

/// What is written once and read by every figure.
struct Files {
  Host host;
  VORNString tree = WriteTree(host, kInstances);
  std::optional<VORNString> large_tree;
};

Files& TheFiles() {
  static Files files;
  return files;
}

struct PeerRound {
  double build_seconds;
  double walk_seconds;
};

/// One run of the peer program on the tree of `instances`.
PeerRound RunPeer(const char* program, int instances) {
  const std::string command = std::string("'") + program + "' " + std::to_string(instances);
  const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
  Check(output != nullptr, "cannot start the peer");
  int count = 0;
  double build = 0, walk = 0;
  const int read = std::fscanf(output.get(), "%d instances: build %lf us each, walk %lf us each",
                               &count, &build, &walk);
  Check(read == 3 && count == instances, "the peer printed no figures");
  return {build * instances * 1e-6, walk * instances * 1e-6};
}

using Clock = double (*)(const std::function<void()>&);

/// The seconds of one walk of `tree`, timed alone by `clock`.
template <class Tree>
double SecondsOfOneWalk(const Tree& tree, Clock clock) {
  long visited = 0;
  const double seconds = clock([&] { visited = Walk(tree); });
  Check(visited == TreeSize(kInstances), "the walk missed instances");
  return seconds;
}

/// The mean of a few walks of `tree`, walked one after another as a program that walks its tree
/// once a round is measured. The peer's clock is the one on the wall, and so is this one.
template <class Tree>
double MeanSecondsToWalk(const Tree& tree) {
  double seconds = 0;
  for (int i = 0; i < kWalks; ++i) seconds += SecondsOfOneWalk(tree, Seconds);
  return seconds / kWalks;
}

/// The least of a few walks of `tree`: where both sides are walked here, each side's least stands
/// for what its walk costs rather than for what else ran beside it on a busy machine, and each is
/// timed by the processor time of this thread.
template <class Tree>
double LeastSecondsToWalk(const Tree& tree) {
  return BestOf(kWalks, [&] { return SecondsOfOneWalk(tree, ThreadSeconds); });
}

double ImportAgainstPeer(const char* program) {
  Files& files = TheFiles();
  return PairedRatio(
      kRounds,
      [&] {
        VORNKelInputProductStructure product;
        const double seconds = Seconds([&] { files.host.Import(files.tree, product); });
        Check(product.GetUniqueReferencesCount() == PartCount(kInstances), "parts are missing");
        return seconds;
      },
      [&] { return RunPeer(program, kInstances).build_seconds; });
}

double WalkAgainstPeer(const char* program) {
  Files& files = TheFiles();
  VORNKelInputProductStructure product;
  files.host.Import(files.tree, product);
  return PairedRatio(
      kRounds, [&] { return MeanSecondsToWalk(product); },
      [&] { return RunPeer(program, kInstances).walk_seconds; });
}

double WalkAgainstInMemory() {
  Files& files = TheFiles();
  VORNKelInputProductStructure product;
  files.host.Import(files.tree, product);
  const TreeInMemory in_memory(kInstances);
  return PairedRatio(
      kRounds, [&] { return LeastSecondsToWalk(product); },
      [&] { return LeastSecondsToWalk(in_memory); });
}

long KilobytesOf(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::atol(line.c_str() + std::string(field).size());
  }
  return -1;
}

/// Writes the large tree in a child process, which leaves this one without a heap of the writer's
/// size for the figures that follow.
VORNString WriteLargeTree(Host& host) {
  const pid_t writer = fork();
  Check(writer >= 0, "cannot fork");
  if (writer == 0) {
    bool written = false;
    try {
      written = !WriteTree(host, kInstancesForMemory).empty();
    } catch (...) {
    }
    _exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  waitpid(writer, &status, 0);
  Check(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS, "the large tree was not written");
  return PathOfTree(host, kInstancesForMemory);
}

/// The peak of resident memory that importing and walking the tree adds to this process, in bytes
/// an instance of the large tree; -1 when the walk missed instances.
double PeakBytesOfImporting(Host& host, const VORNString& tree) {
  // What the process touched before is not the tree's: from here on, the peak is the present.
  std::ofstream("/proc/self/clear_refs") << "5";
  const long before = KilobytesOf("VmRSS:");
  long visited = 0;
  {
    VORNKelInputProductStructure product;
    host.Import(tree, product);
    visited = Walk(product);
  }
  const long peak = KilobytesOf("VmHWM:");
  return visited == TreeSize(kInstancesForMemory) && before > 0 && peak > 0
             ? 1024.0 * static_cast<double>(peak - before) / kInstancesForMemory
             : -1;
}

/// The same, measured in a process of this program started afresh for it. A process forked from
/// this one would take its blocks from the heap that the figures before it left, free but mapped,
/// whose pages may be resident already or, where tables asked for them, large: the figure would
/// then depend on what ran before it.
double PeakBytesForEachInstance() {
  Files& files = TheFiles();
  if (!files.large_tree) files.large_tree = WriteLargeTree(files.host);

  // All made before the fork: the child of a process with threads may do little more than exec.
  const std::string assignment = std::string(kPeakOfVariable) + "=" + files.large_tree->str();
  std::vector<char*> environment;
  for (char** entry = environ; *entry; ++entry) {
    if (!std::string_view(*entry).starts_with(std::string(kPeakOfVariable) + "=")) {
      environment.push_back(*entry);
    }
  }
  environment.push_back(const_cast<char*>(assignment.c_str()));
  environment.push_back(nullptr);
  char program[] = "/proc/self/exe";
  char* arguments[] = {program, nullptr};

  int pipe_ends[2];
  Check(pipe(pipe_ends) == 0, "cannot make a pipe");
  const pid_t child = fork();
  Check(child >= 0, "cannot fork");
  if (child == 0) {
    close(pipe_ends[0]);
    if (dup2(pipe_ends[1], STDOUT_FILENO) >= 0) execve(program, arguments, environment.data());
    _exit(EXIT_FAILURE);
  }
  close(pipe_ends[1]);
  std::string said;
  char buffer[256];
  for (ssize_t count; (count = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
    said.append(buffer, static_cast<std::size_t>(count));
  }
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  const double bytes = std::strtod(said.c_str(), nullptr);
  Check(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS && bytes > 0,
        "the fresh process measured nothing");
  return bytes;
}

}  // namespace

std::optional<int> MeasurePeakIfAsked() {
  const char* tree = std::getenv(kPeakOfVariable);
  if (!tree) return std::nullopt;
  try {
    Host host;
    const double bytes = PeakBytesOfImporting(host, tree);
    if (bytes <= 0) return EXIT_FAILURE;
    std::printf("%.17g\n", bytes);
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}

void AddImportedTreeFigures() {
  if (const char* peer = std::getenv(kPeerVariable); peer && *peer) {
    AddFigure("Importing a tree of 100,000 instances: time over the peer's build",
              Target::AtMost(0.5), [peer] { return ImportAgainstPeer(peer); });
    AddFigure("Walking the imported tree: time over the peer's walk", Target::AtMost(0.2),
              [peer] { return WalkAgainstPeer(peer); });
  } else {
    std::printf("The figures against the peer are skipped: %s names no program.\n", kPeerVariable);
  }
  AddFigure("Walking the imported tree: time over walking the assembly in memory",
            Target::AtMost(3), WalkAgainstInMemory);
  AddFigure("Importing and walking 1,000,000 instances: peak bytes an instance",
            Target::AtMost(600), PeakBytesForEachInstance);
}

}  // namespace vornkel::bench
