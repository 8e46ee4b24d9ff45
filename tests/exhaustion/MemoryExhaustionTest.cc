// Memory that runs out costs a call, never the host. Every allocation of a whole import of the
// sample winch, of an export, and of the parent's side of parts that child processes converted, is
// made to fail in turn: once alone, and once with every allocation after it, as when memory is
// really gone. Each call must then end cleanly, with its failure or with `std::bad_alloc`, leak
// nothing, and leave nothing half done: the same call made again once memory is back must give
// what it gives when nothing fails.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <VORNBase/Exception.h>
#include <VORNKel/Document.h>
#include <VORNKel/EntityDataImpl.h>
#include <VORNKel/InputPSInstance.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/MappingDataImpl.h>
#include <VORNKel/MfgDataImpl.h>
#include <VORNKel/MiscDataImpl.h>
#include <VORNKel/MultiProcessBatchDefinition.h>
#include <VORNKel/PMIDataImpl.h>
#include <VORNKel/PSDataImportResult.h>
#include <VORNKel/PartConvertChildProcessJob.h>
#include <VORNKel/PartDocument.h>
#include <VORNKel/ProductStructureDataImporter.h>
#include <VORNKel/ProductStructureExporter.h>
#include <VORNKel/ProductStructureImporter.h>
#include <VORNKel/VizPSData.h>
#include <VORNKelModeler/Exporters.h>
#include <VORNKelModeler/Model.h>
#include <VORNKelModeler/PartImporter.h>
#include <VORNKelModeler/System.h>
#include <VORNKelModeler/VisualizationImporter.h>
#include <VORNMultiProc/ProcessPool.h>
#include <VORNMultiProc/Streams.h>

#include <gtest/gtest.h>

#include "tests/exhaustion/FailingAllocator.h"
#include "tests/support/Files.h"
#include "tests/support/Records.h"
#include "tests/support/Trees.h"
#include "tests/support/VizScenes.h"

