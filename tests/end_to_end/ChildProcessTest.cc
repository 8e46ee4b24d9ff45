// Parts that are converted ahead of their import: by real child processes, or by the converter
// manager.

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <VORNBase/Environment.h>
#include <VORNBase/MProcSystemBase.h>
#include <VORNKel/EntityDataImpl.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/InputProductStructureImpl.h>
#include <VORNKel/MappingDataImpl.h>
#include <VORNKel/MfgDataImpl.h>
#include <VORNKel/MiscDataImpl.h>
#include <VORNKel/MultiProcessSpooler.h>
#include <VORNKel/MultiProcessSpoolerEx.h>
#include <VORNKel/PMIDataImpl.h>
#include <VORNKel/PartFakeAssemblyExporter.h>
#include <VORNKelModeler/Model.h>
#include <VORNKelModeler/VisualizationImporter.h>

#include <gmock/gmock.h>

#include "tests/end_to_end/FaultyJob.h"
#include "tests/support/EndToEnd.h"
#include "tests/support/Policies.h"
#include "tests/support/Records.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/VizScenes.h"

namespace vornkel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

using Batch = VORNKelMultiProcessBatchDefinition;
using Fault = FaultyJob::Fault;
using Job = VORNKelPartConvertChildProcessJob;
using Spooler = VORNKelMultiProcessSpoolerEx;
using WaitResult = VORNProcessPool::WaitResult_t;

using Scene = VORNUseCountedHolder<VORNKelVizImportResultImpl>;

constexpr auto kAppend = VORNKelLoggingModeType::Append;
constexpr int kForever = VORNProcessPool::kWaitForever;

// The part must have a container with a model in it, as neither pointer is checked here.
const modeler::Model& ModelOf(const VORNKelPartImportResult& part) {
  return *modeler::Model::From(part.GetEntityDataImpl()->GetImportedBrepContainer());
}

// Flattens the model into one text, in the order of its lists, so that a different order shows as
// a difference too. A body with tag 7 and name "hub" adds " body 7hub". Coordinates are not
// included; the records from StoresOf() are compared besides.
std::string DescribeBodies(const VORNKelPartImportResult& part) {
  const modeler::Model& model = ModelOf(part);
  std::string text = VORNQ9System::GetSystemName(model.kernel);
  text += " unit " + std::to_string(static_cast<int>(model.unit));
  const auto add = [&](const char* kind, const auto& entities) {
    for (const modeler::Entity& entity : entities) {
      text += kind + std::to_string(entity.tag) + entity.name.str();
    }
  };
  add(" body ", model.bodies);
  for (const modeler::Body& body : model.bodies) {
    add(" face ", body.faces);
    add(" edge ", body.edges);
    add(" vertex ", body.vertices);
  }
  add(" free ", model.construction_geometry);
  return text;
}

/// The records of all that the stores hold.
std::map<std::string, Bytes> StoresOf(const VORNKelPartImportResult& part) {
  // The keys label the failure messages and are looked up with at() in the other part's map, so
  // both sides must be built by this function.
  return {{"entity data", BytesOf(*part.GetEntityDataImpl())},
          {"mapping", BytesOf(*part.GetMappingDataImpl())},
          {"miscellaneous data", BytesOf(*part.GetMiscDataImpl())},
          {"PMI", BytesOf(*part.GetPMIDataImpl())},
          {"features", BytesOf(*part.GetMfgDataImpl())}};
}

Scene ImportScene(const VORNKelInputPSReference& part, const VORNKelPolicy& policy) {
  VORNKelPartDocument document = part.GetDocument();
  return modeler::VisualizationImporter().ImportWithPolicy(policy, document);
}

/// The children of this process that are not stopped. Empty where /proc does not tell.
std::vector<int> RunningChildren() {
  // The first thread of a process has the process's ID, so this reads the list of the children
  // that the main thread started. Children started from other threads would not be in it.
  const std::string task = "/proc/self/task/" + std::to_string(VORNMProcSystemBase::GetProcessID());
  std::ifstream list(task + "/children");
  std::vector<int> running;
  for (int pid = 0; list >> pid;) {
    // A child may have ended since the list was read. Its file then fails to open, the reads below
    // fail, and it is skipped.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string number, name, state;
    // The file starts with the process ID, the name in parentheses and a state letter, where T
    // means stopped by a signal. "4711 (child) T" is thus left out, and "4711 (child) S" is kept.
    if (stat >> number >> name >> state && state != "T") running.push_back(pid);
  }
  return running;
}

#ifdef SIGKILL
constexpr bool kCanKill = true;
bool Kill(int pid) { return kill(pid, SIGKILL) == 0; }
#else
// Where there is no SIGKILL, the test that kills children asks this constant and skips itself.
constexpr bool kCanKill = false;
bool Kill(int) { return false; }
#endif

/// The member "bodies", with one body of that name.
std::string Body(const std::string& name) {
  // Body("bolt") gives "bodies": [{"id": "b", "name": "bolt"}], again without outer braces, so
  // that it can stand in a document or in a definition.
  return R"("bodies": [{"id": "b", "name": ")" + name + R"("}])";
}

// Most tests follow one path: write or pick a source, Import() it, make a batch, let a spooler
// convert it, and take each part as it becomes available. Spool() uses the newer spooler,
// SpoolWith() a process pool whose jobs can be given a fault, and Manage() the older spooler. All
// three return deliveries, which are compared either by their short texts or in full with what
// this process makes of the same source.
class ChildProcessTest : public EndToEndTest {
 protected:
  /// A part as the spooler handed it out.
  struct Delivery {
    // The reference's unique ID, by which ExpectSameAsInProcess() finds the same part in a second
    // import of the source.
    unsigned id;
    bool from_child;
    // Null when no result came, which Text() shows as "nothing".
    PartResult part;
    // Null unless with_scenes_ is set, and also when the scene's import gave no result.
    Scene scene;

    /// "bolt" when a child converted it, "bolt here" when this process did.
    std::string Text() const {
      // A part must have at least one body, or at() throws. "nothing" means that the child's
      // failure was final, while "nothing here" means that the part was left to this process and
      // gave no result here either.
      return (part ? ModelOf(*part).bodies.at(0).name.str() : "nothing") +
             (from_child ? "" : " here");
    }
  };

  // Runs while batch_ still exists but after the test's own spoolers and pools are gone, so the
  // files of a conversion must have been removed by then, whatever the test did.
  ~ChildProcessTest() override { EXPECT_THAT(temporary_.List(), IsEmpty()); }

  /// An assembly of these parts, each in a file of its own and with a body of its name.
  VORNString WriteAssembly(const std::vector<std::string>& names) const {
    std::string definitions, instances;
    for (const std::string& name : names) {
      Write(name + ".vkel", Document(Body(name)));
      // The shared beginning of both entries, with a comma from the second name on. For "bolt" the
      // definition becomes {"id": "bolt", "part": "bolt.vkel"} and the instance {"id": "bolt-1",
      // "definition": "bolt"}. A test may still replace a part's file before it imports the
      // assembly.
      const std::string id = (instances.empty() ? "" : ",") + (R"({"id": ")" + name);
      definitions += id + R"(", "part": ")" + name + R"(.vkel"})";
      instances += id + R"(-1", "definition": ")" + name + R"("})";
    }
    return Write("top.vkel", Document(R"("definitions": [)" + definitions + R"(], "instances": [)" +
                                      instances + "]"));
  }

  // The fixture owns the batch and replaces it at the next call, so a spooler or job of the
  // earlier batch must no longer be in use then. A test that wants scenes must set with_scenes_
  // before the call.
  Batch& MakeBatch(VORNKelInputProductStructure& product, const VORNKelPolicy& policy = {},
                   int processes = 2) {
    batch_ = std::make_unique<Batch>(product, &policy);
    batch_->AddRepToTranslate(Batch::RepsToTranslate_t::Mechanical);
    if (with_scenes_) batch_->AddRepToTranslate(Batch::RepsToTranslate_t::Visualization);
    batch_->SetNumberOfProcessorsToUse(processes);
    return *batch_;
  }

  // Imports the part that a job has made available. The reference must already be tied to its job,
  // because without one the part counts as converted in this process.
  Delivery Take(const VORNKelInputPSReference& reference, const VORNKelPolicy& policy) const {
    const Job* job = reference.GetImpl()->GetChildJob();
    PartResult part = ImportPart(reference, policy);
    // A part that came from the child shares its log's path with the result that the child sent.
    const VORNKelPartImportResult* sent = job ? job->GetPartImportResult() : nullptr;
    // A job left to the parent gives false whatever the import returned. Otherwise a missing part
    // counts as the child's, since its failure was taken over, and a part that is there counts
    // only if it still carries the log path of what the child sent.
    const bool from_child = job && !job->MustBeConvertedInParent() &&
                            (!part || (sent && part->GetLogFilePath() == sent->GetLogFilePath()));
    // The part is moved away here, so from_child had to be worked out before. The scene is
    // imported after the part, with the same policy.
    return {reference.GetUniqueID(), from_child, std::move(part),
            with_scenes_ ? ImportScene(reference, policy) : nullptr};
  }

  // Takes each reference before it waits for the next one. With several children the order is that
  // in which the jobs finish, so such tests compare without order. A spooler that has nothing to
  // give ends the loop at once, and the list is empty.
  std::vector<Delivery> TakeAll(Spooler& spooler) {
    std::vector<Delivery> deliveries;
    VORNKelInputPSReferenceImpl* reference = nullptr;
    VORNKelPolicy* policy = nullptr;
    while (spooler.WaitForNextAvailableReference(kForever, reference, policy) ==
           WaitResult::JobFinished) {
      deliveries.push_back(Take(VORNKelInputPSReference(reference), *policy));
    }
    return deliveries;
  }

  // The spooler is gone when the caller sees the deliveries, so the comparisons that follow also
  // show that parts and scenes outlive it.
  std::vector<Delivery> Spool(Batch& batch) {
    Spooler spooler(batch);
    EXPECT_TRUE(spooler.InitiateConversion());
    return TakeAll(spooler);
  }

  static std::vector<std::string> Texts(const std::vector<Delivery>& deliveries) {
    std::vector<std::string> texts;
    for (const Delivery& delivery : deliveries) texts.push_back(delivery.Text());
    return texts;
  }

  /// Runs the batch in one child, as a spooler does, with `fault` in the job at `index`.
  std::vector<Delivery> SpoolWith(Batch& batch, std::size_t index, Fault fault,
                                  const VORNString& path = {},
                                  std::chrono::milliseconds time_limit = {}) {
    constexpr auto kType = VORNProcessPool::ChildProcessType::QMX;
    std::vector<std::unique_ptr<FaultyJob>> jobs;
    // Filled anew by each Next() call, and used again below for the metadata of the finished jobs.
    Batch::JobMetaData_t record;
    for (auto records = batch.GetJobs(); records.Next(record);) {
      jobs.push_back(std::make_unique<FaultyJob>(nullptr, &batch, record, kType));
    }
    // The index counts in the batch's order, which for WriteAssembly({"a", "b"}) makes 1 the part
    // "b". An index beyond the last job throws.
    jobs.at(index)->SetFault(fault, path);

    // Declared after the jobs, so that it is destroyed before them: it was given plain pointers to
    // them.
    const std::unique_ptr<VORNProcessPool> pool(VORNProcessPool::CreateVORNProcessPool());
    // With a single child, the jobs after the faulty one can be converted in a child only if the
    // pool goes on after the fault.
    EXPECT_TRUE(pool->Start(kType, 1));
    pool->SetJobTimeLimit(time_limit);
    for (const auto& job : jobs) pool->Submit(job.get());

    std::vector<Delivery> deliveries;
    for (VORNProcessJob* next = nullptr;
         pool->WaitForNextJob(next, kForever) == WaitResult::JobFinished;) {
      // The cast holds because the pool was given nothing but the jobs made above.
      auto* job = static_cast<Job*>(next);
      // A job that did not run must not show a result, or half of a reply could be taken for a
      // part.
      EXPECT_TRUE(job->HasRun() || !job->GetPartImportResult()) << "a partial result was kept";
      record = job->GetMetaData();
      // Must come before Take(), which asks the reference for its child job.
      record.reference->TurnToChildJob(job);
      deliveries.push_back(Take(VORNKelInputPSReference(record.reference), *record.policy));
    }
    return deliveries;
  }

  /// One pass of the older spooler.
  std::vector<Delivery> Manage(VORNKelInputProductStructure& product,
                               const VORNKelPolicy& policy = {}) {
    // Works by IDs: the spooler names a reference that is ready, and the part is then imported
    // from the product. These references have no child job, so the deliveries read "sound here"
    // even though the converter manager prepared them.
    VORNKelMultiProcessSpooler spooler(product);
    const VORNKelRep rep = with_scenes_ ? VORNKelRep::Both : VORNKelRep::Mechanical;
    EXPECT_TRUE(spooler.InitiateConversionWithPolicy(policy, rep));
    std::vector<Delivery> deliveries;
    while (!spooler.IsComplete()) {
      unsigned id = 0;
      // Leaves the loop when nothing more is offered, so that a spooler that never completes
      // cannot keep the test going.
      if (!spooler.HasDataAvailableFor(id)) break;
      deliveries.push_back(Take(product.GetReferenceFromId(id), policy));
    }
    return deliveries;
  }

  // A scene from a child has been through a record, so it is compared with a local scene that has
  // been written and read back as well. One made in this process is compared with the local scene
  // directly.
  static void ExpectSameScene(const Delivery& delivery, const Scene& local) {
    ASSERT_TRUE(local && delivery.scene) << delivery.id;
    VORNKelVizImportResultImpl sent;
    RoundTrip(*local, sent);
    EXPECT_EQ(DescribeVisualization(*delivery.scene->GetVisualizationData()),
              DescribeVisualization(*(delivery.from_child ? sent : *local).GetVisualizationData()));
  }

  /// `failed` is a part that must have come without a result.
  void ExpectSameAsInProcess(const VORNString& path, const VORNKelPolicy& policy,
                             const std::vector<Delivery>& deliveries,
                             std::optional<unsigned> failed = {}) {
    // A fresh import, whose references have no child jobs, so what is compared with is really made
    // here. The IDs match because both imports read the same source with the same policy.
    const VORNKelInputProductStructure& product = Import(path, policy);
    std::set<unsigned> ids;
    for (const Delivery& delivery : deliveries) {
      ids.insert(delivery.id);
      const VORNKelInputPSReference reference = product.GetReferenceFromId(delivery.id);
      // Without a `failed` ID this is false for each delivery, as an empty optional equals no
      // number.
      if (delivery.id == failed) {
        EXPECT_FALSE(delivery.part || delivery.scene) << reference.GetReferenceName();
        continue;
      }
      // Ends the whole comparison, not just this pass, because the lines below use the part.
      ASSERT_TRUE(delivery.part) << reference.GetReferenceName();
      const PartResult local = ImportPart(reference, policy);
      EXPECT_EQ(DescribeBodies(*delivery.part), DescribeBodies(*local));

      // What a child sends has lost what the record leaves out.
      VORNKelPartImportResult expected = *local;
      // Replaces the copy by what is left after writing and reading the record. For a part
      // converted in this process the copy stays as it is, and nothing may be missing.
      if (delivery.from_child) RoundTrip(*local, expected);
      const auto stores = StoresOf(*delivery.part);
      for (const auto& [topic, bytes] : StoresOf(expected)) {
        EXPECT_TRUE(stores.at(topic) == bytes) << topic << " of " << reference.GetReferenceName();
      }
      if (with_scenes_) ExpectSameScene(delivery, ImportScene(reference, policy));
    }
    // The two counts together prove that each reference came exactly once. Had one of three come
    // twice and another not at all, there would be two IDs for three references.
    EXPECT_THAT(ids, SizeIs(product.GetUniqueReferencesCount()));
    EXPECT_THAT(deliveries, SizeIs(ids.size()));
  }

  // Read by MakeBatch(), Manage(), Take() and the comparison, so it must be set before the first
  // of them and not changed in between.
  bool with_scenes_ = false;  // Whether scenes are converted and imported too.
  ScratchDirectory logs_;
  // Where the conversions keep their working files. The destructor expects it to be empty.
  ScopedTemporaryDirectory temporary_;
  std::unique_ptr<Batch> batch_;
};