#if defined(__SANITIZE_ADDRESS__)
#include <execinfo.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace vornkel::test {
namespace {

using Mode = FailingAllocator::Mode;
using PartResult = VORNUseCountedHolder<VORNKelPartImportResult>;
using Scene = VORNUseCountedHolder<VORNKelVizImportResultImpl>;

enum class Road : int { Import, Export, Child };

/// A road's allocations are shared out among this many tests, which CTest runs side by side, so
/// that none takes more than a few minutes under the sanitizers.
int ShardsOf(Road road) {
  constexpr int kShards[] = {4, 8, 1};
  return kShards[static_cast<int>(road)];
}

VORNString Sample(const char* name) { return VORNString(VORNKEL_SAMPLES_DIRECTORY "/") + name; }

std::string Text(const Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The bodies and the records of all five stores.
std::string DescribePart(const PartResult& part) {
  if (!part) return "no part\n";
  std::ostringstream out;
  const auto* model = modeler::Model::From(part->GetEntityDataImpl()->GetImportedBrepContainer());
  if (!model) return "no bodies\n";
  out << static_cast<int>(model->kernel) << " unit " << static_cast<int>(model->unit);
  const auto add = [&](const char* kind, const auto& entities) {
    for (const modeler::Entity& entity : entities) out << kind << entity.tag << entity.name;
  };
  add(" body ", model->bodies);
  for (const modeler::Body& body : model->bodies) {
    add(" face ", body.faces);
    for (const modeler::Face& face : body.faces) {
      out << ' ' << face.facets.points.size() << '/' << face.facets.triangles.size();
    }
    add(" edge ", body.edges);
    add(" vertex ", body.vertices);
  }
  add(" free ", model->construction_geometry);
  out << '\n'
      << Text(BytesOf(*part->GetEntityDataImpl())) << Text(BytesOf(*part->GetMappingDataImpl()))
      << Text(BytesOf(*part->GetMiscDataImpl())) << Text(BytesOf(*part->GetPMIDataImpl()))
      << Text(BytesOf(*part->GetMfgDataImpl())) << '\n';
  return out.str();
}

std::string DescribeScene(const Scene& scene) {
  if (!scene || !scene->GetVisualizationData()) return "no scene\n";
  return DescribeVisualization(*scene->GetVisualizationData());
}

std::string DescribeAssemblyScene(const std::unique_ptr<VORNKelVizPSImportResultImpl>& scene) {
  if (!scene) return "no assembly scene\n";
  std::string text;
  if (VORNKelVizDataImpl* saved = nullptr; scene->GetSavedVisualizationData(saved)) {
    text += DescribeVisualization(*saved);
  }
  if (const VORNKelVizPSDataImpl* data = scene->GetVisualizationPSData()) {
    for (const auto references = Hold(data->GetPSReferenceIterator()); references->Next();) {
      const auto reference = Hold(references->Current());
      if (!reference) continue;
      text += reference->GetReferenceName().str() + ' ' + reference->GetPID().str() + '\n' +
              DescribeVisualization(*reference);
    }
  }
  return text;
}

/// The system object, and the failures that it hears of.
class Reporter {
 public:
  Reporter() : system_(VORNSystemType::QMX, [this](const VORNResult& failure) { Hear(failure); }) {}

  int TakeCount() { return std::exchange(count_, 0); }
  const char* Last() const { return last_.data(); }
  modeler::System& system() { return system_; }

 private:
  void Hear(const VORNResult& failure) {
    const FailingAllocator::Pause pause;
    ++count_;
    // Kept without allocating, so that the failure leaves nothing behind.
    const std::string message = failure.GetMessage().str();
    message.copy(last_.data(), last_.size() - 1);
    last_[std::min(message.size(), last_.size() - 1)] = '\0';
  }

  int count_ = 0;
  std::array<char, 256> last_{};
  modeler::System system_;
};

/// How one run went.
struct Tally {
  std::uint64_t counted = 0;  ///< Allocations from `Arm` to `Disarm`.
  int failed_calls = 0;       ///< That ended with their failure.
  int thrown = 0;             ///< That let `std::bad_alloc` through.
};

/// A host whose memory runs out. It makes each call of the library through `Call`, and writes what
/// it reads down when the run is over.
class Host {
 public:
  /// Nothing fails before `Arm`.
  Host(Reporter& reporter, std::uint64_t nth, Mode mode)
      : reporter_(reporter), nth_(nth), mode_(mode) {}

  void Arm() const {
    reporter_.TakeCount();
    FailingAllocator::FailFrom(nth_, mode_);
  }
  /// Nothing fails from here on, where the host reads what it was given.
  void Disarm() {
    tally_.counted = FailingAllocator::Counted();
    FailingAllocator::Stop();
  }

  /// Makes a call, which answers whether it went well. When it fails, by its answer, a report or
  /// `std::bad_alloc`, memory comes back and the call is made again: it must succeed now.
  template <class Step>
  void Call(const char* what, int index, const Step& call) {
    if (Attempt(call)) return;
    if (FailingAllocator::Failed() == 0) {
      const FailingAllocator::Pause pause;
      ADD_FAILURE() << what << ' ' << index << " failed while nothing failed: " << reporter_.Last();
    }
    FailingAllocator::Stop();
    reporter_.TakeCount();
    const FailingAllocator::Pause pause;
    EXPECT_TRUE(Attempt(call) && reporter_.TakeCount() == 0)
        << what << ' ' << index << " failed again when memory was back: " << reporter_.Last();
  }

  const Tally& tally() const { return tally_; }

 private:
  template <class Step>
  bool Attempt(const Step& call) {
    bool succeeded = false;
    try {
      succeeded = call();
    } catch (const std::bad_alloc&) {
      ++tally_.thrown;
      return false;
    } catch (const VORNException& error) {
      const FailingAllocator::Pause pause;
      ADD_FAILURE() << "a failure of memory became " << error.GetRequest();
    }
    if (reporter_.TakeCount() > 0) succeeded = false;
    if (!succeeded) ++tally_.failed_calls;
    return succeeded;
  }

  Reporter& reporter_;
  std::uint64_t nth_;
  Mode mode_;
  Tally tally_;
};

/// The roads. Each runs its calls on a host, and answers what the host read afterwards.
class Roads {
 public:
  explicit Roads(Reporter& reporter) : reporter_(reporter) {}

  /// What a road needs before its first run.
  void Prepare(Road road) {
    if (road == Road::Export && exported_.parts.empty()) ImportWinch();
    if (road == Road::Child && jobs_.empty()) RunChildren();
  }

  std::string Run(Road road, Host& host) {
    switch (road) {
      case Road::Import:
        return Import(host);
      case Road::Export:
        return Export(host);
      case Road::Child:
        return Child(host);
    }
    return {};
  }

 private:
  /// The tree, each part with its stores and scene, and the assembly's own data and scene.
  std::string Import(Host& host) {
    VORNKelInputProductStructure product;
    VORNKelPSImportResult import;
    std::vector<PartResult> parts;
    std::vector<Scene> scenes;
    VORNKelPSDataImportResult data;
    std::unique_ptr<VORNKelVizPSImportResultImpl> scene;
    const VORNString path = Sample("winch.vkel");
    host.Arm();
    ImportTree(host, path, product, import);
    const int count = product.GetUniqueReferencesCount();
    {
      const FailingAllocator::Pause pause;
      parts.resize(count);
      scenes.resize(count);
    }
    for (int i = 0; i < count; ++i) {
      ImportPartAndScene(host, product, i, parts[i], scenes[i]);
    }
    host.Call("assembly data", 0, [&] {
      data = VORNKelProductStructureDataImporter().ImportWithPolicy(policy_, product);
      return data.GetPMIDataImpl() != nullptr;
    });
    host.Call("assembly scene", 0, [&] {
      scene.reset(modeler::AssemblyVisualizationImporter().ImportWithPolicy(policy_, product));
      return true;
    });
    host.Disarm();

    std::string record =
        DescribeTree(product) + std::to_string(product.GetUniqueReferencesCount()) + " parts\n";
    for (int i = 0; i < count; ++i) record += DescribePart(parts[i]) + DescribeScene(scenes[i]);
    return record + Text(BytesOf(*data.GetPMIDataImpl())) + DescribeAssemblyScene(scene);
  }

  /// The output structure, built from the parts that were imported once, and the file written from
  /// it. What a failure leaves behind in the parts, the next run sees.
  std::string Export(Host& host) {
    const VORNKelInputProductStructure& product = exported_.product;
    const VORNString target = scratch_.PathOf("written.vkel");
    std::unique_ptr<VORNKelOutputProductStructure> output;

    host.Arm();
    host.Call("output structure", 0, [&] {
      modeler::Builder builder(product, exported_.import);
      builder.Initialize();
      output.reset(builder.Finalize(policy_, VORNKelRep::Mechanical));
      return output != nullptr;
    });
    host.Call("export", 0, [&] {
      if (FileExists(target)) {
        const FailingAllocator::Pause pause;
        EXPECT_EQ(ReadTextFile(target), written_) << "a failed export left a damaged file";
        std::remove(target.str().c_str());
      }
      VORNKelProductStructureExporter().ExportWithPolicy(policy_, *output, target);
      return FileExists(target);
    });
    host.Disarm();

    std::string record = ReadTextFile(target);
    if (written_.empty()) written_ = record;
    std::remove(target.str().c_str());
    return record;
  }

  /// Parts and scenes that a child process converted, from the reading of its reply on.
  std::string Child(Host& host) {
    VORNKelInputProductStructure product;
    VORNKelPSImportResult import;
    ImportTree(host, Sample("drum-unit.vkel"), product, import);
    const int count = product.GetUniqueReferencesCount();
    std::vector<PartResult> parts(count);
    std::vector<Scene> scenes(count);
    std::vector<VORNKelPartConvertChildProcessJob*> jobs(count);
    std::vector<const Bytes*> replies(count);
    for (int i = 0; i < count; ++i) {
      VORNKelInputPSReferenceImpl* reference = product.GetUniqueReference(i).GetImpl();
      jobs[i] = jobs_.at(reference->GetUniqueID()).get();
      replies[i] = &replies_.at(reference->GetUniqueID());
      reference->TurnToChildJob(jobs[i]);
    }

    host.Arm();
    for (int i = 0; i < count; ++i) {
      const Bytes& reply = *replies[i];
      host.Call("reply", i, [&] {
        // As the pool reads it.
        jobs[i]->DiscardOutputArgs();
        VORNIPCInStream in(reply);
        try {
          jobs[i]->StreamFromChildOutputArgs(in);
        } catch (...) {
          jobs[i]->DiscardOutputArgs();
          throw;
        }
        return in.GetBytesLeft() == 0;
      });
      ImportPartAndScene(host, product, i, parts[i], scenes[i]);
    }
    host.Disarm();

    std::string record;
    for (int i = 0; i < count; ++i) {
      record += DescribePart(parts[i]) + DescribeScene(scenes[i]);
      jobs[i]->DiscardOutputArgs();
    }
    return record;
  }

  /// The part of the unique reference `i`, and its scene, each as one call of the host.
  void ImportPartAndScene(Host& host, const VORNKelInputProductStructure& product, int i,
                          PartResult& part, Scene& scene) {
    host.Call("part", i, [&] {
      modeler::PartImporter importer;
      part = importer.ImportWithPolicy(policy_, product.GetUniqueReference(i).GetDocument());
      return !importer.HasFailed();
    });
    host.Call("scene", i, [&] {
      modeler::VisualizationImporter importer;
      VORNKelPartDocument document = product.GetUniqueReference(i).GetDocument();
      scene = importer.ImportWithPolicy(policy_, document);
      return !importer.HasFailed();
    });
  }

  void ImportTree(Host& host, const VORNString& path, VORNKelInputProductStructure& product,
                  VORNKelPSImportResult& import) {
    host.Call("tree", 0, [&] {
      const std::unique_ptr<VORNKelProductStructureImporter> importer(
          reporter_.system().CreateProductStructureImporter());
      VORNKelDocument document(path);
      import = importer->ImportWithPolicy(policy_, document, product);
      return true;
    });
  }

  /// Imports the winch and its parts, for every export to start from.
  void ImportWinch() {
    Host host(reporter_, 0, Mode::Transient);
    ImportTree(host, Sample("winch.vkel"), exported_.product, exported_.import);
    for (int i = 0; i < exported_.product.GetUniqueReferencesCount(); ++i) {
      exported_.parts.push_back(modeler::PartImporter().ImportWithPolicy(
          policy_, exported_.product.GetUniqueReference(i).GetDocument()));
    }
  }

  /// Converts the parts of the drum unit in a child, and keeps the jobs and their replies.
  void RunChildren() {
    using Batch = VORNKelMultiProcessBatchDefinition;
    constexpr auto kType = VORNProcessPool::ChildProcessType::QMX;
    VORNKelPSImportResult import;
    const std::unique_ptr<VORNKelProductStructureImporter> importer(
        reporter_.system().CreateProductStructureImporter());
    VORNKelDocument document(Sample("drum-unit.vkel"));
    import = importer->ImportWithPolicy(policy_, document, spooled_);
    batch_ = std::make_unique<Batch>(spooled_, &policy_);
    batch_->AddRepToTranslate(Batch::RepsToTranslate_t::Mechanical);
    batch_->AddRepToTranslate(Batch::RepsToTranslate_t::Visualization);

    Batch::JobMetaData_t record;
    const std::unique_ptr<VORNProcessPool> pool(VORNProcessPool::CreateVORNProcessPool());
    ASSERT_TRUE(pool->Start(kType, 1));
    for (auto records = batch_->GetJobs(); records.Next(record);) {
      auto job =
          std::make_unique<VORNKelPartConvertChildProcessJob>(nullptr, batch_.get(), record, kType);
      pool->Submit(job.get());
      jobs_[record.reference->GetUniqueID()] = std::move(job);
    }
    for (VORNProcessJob* next = nullptr;
         pool->WaitForNextJob(next, VORNProcessPool::kWaitForever) ==
         VORNProcessPool::WaitResult_t::JobFinished;) {
      auto* job = static_cast<VORNKelPartConvertChildProcessJob*>(next);
      ASSERT_TRUE(job->HasRun() && job->GetPartImportResult());
      VORNIPCOutStream out;
      job->StreamToParentOutputArgs(out);
      replies_[job->GetMetaData().reference->GetUniqueID()] = {out.GetBytes().begin(),
                                                               out.GetBytes().end()};
    }
    ASSERT_EQ(replies_.size(), jobs_.size());
  }

  Reporter& reporter_;
  const VORNKelPolicy policy_;
  ScratchDirectory scratch_;
  std::string written_;  // What an export writes when nothing fails.

  struct Imported {
    VORNKelInputProductStructure product;
    VORNKelPSImportResult import;
    std::vector<PartResult> parts;
  };
  Imported exported_;  // What every export writes.

  // The children's work, done once.
  VORNKelInputProductStructure spooled_;
  std::unique_ptr<VORNKelMultiProcessBatchDefinition> batch_;
  std::map<unsigned, std::unique_ptr<VORNKelPartConvertChildProcessJob>> jobs_;
  std::map<unsigned, Bytes> replies_;
};

#if defined(__SANITIZE_ADDRESS__)
/// The places of the callers on the stack, inlined ones included, innermost first.
std::vector<std::string> Callers(const char* format) {
  void* frames[128];
  const int depth = backtrace(frames, std::size(frames));
  std::vector<std::string> places;
  char place[4096];
  for (int i = 1; i < depth; ++i) {
    __sanitizer_symbolize_pc(static_cast<char*>(frames[i]) - 1, format, place, sizeof place);
    // Inlined frames come one after the other, each ended by a zero, and an empty one ends all.
    for (const char* frame = place; *frame && frame < place + sizeof place;
         frame += std::strlen(frame) + 1) {
      places.emplace_back(frame);
    }
  }
  return places;
}
#endif

TEST(FailingAllocatorTest, FailsTheChosenAllocationAloneOrWithAllAfterIt) {
  using Failures = std::array<bool, 4>;
  for (const auto& [mode, expected] :
       {std::pair(Mode::Transient, Failures{false, true, false, false}),
        std::pair(Mode::Persistent, Failures{false, true, true, true})}) {
    Failures failed{};  // No allocation of its own, so that it counts only those below.
    FailingAllocator::FailFrom(2, mode);
    for (std::size_t i = 0; i < 3; ++i) {
      try {
        // Called, not a new-expression, which the compiler may leave out.
        ::operator delete(::operator new(sizeof(int)));
      } catch (const std::bad_alloc&) {
        failed[i] = true;
      }
    }
    void* spare = ::operator new(sizeof(int), std::nothrow);
    failed[3] = spare == nullptr;
    ::operator delete(spare);
    FailingAllocator::Stop();
    EXPECT_EQ(failed, expected) << static_cast<int>(mode);
  }
}

#if defined(__SANITIZE_ADDRESS__)
std::set<std::string>* allocating_libraries = nullptr;

/// Notes the library whose own code asks for the allocation, and lets it succeed.
bool NoteTheLibrary() {
  for (const std::string& module : Callers("%m")) {
    // Without the directory, and without the version that may follow ".so".
    std::string name = module.substr(module.rfind('/') + 1);
    name = name.substr(0, name.find(".so"));
    if (name != "exhaustion_tests" && !name.starts_with("libstdc++")) {
      allocating_libraries->insert(name);
      break;
    }
  }
  return true;
}

TEST(FailingAllocatorTest, SeesTheAllocationsOfEveryLibrary) {
  std::set<std::string> libraries;
  allocating_libraries = &libraries;
  Reporter reporter;
  FailingAllocator::SetSpare(NoteTheLibrary);
  FailingAllocator::FailFrom(1, Mode::Persistent);
  {
    VORNKelInputProductStructure product;
    const std::unique_ptr<VORNKelProductStructureImporter> importer(
        reporter.system().CreateProductStructureImporter());
    VORNKelDocument document(Sample("parts/bolt.vkel"));
    importer->ImportWithPolicy(VORNKelPolicy(), document, product);
    modeler::PartImporter().ImportWithPolicy(VORNKelPolicy(),
                                             product.GetUniqueReference(0).GetDocument());
  }
  FailingAllocator::Stop();
  FailingAllocator::SetSpare(nullptr);
  allocating_libraries = nullptr;
  for (const char* library :
       {"libVORNPlatform", "libVORNKel", "libVORNKelModeler", "libVORNKelFormat"}) {
    EXPECT_TRUE(libraries.contains(library))
        << library << " is not among " << testing::PrintToString(libraries);
  }
}
#endif

struct Sweep {
  Road road;
  Mode mode;
  int shard;
};

class MemoryExhaustionTest : public testing::TestWithParam<Sweep> {
 protected:
  static void SetUpTestSuite() {
    reporter_ = new Reporter;
    roads_ = new Roads(*reporter_);
  }
  static void TearDownTestSuite() {
    delete roads_;
    delete reporter_;
  }

  /// What the host reads after a run that fails from the `nth` allocation on; 0 fails nothing.
  static std::string RunOnce(std::uint64_t nth, Tally* tally = nullptr) {
    Host host(*reporter_, nth, GetParam().mode);
    std::string record = roads_->Run(GetParam().road, host);
    if (tally) *tally = host.tally();
    return record;
  }

  /// A run whose host must read `expected`, and which must free whatever it allocated.
  static void ExpectRun(std::uint64_t nth, const std::string& expected, Tally* tally = nullptr) {
    const std::int64_t live = FailingAllocator::Live();
    EXPECT_EQ(RunOnce(nth, tally), expected) << "what the host read differs";
    EXPECT_EQ(FailingAllocator::Live(), live) << "blocks leaked, or freed twice";
  }

  static Reporter* reporter_;
  static Roads* roads_;
};

Reporter* MemoryExhaustionTest::reporter_ = nullptr;
Roads* MemoryExhaustionTest::roads_ = nullptr;

TEST_P(MemoryExhaustionTest, CostsTheCallAndNeverTheHost) {
#if !defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sweep runs under the sanitizers, which see what a failure breaks";
#endif
  // The first run fills what the process keeps for good: caches, and the first of everything.
  roads_->Prepare(GetParam().road);
  ASSERT_FALSE(HasFatalFailure());
  const std::string expected = RunOnce(0);
  Tally baseline;
  ExpectRun(0, expected, &baseline);
  const std::uint64_t count = baseline.counted;
  ASSERT_FALSE(HasFailure());
  ASSERT_GT(count, 0U);

  std::uint64_t runs = 0, failed = 0, thrown = 0, codes = 0, spared = 0, absorbed = 0;
  const int shards = ShardsOf(GetParam().road);
  for (std::uint64_t nth = 1 + GetParam().shard; nth <= count && !HasFailure(); nth += shards) {
    SCOPED_TRACE(testing::Message() << "allocation " << nth << " of " << count);
    Tally tally;
    ExpectRun(nth, expected, &tally);
    ++runs;
    failed += FailingAllocator::Failed();
    thrown += tally.thrown;
    codes += tally.failed_calls;
    if (FailingAllocator::Failed() == 0) {
      ++spared;
    } else if (tally.failed_calls + tally.thrown == 0) {
      ++absorbed;
    }
  }
  std::cout << runs << " runs of " << count << " allocations failed " << failed
            << " allocations; the host saw " << thrown << " std::bad_alloc and " << codes
            << " failed calls. In " << spared << " runs nothing failed, in " << absorbed
            << " the library made up for the failure.\n";
}

std::string NameOf(const Sweep& sweep) {
  static const char* const kRoads[] = {"Import", "Export", "Child"};
  return std::string(kRoads[static_cast<int>(sweep.road)]) +
         (sweep.mode == Mode::Transient ? "Transient" : "Persistent") + std::to_string(sweep.shard);
}

std::string TestNameOf(const testing::TestParamInfo<Sweep>& info) { return NameOf(info.param); }

void PrintTo(const Sweep& sweep, std::ostream* out) { *out << NameOf(sweep); }

std::vector<Sweep> AllSweeps() {
  std::vector<Sweep> sweeps;
  for (Road road : {Road::Import, Road::Export, Road::Child}) {
    for (Mode mode : {Mode::Transient, Mode::Persistent}) {
      for (int shard = 0; shard < ShardsOf(road); ++shard) sweeps.push_back({road, mode, shard});
    }
  }
  return sweeps;
}

INSTANTIATE_TEST_SUITE_P(, MemoryExhaustionTest, testing::ValuesIn(AllSweeps()), TestNameOf);

}  // namespace
}  // namespace vornkel::test