TEST_F(ChildProcessTest, ChildrenGiveTheSampleAsThisProcessDoes) {
  with_scenes_ = true;
  for (const auto kernel : {VORNSystemType::QMX, VORNSystemType::Ordo, VORNSystemType::Parasolid}) {
    SCOPED_TRACE(VORNQ9System::GetSystemName(kernel));
    // Must come before the import, so that the product and its parts use this kernel.
    UseKernel(kernel);
    const auto deliveries = Spool(MakeBatch(Import(SamplePath("winch.vkel"))));
    for (const Delivery& delivery : deliveries) EXPECT_TRUE(delivery.from_child) << delivery.id;
    ExpectSameAsInProcess(SamplePath("winch.vkel"), {}, deliveries);
  }
}

TEST_F(ChildProcessTest, TheConverterManagerGivesTheSampleAsThisProcessDoes) {
  with_scenes_ = true;
  // The second sample is a part and not an assembly, which the manager must handle as well.
  for (const char* sample : {"winch.vkel", "parts/wheel.vkel"}) {
    ExpectSameAsInProcess(SamplePath(sample), {}, Manage(Import(SamplePath(sample))));
  }
}

TEST_F(ChildProcessTest, PartsOfAFormatLibraryArriveAsThisProcessReadsThem) {
  // Not in the temporary directory, which must be left empty: Windows keeps a loaded library's
  // file.
  const std::string library = ReadTextFile(VORNKEL_STL_FORMAT_FILE);
  // Stored under the Linux and the Windows name, so that the same lines serve both platforms.
  Write("formats/libVORNKelFormatStl.so", library);
  Write("formats/VORNKelFormatStl.dll", library);
  // Must be set before the import below and stay set during the conversions, as the children need
  // the library too.
  const ScopedVariable format_path("VORN_FORMAT_PATH", scratch_.PathOf("formats"));
  Write("wedge.stl", R"(solid Wedge
  facet normal 0 0 -1
    outer loop
      vertex 0 0 0
      vertex 0 20 0
      vertex 30 0 0
    endloop
  endfacet
  facet normal 0 -1 0
    outer loop
      vertex 0 0 0
      vertex 30 0 0
      vertex 0 0 10
    endloop
  endfacet
endsolid Wedge
)");
  Write("pin.vkel", Document(Body("pin")));
  // Three instances of two definitions: the wedge is used twice but must be delivered once.
  const VORNString path = Write("top.vkel", Document(R"("definitions": [
    {"id": "wedge", "part": "wedge.stl"}, {"id": "pin", "part": "pin.vkel"}],
    "instances": [{"id": "wedge-1", "definition": "wedge"}, {"id": "pin-1", "definition": "pin"},
                  {"id": "wedge-2", "definition": "wedge", "translation": [50, 0, 0]}])"));

  const VORNKelInputProductStructure& product = Import(path);
  const VORNKelInputPSReference wedge = product.GetRootInstance(0).GetReference();
  EXPECT_EQ(wedge.GetDefinitionDocumentType(), "stl");
  EXPECT_EQ(product.GetRootInstance(1).GetReference().GetDefinitionDocumentType(), "vkel");
  const PartResult part = ImportPart(wedge);
  ASSERT_TRUE(part);
  const modeler::Model& model = ModelOf(*part);
  ASSERT_THAT(model.bodies, SizeIs(1));
  EXPECT_EQ(model.bodies[0].name, "Wedge");
  ASSERT_THAT(model.bodies[0].faces, SizeIs(1));
  // Two facets with three vertices each. Corners that they share, such as 0 0 0, are not merged,
  // so the indices simply run from 0 to 5.
  EXPECT_THAT(model.bodies[0].faces[0].facets.triangles, ElementsAre(0, 1, 2, 3, 4, 5));
  // Points are stored as single coordinates. Indices 3 to 5 are the second vertex, 0 20 0, so
  // index 4 is its y.
  EXPECT_EQ(model.bodies[0].faces[0].facets.points.at(4), 20);

  with_scenes_ = true;
  const auto deliveries = Spool(MakeBatch(Import(path)));
  for (const Delivery& delivery : deliveries) EXPECT_TRUE(delivery.from_child) << delivery.id;
  ExpectSameAsInProcess(path, {}, deliveries);
  ExpectSameAsInProcess(path, {}, Manage(Import(path)));
}

TEST_F(ChildProcessTest, BothRoadsFollowThePolicy) {
  const VORNKelOptions no_pmi = ListOf({{"*.*.Mechanical.ProcessFeatureToleranceReps", 2}});
  const VORNKelOptions inches = ListOf({{"QMX.*.Modeler.Units", static_cast<int>(VORNUnit::Inch)}});
  VORNKelPolicy policy;
  // One option list applies to any system and the other to QMX alone. The unit is part of the text
  // from DescribeBodies(), so a road that ignored the second would show there.
  policy.AddOrUpdateMechanicalOptions("*", &no_pmi);
  policy.AddOrUpdateModelerOptions("QMX", &inches);

  const VORNString path = SamplePath("winch.vkel");
  // The policy must be given both to the import and to the batch, and again to the comparison, or
  // the two sides would differ by their options.
  ExpectSameAsInProcess(path, policy, Spool(MakeBatch(Import(path, policy), policy)));
  ExpectSameAsInProcess(path, policy, Manage(Import(path, policy), policy));
}

TEST_F(ChildProcessTest, APartThatFailsIsReportedAsItIsInThisProcess) {
  const VORNString path = WriteAssembly({"broken", "empty", "missing", "sound"});
  Write("broken.vkel", Document(R"("bodies": [{"id": 7}])"));
  Write("empty.vkel", Document(R"("name": "Nothing")"));
  // WriteAssembly() wrote the file, so it has to be removed to make the part missing.
  VORNFilePath(scratch_.PathOf("missing.vkel")).RemoveFile();
  // Taking the reports also empties the list, so each call sees what came since the last one. A
  // multiset is used because children may finish in another order, while the number of equal
  // messages still counts.
  const auto messages = [&] {
    std::multiset<std::string> texts;
    for (const VORNResult& report : TakeReports()) texts.insert(report.GetMessage().str());
    return texts;
  };

  const VORNKelInputProductStructure& product = Import(path);
  // The reference result: each part is imported directly, without a spooler.
  for (int i = 0; i < 4; ++i) ImportPart(product.GetUniqueReference(i));
  const auto expected = messages();
  ASSERT_THAT(expected, SizeIs(2));

  const VORNKelPolicy policy = LoggingPolicy(logs_.Path(), "all.log", kAppend);
  // One part comes back as the child's own failure and two are tried again here, yet the messages
  // must be the same as without children.
  EXPECT_THAT(Texts(Spool(MakeBatch(Import(path, policy), policy))),
              UnorderedElementsAre("nothing here", "nothing", "nothing here", "sound"));
  EXPECT_EQ(messages(), expected);
  EXPECT_THAT(logs_.List(), ElementsAre("all.log"));

  EXPECT_THAT(Texts(Manage(Import(path))),
              ElementsAre("nothing here", "nothing here", "nothing here", "sound here"));
  EXPECT_EQ(messages(), expected);
}

TEST_F(ChildProcessTest, TheSceneOfAJobThatDidNotRunIsImportedInThisProcess) {
  with_scenes_ = true;
  const VORNString path = SamplePath("winch.vkel");
  // The job at index 0 loses its child while it runs, so both its part and its scene must be made
  // here. The comparison then expects them without the loss that a record causes.
  const auto deliveries = SpoolWith(MakeBatch(Import(path)), 0, Fault::DiesDuringTheJob);
  EXPECT_FALSE(deliveries.at(0).from_child);
  ExpectSameAsInProcess(path, {}, deliveries);
}

TEST_F(ChildProcessTest, AFaultOfAChildCostsOnlyItsOwnJob) {
  const VORNString path = WriteAssembly({"a", "b", "c", "d"});
  // Where the child dies after the job, its result has already arrived and is kept. In the other
  // cases with a fault the part is converted here, and its neighbours still come from a child.
  const std::pair<Fault, const char*> cases[] = {
      {Fault::None, "b"},
      {Fault::DiesBeforeTheJob, "b here"},
      {Fault::DiesDuringTheJob, "b here"},
      {Fault::ExitsEarly, "b here"},
      {Fault::DiesAfterTheJob, "b"},
      {Fault::SendsShortReply, "b here"},
      {Fault::SendsGarbledReply, "b here"},
      {Fault::SendsNoResult, "b here"},
      {Fault::DamagesBodies, "b here"},
  };
  for (const auto& [fault, expected] : cases) {
    // Imports and batches anew for each fault, so that no reference brings a job along from the
    // pass before.
    EXPECT_THAT(Texts(SpoolWith(MakeBatch(Import(path)), 1, fault)),
                UnorderedElementsAre("a", expected, "c", "d"))
        << "fault " << static_cast<int>(fault);
  }
}

TEST_F(ChildProcessTest, AChildsWordThatItConvertedAPartIsNotEnough) {
  // A reply that holds no part, and a part whose bodies the host cannot read.
  for (const Fault fault : {Fault::SendsNoResult, Fault::DamagesBodies}) {
    const VORNString path = SamplePath("winch.vkel");
    const auto deliveries = SpoolWith(MakeBatch(Import(path)), 1, fault);
    EXPECT_FALSE(deliveries.at(1).from_child);
    ExpectSameAsInProcess(path, {}, deliveries);
    // The host's second attempt succeeds, so the child's useless answer must not be reported as a
    // failure.
    EXPECT_THAT(TakeReports(), IsEmpty()) << "fault " << static_cast<int>(fault);
  }
}

TEST_F(ChildProcessTest, AStuckChildCostsItsPartWithoutHangingTheHost) {
  with_scenes_ = true;
  const VORNString path = WriteAssembly({"a", "b", "c", "d"});
  const auto deliveries =
      SpoolWith(MakeBatch(Import(path)), 1, Fault::StopsDuringTheJob, {}, std::chrono::seconds(1));
  // The part is not converted here either, where it would hang the host instead.
  EXPECT_THAT(Texts(deliveries), UnorderedElementsAre("a", "nothing", "c", "d"));
  // The scene of the stopped job must be missing too, and no other one.
  for (const Delivery& delivery : deliveries) EXPECT_EQ(!delivery.scene, !delivery.part);

  const auto reports = TakeReports();
  // Two reports for one part: its import and the import of its scene each report the deadline.
  ASSERT_THAT(reports, ElementsAre(VORNResult::Failure, VORNResult::Failure));
  for (const VORNResult& report : reports) {
    EXPECT_THAT(report.GetMessage().str(),
                testing::AllOf(HasSubstr("b.vkel"), HasSubstr("deadline of 1 seconds")));
  }
}

// CTest runs this one with a deadline of a second, and with children that never wake up.
TEST_F(ChildProcessTest, TheDeadlineIsTakenFromTheEnvironment) {
  int seconds = 0;
  if (VORNEnvironment::GetVariable("KEL_MPROC_JOB_TIMEOUT", seconds).IsFailure()) {
    GTEST_SKIP() << "needs a short deadline";
  }
  // Inherited by the children, which then never answer, so each job runs into the deadline.
  const ScopedVariable asleep("KEL_Q9_CHILD_SLEEP_WHEN_START", "1");
  EXPECT_THAT(Texts(Spool(MakeBatch(Import(WriteAssembly({"a", "b", "c"}))))),
              ElementsAre("nothing", "nothing", "nothing"));
  const auto reports = TakeReports();
  // One report for each part, since no scenes are asked for here.
  ASSERT_THAT(reports, SizeIs(3));
  const std::string deadline = "deadline of " + std::to_string(seconds) + " seconds";
  for (const VORNResult& report : reports) {
    EXPECT_THAT(report.GetMessage().str(), HasSubstr(deadline));
  }
}

// A hundred parts, with children killed at random and one that stops. A child's death costs only
// the time to convert its part here, and the stop costs that one part.
TEST_F(ChildProcessTest, ASoakOfKillsAndAStopChangesNothingButTheStoppedPart) {
  if (!kCanKill || !std::filesystem::exists("/proc/self/task")) {
    GTEST_SKIP() << "finds the children in /proc, and kills them";
  }
  with_scenes_ = true;
  std::vector<std::string> names;
  for (int i = 0; i < 100; ++i) names.push_back("part" + std::to_string(i));
  const VORNString path = WriteAssembly(names);
  const char* samples[] = {"bolt", "crank", "drum", "frame", "housing", "pinion", "wheel"};
  // Replaces the plain parts by samples in turn, before the assembly is imported: i = 12 gives the
  // sample at 12 % 7 = 5, the pinion.
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string text = ReadTextFile(SamplePath(VORNString("parts/") + samples[i % 7] + ".vkel"));
    // Nine is the length of "name": " with its quotes, so the inner search gives the start of the
    // first name and the outer one its closing quote. The number goes in front of that: a name X
    // becomes "X 12" for i = 12. Results that were mixed up between parts would thus show.
    text.insert(text.find('"', text.find(R"("name": ")") + 9), " " + std::to_string(i));
    Write(names[i] + ".vkel", text);
  }

  const unsigned seed = std::random_device()();
  std::mt19937 random(seed);
  // Shown when a check fails, so that the same random choices can be made again. The timing of the
  // processes still differs from run to run.
  SCOPED_TRACE("seed " + std::to_string(seed));
  constexpr auto kType = VORNProcessPool::ChildProcessType::QMX;
  Batch& batch = MakeBatch(Import(path), {}, 4);
  std::vector<std::unique_ptr<FaultyJob>> jobs;
  Batch::JobMetaData_t record;
  for (auto records = batch.GetJobs(); records.Next(record);) {
    jobs.push_back(std::make_unique<FaultyJob>(nullptr, &batch, record, kType));
  }
  // Early, so that the kills, which wait for the stop, have most of the batch before them.
  FaultyJob& stopped = *jobs.at(std::uniform_int_distribution<std::size_t>(0, 9)(random));
  stopped.SetFault(Fault::StopsDuringTheJob);

  // As in SpoolWith(), the pool is declared after the jobs so that it is destroyed first.
  const std::unique_ptr<VORNProcessPool> pool(VORNProcessPool::CreateVORNProcessPool());
  ASSERT_TRUE(pool->Start(kType, 4));
  pool->SetJobTimeLimit(std::chrono::seconds(1));
  for (const auto& job : jobs) pool->Submit(job.get());

  // Before the stop a kill could take the stopped job's child before it begins that job, which
  // would then be converted here.
  // Kills keep pace with the parts that arrive, however fast the children are.
  bool has_stopped = false;
  int kills = 0;
  std::vector<Delivery> deliveries;
  std::uniform_int_distribution<int> pause(2, 40);
  std::bernoulli_distribution kill_now(1.0 / 3);
  // Starts as TimedOut just to enter the loop. A wait that times out goes round again, and only
  // NothingLeft ends it.
  for (WaitResult result = WaitResult::TimedOut; result != WaitResult::NothingLeft;) {
    VORNProcessJob* next = nullptr;
    // The short random wait varies the moment at which the next finished job is taken.
    result = pool->WaitForNextJob(next, pause(random));
    if (result != WaitResult::JobFinished) continue;
    auto* job = static_cast<Job*>(next);
    record = job->GetMetaData();
    record.reference->TurnToChildJob(job);
    deliveries.push_back(Take(VORNKelInputPSReference(record.reference), *record.policy));

    const std::vector<int> children = RunningChildren();
    // Stopped children are not in the list, so fewer than the four that were started is taken as a
    // sign of the stop. The flag stays set, because the count can rise again once the pool has
    // replaced that child. HasTimedOut() covers a stop that was over before it was seen here.
    has_stopped = has_stopped || children.size() < 4 || stopped.HasTimedOut();
    if (has_stopped && !children.empty() && kill_now(random)) {
      // The range includes both ends, hence the size minus one. An empty list must be ruled out
      // first, as the subtraction would wrap around.
      const int victim =
          children[std::uniform_int_distribution<std::size_t>(0, children.size() - 1)(random)];
      // Adds one only when the signal could be sent.
      kills += Kill(victim);
    }
  }
  const auto from_children = std::count_if(deliveries.begin(), deliveries.end(),
                                           [](const Delivery& each) { return each.from_child; });
  std::printf("%d children killed, %d parts converted in children\n", kills,
              static_cast<int>(from_children));
  // Puts the number into the test's XML report as well.
  RecordProperty("kills", kills);

  EXPECT_TRUE(stopped.HasTimedOut());
  const unsigned stopped_id = stopped.GetMetaData().reference->GetUniqueID();
  // The stopped part must have come without a result. The other 99 must equal what this process
  // makes of them, whether or not their child was killed.
  ExpectSameAsInProcess(path, {}, deliveries, stopped_id);
  const auto reports = TakeReports();
  // One report for the stopped part and one for its scene. The killed children must cause none.
  EXPECT_THAT(reports, SizeIs(2));
  for (const VORNResult& report : reports) {
    EXPECT_THAT(report.GetMessage().str(),
                HasSubstr(VORNFilePath(stopped.GetInputPathName()).GetName().str()));
  }
  // Without lower bounds the test could pass although hardly a child was killed, or although
  // nearly all parts were converted here.
  EXPECT_GT(kills, 10);
  EXPECT_GT(from_children, 10);
}

TEST_F(ChildProcessTest, AChildCannotMakeTheHostReadOrRemoveOtherFiles) {
  const VORNString path = WriteAssembly({"a"});
  // The child names the assembly's own file as its output. The reply is not accepted, and the part
  // is converted here.
  EXPECT_THAT(Texts(SpoolWith(MakeBatch(Import(path)), 0, Fault::NamesOutputFile, path)),
              ElementsAre("a here"));

  const VORNKelPolicy policy = LoggingPolicy(logs_.Path(), "all.log", kAppend);
  const ScratchDirectory other;
  const VORNString elsewhere = other.Write("KEL_QMX_Part_1.log", "secret");
  // The first file lies in the log directory but is not named like a child's log, the second has
  // such a name but lies elsewhere, and the third path reaches the second file through the log
  // directory and "..". None of them may be merged.
  for (const VORNString& file :
       {logs_.Write("notes.log", "secret"), elsewhere,
        logs_.PathOf("../" + VORNFilePath(other.Path()).GetName() + "/KEL_QMX_Part_1.log")}) {
    SpoolWith(MakeBatch(Import(path, policy), policy), 0, Fault::NamesLog, file);
    EXPECT_THAT(ReadTextFile(logs_.PathOf("all.log")), Not(HasSubstr("secret"))) << file;
  }
  // Merging a log also removes it, so both files must still be there.
  EXPECT_TRUE(FileExists(logs_.PathOf("notes.log")) && FileExists(elsewhere));

  // The counterpart: with both the right directory and the right name the log is merged and
  // removed, which shows that the cases above were turned down for their paths.
  const VORNString own = logs_.Write("KEL_QMX_Part_1.log", "the child's own");
  SpoolWith(MakeBatch(Import(path, policy), policy), 0, Fault::NamesLog, own);
  EXPECT_THAT(ReadTextFile(logs_.PathOf("all.log")), HasSubstr("the child's own"));
  EXPECT_FALSE(FileExists(own));
}

TEST_F(ChildProcessTest, AChildsExceptionReachesTheHostWithItsTexts) {
  // The logging directory does not exist, which makes the conversion in the child throw.
  Spooler spooler(MakeBatch(Import(WriteAssembly({"a"})), LoggingPolicy(logs_.PathOf("absent"))));
  spooler.InitiateConversion();
  VORNKelInputPSReferenceImpl* reference = nullptr;
  VORNKelPolicy* policy = nullptr;
  ASSERT_EQ(spooler.WaitForNextAvailableReference(kForever, reference, policy),
            WaitResult::JobFinished);
  ASSERT_EQ(reference->GetChildJob()->GetImportErrorType(), Job::ImportErrorType_t::Exception);

  // Neither this call nor the one below is given the logging policy, so the exception must come
  // from what the job brought back.
  EXPECT_THROW(ImportScene(VORNKelInputPSReference(reference), {}), VORNException);
  try {
    ImportPart(VORNKelInputPSReference(reference));
    // Keeps the test from passing when the import returns normally and the checks in the handler
    // are never reached.
    ADD_FAILURE() << "nothing was thrown";
  } catch (const VORNException& error) {
    EXPECT_EQ(error.GetErrorId(), int{VORNException::kGeneralError});
    EXPECT_EQ(error.GetRequest(), "No logging output directory defined.");
    EXPECT_THAT(error.GetDiagnostic().str(), HasSubstr("requires a user defined ouput directory"));
    EXPECT_THAT(error.GetAdvice().str(), HasSubstr("Specify a logging output directory"));
  }
}

TEST_F(ChildProcessTest, AChildFindsThePartsOfOneFileByPIDOrLeavesThemToTheHost) {
  // Within top.vkel the second "x" has another PID than within sub.vkel, which its child reads.
  Write("sub.vkel", Document(R"("definitions": [{"id": "x", "part": {)" + Body("sub-x") +
                             R"(}}, {"id": "z", "part": {)" + Body("z") + R"(}}],
      "instances": [{"id": "1", "definition": "x"}, {"id": "2", "definition": "z"}])"));
  const VORNString path =
      Write("top.vkel", Document(R"("definitions": [{"id": "x", "part": {)" + Body("x") +
                                 R"(}}, {"id": "y", "part": {)" + Body("y") + R"(}},
                                                 {"id": "sub", "assembly": "sub.vkel"}],
      "instances": [{"id": "1", "definition": "x"}, {"id": "2", "definition": "y"},
                    {"id": "3", "definition": "sub"}])"));
  // A general option without a log: the fall-back must not switch logging on.
  const VORNKelPolicy policy = GeneralPolicy({{"*.*.*.Anything", 1}});
  // Four parts arrive once each. "z" is found in sub.vkel by its PID, while "sub-x" cannot be
  // matched there and is converted here.
  EXPECT_THAT(Texts(Spool(MakeBatch(Import(path), policy, 1))),
              UnorderedElementsAre("x", "y", "sub-x here", "z"));
}

TEST_F(ChildProcessTest, EachConfigurationOfAPartArrivesAsItsOwnResult) {
  Write("shaft.vkel", Document(Body("plain") + R"(, "configurations": [{"name": "Plain"},
      {"name": "Long", )" + Body("long") +
                               R"(}, {"name": "Short", )" + Body("short") + "}]"));
  const VORNString path = Write("top.vkel", Document(R"(
      "definitions": [{"id": "shaft", "part": "shaft.vkel"}],
      "instances": [{"id": "1", "definition": "shaft", "configuration": "Long"},
                    {"id": "2", "definition": "shaft"},
                    {"id": "3", "definition": "shaft", "configuration": "Short"}])"));
  // One child, so that it meets all three with the same document.
  VORNKelInputProductStructure& product = Import(path);
  // With one child the jobs finish in the order of the instances, so the order can be checked. The
  // instance that names no configuration gets the bodies of the document itself.
  EXPECT_THAT(Texts(Spool(MakeBatch(product, {}, 1))), ElementsAre("long", "plain", "short"));

  // One variable serves POSIX systems and the other Windows. Without a usable temporary directory
  // each part must be converted here, and the spooler still has to deliver them all.
  const ScopedVariable no_posix_directory("TMPDIR", temporary_.PathOf("absent"));
  const ScopedVariable no_windows_directory("TMP", temporary_.PathOf("absent"));
  EXPECT_THAT(Texts(Spool(MakeBatch(product))),
              ElementsAre("long here", "plain here", "short here"));
}

TEST_F(ChildProcessTest, AppendModeMergesTheChildrensLogsAndRemovesThem) {
  const VORNString path = WriteAssembly({"a", "b", "c"});
  // Counts how often the text occurs. The search goes on one character after each find, so it ends
  // at the last occurrence.
  const auto count = [&](const VORNString& file, const std::string& piece) {
    const std::string log = ReadTextFile(logs_.PathOf(file));
    int found = 0;
    for (auto at = log.find(piece); at != std::string::npos; at = log.find(piece, at + 1)) ++found;
    return found;
  };
  const std::string banner = "Start Translation of Part Definition Document In Assembly";

  const VORNKelPolicy policy = LoggingPolicy(logs_.Path(), "all.log", kAppend);
  Spool(MakeBatch(Import(path, policy), policy));
  EXPECT_THAT(logs_.List(), ElementsAre("all.log"));
  // Three parts give three banners but a single "Translator Name", so merging keeps the parts'
  // sections without repeating the head of the log.
  EXPECT_EQ(count("all.log", banner), 3);
  EXPECT_EQ(count("all.log", "Translator Name"), 1);
  EXPECT_GT(count("all.log", "b.vkel"), 0);

  // The next run logs to another file, so the path still active from the first run is dropped
  // before it.
  VORNKelLog::ClearActiveLogFilePath();
  const VORNKelPolicy terse = LoggingPolicy(logs_.Path(), "terse.log", kAppend, 4);
  Spool(MakeBatch(Import(path, terse), terse));
  EXPECT_THAT(logs_.List(), ElementsAre("all.log", "terse.log"));
  EXPECT_EQ(count("terse.log", banner), 0);
}

TEST_F(ChildProcessTest, AppendModeMergesTheLogOfAPartConvertedAgainHere) {
  // The child's log of a part whose bodies the host cannot read is merged before the host converts
  // the part itself, and leaves no file behind.
  const VORNString path = WriteAssembly({"a", "b"});
  const VORNKelPolicy policy = LoggingPolicy(logs_.Path(), "all.log", kAppend);
  const auto deliveries =
      SpoolWith(MakeBatch(Import(path, policy), policy), 1, Fault::DamagesBodies);
  EXPECT_FALSE(deliveries.at(1).from_child);
  // A second file here would be a log that was left behind when the child's result was given up.
  EXPECT_THAT(logs_.List(), ElementsAre("all.log"));
  EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(ChildProcessTest, TheLogsOfScenesAreMergedToo) {
  with_scenes_ = true;
  // Also those of a part without a scene, and of one that fails in its child.
  const VORNString faulty = WriteAssembly({"bare", "broken"});
  Write("bare.vkel", Document(R"("name": "Nothing")"));
  // The body's numeric ID makes the part fail, which leaves the reports expected at the end.
  Write("broken.vkel", Document(R"("bodies": [{"id": 7}])"));
  const VORNKelPolicy policy = LoggingPolicy(logs_.Path(), "all.log", kAppend);
  for (const VORNString& path : {SamplePath("winch.vkel"), faulty}) {
    Spool(MakeBatch(Import(path, policy), policy));
    EXPECT_THAT(logs_.List(), ElementsAre("all.log")) << path;
    EXPECT_THAT(ReadTextFile(logs_.PathOf("all.log")), HasSubstr("GRAPHICAL"));
  }
  EXPECT_THAT(TakeReports(), Not(IsEmpty()));
}

TEST_F(ChildProcessTest, AtomicModeLeavesALogForEachPart) {
  const VORNKelPolicy policy = LoggingPolicy(logs_.Path(), "top.log");
  const VORNString path = WriteAssembly({"a", "b"});
  for (const Delivery& delivery : Spool(MakeBatch(Import(path, policy), policy))) {
    // Text() is just the name, such as "a", when a child converted the part, and "a here"
    // otherwise. The check for "a.vkel" therefore also requires that the part came from a child.
    EXPECT_THAT(ReadTextFile(delivery.part->GetLogFilePath()->GetManagedString()),
                testing::AllOf(HasSubstr("Translator Name"), HasSubstr(delivery.Text() + ".vkel")));
  }
  // One log for the assembly and one for each of the two parts.
  EXPECT_THAT(logs_.List(), SizeIs(3));
}

TEST_F(ChildProcessTest, ASpoolerThatEndsEarlyLeavesNothingBehind) {
  VORNKelInputProductStructure& product = Import(WriteAssembly({"a", "b", "c"}));
  const VORNKelInputPSReference first = product.GetUniqueReference(0);
  {
    Spooler spooler(MakeBatch(product));
    // Nothing has been started yet, so this must return at once although it waits without limit.
    EXPECT_THAT(TakeAll(spooler), IsEmpty());
    spooler.InitiateConversion();
    // A second call during a conversion must start nothing more: there is still one entry in the
    // temporary directory, and each part is delivered once.
    spooler.InitiateConversion();
    EXPECT_THAT(temporary_.List(), SizeIs(1));
    EXPECT_THAT(Texts(TakeAll(spooler)), UnorderedElementsAre("a", "b", "c"));
    // Started again and not taken, so that the spooler is destroyed in the middle of its work.
    spooler.InitiateConversion();
    EXPECT_TRUE(first.GetImpl()->WasSpoolerExUsed());
  }
  EXPECT_THAT(temporary_.List(), IsEmpty());
  // The reference must forget the spooler, or the import below could wait for a job that no longer
  // exists.
  EXPECT_FALSE(first.GetImpl()->WasSpoolerExUsed());
  EXPECT_TRUE(ImportPart(first));
}

TEST_F(ChildProcessTest, APartThatIsLoadedAlreadyIsNotReplaced) {
  VORNKelInputProductStructure& product = Import(WriteAssembly({"a"}));
  // Kept until the end, so that the part stays loaded while the batch runs.
  const PartResult before = ImportPart(product.GetUniqueReference(0));
  // Compares addresses: an equal model that a child had sent would not do.
  EXPECT_EQ(&ModelOf(*Spool(MakeBatch(product)).at(0).part), &ModelOf(*before));
}

// CTest runs the next two again with the switches on, which the library reads as it loads.

TEST_F(ChildProcessTest, OnlyASwitchOverrulesAReaderThatRefusesChildren) {
  // A reader that turns down parallel conversion whatever it is asked.
  struct Refusing : VORNKelPartFakeAssemblyExporter {
    using VORNKelPartFakeAssemblyExporter::VORNKelPartFakeAssemblyExporter;
    bool CanPartsBeRunInParallel(const VORNIdentifiers&, int, VORNSystemType) override {
      return false;
    }
  };
  VORNKelInputProductStructure& product = Import(Write("a.vkel", Document(Body("a"))));
  // Put in place before the batch is made, so that the spooler meets this reader and not the one
  // from the import.
  product.GetImpl()->SetAssemblyRep(new Refusing(*product.GetInputDocument()));
  const bool forced = VORNEnvironment::IsSwitchedOn("KEL_FORCE_MPROC_PARALLEL");
  EXPECT_THAT(Texts(Spool(MakeBatch(product))), ElementsAre(forced ? "a" : "a here"));
}

TEST_F(ChildProcessTest, OnlyASwitchOpensTheOlderSpoolerToOtherKernels) {
  UseKernel(VORNSystemType::Ordo);
  VORNKelMultiProcessSpooler spooler(Import(WriteAssembly({"a"})));
  // The same test serves both settings: the conversion must start exactly when the switch is on.
  EXPECT_EQ(spooler.InitiateConversion(VORNKelRep::Mechanical),
            VORNEnvironment::IsSwitchedOn("KEL_ENABLE_MP_ORDO_OR_PARASOLID"));
}

TEST_F(ChildProcessTest, TheOlderSpoolerRunsOnePassAtATime) {
  VORNKelMultiProcessSpooler spooler(Import(WriteAssembly({"a"})));
  // A pass without a representation is refused and reported, and leaves the spooler complete, so
  // that a real pass can follow.
  EXPECT_FALSE(spooler.InitiateConversion(VORNKelRep::None));
  EXPECT_TRUE(spooler.IsComplete());
  EXPECT_THAT(TakeReports(), ElementsAre(VORNResult::NotAvailable));

  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(spooler.InitiateConversion(VORNKelRep::Mechanical));
    EXPECT_EQ(spooler.GetActiveRepresentation(), VORNKelRep::Mechanical);
    // While a pass is running another one cannot begin, whatever it asks for.
    EXPECT_FALSE(spooler.InitiateConversion(VORNKelRep::Visualization));
    unsigned id = 0;
    EXPECT_TRUE(spooler.HasDataAvailableFor(id));
    EXPECT_EQ(id, 1U);
    // The single part has been handed out, so there is nothing more to offer. That completes the
    // pass and lets the second round start with the same spooler.
    EXPECT_FALSE(spooler.HasDataAvailableFor(id));
    EXPECT_TRUE(spooler.IsComplete());
  }
}

}  // namespace
}  // namespace vornkel::test
