/*
 * Checks the job that carries one part conversion between a parent and a child process, without
 * starting a child. Written and Read run one of the job's four streaming methods on plain bytes,
 * so each message can be compared field by field. ErrorOfRun plays the child: it feeds a job its
 * input, runs it and returns its error. The remaining tests cover the temporary directories that
 * jobs create and the cache of product structures in a child.
 */
#include <string>

#include <VORNBase/FilePath.h>
#include <VORNBase/Library.h>
#include <VORNBase/MProcSystemBase.h>
#include <VORNKel/PartConvertChildProcessJob.h>
#include <VORNKel/VizImportResult.h>

#include <gmock/gmock.h>

#include "multiprocess/ChildProcessCache.h"
#include "tests/support/EndToEnd.h"
#include "tests/support/Policies.h"
#include "tests/support/Records.h"
#include "tests/support/ScopedVariable.h"

namespace vornkel::test {
namespace {

using Batch = VORNKelMultiProcessBatchDefinition;
using Job = VORNKelPartConvertChildProcessJob;
using Type = VORNProcessPool::ChildProcessType;

Bytes Written(Job& job, void (Job::*write)(VORNIPCOutStream&)) {
  VORNIPCOutStream out;
  (job.*write)(out);
  // The bytes are copied because the stream that holds them ends with this function.
  return {out.GetBytes().begin(), out.GetBytes().end()};
}

/// The output file that the job sends its child, the ninth of its input fields.
VORNFilePath OutputFileOf(Job& job) {
  const Bytes bytes = Written(job, &Job::StreamToChildInputArgs);
  VORNIPCInStream in(bytes);
  // The earlier fields are read only to move the stream forward, so their variables are reused;
  // text is overwritten until it holds the ninth field.
  bool flag = false;
  unsigned id = 0;
  int type = 0;
  VORNString text;
  in >> flag >> flag >> text >> flag >> text >> id >> text >> type >> text;
  return VORNFilePath(text);
}

void Read(Job& job, void (Job::*read)(VORNIPCInStream&), const Bytes& bytes) {
  VORNIPCInStream in(bytes);
  (job.*read)(in);
  // Bytes left over would mean that reader and writer disagree about the fields.
  EXPECT_EQ(in.GetBytesLeft(), 0U);
}

class JobTest : public EndToEndTest {
 protected:
  // Jobs share a directory that outlasts each of them, and the next test expects a new one in its
  // own temporary directory. The body runs before the fixture's members and base class are
  // destroyed.
  ~JobTest() override {
    VORNLibrary("VORNKel", "ShutdownChildProcessJobLib").LoadAndInitialize(true);
  }

  /// Runs a job in this process, as a child would, and answers its error. No PID when it is null.
  VORNException ErrorOfRun(const VORNString& file, const char* pid, Type type = Type::QMX) {
    Job job;
    Read(job, &Job::StreamFromParentInputArgs,
         BytesOf(true, false, file, pid != nullptr, pid, 1U, "vkel", static_cast<int>(type),
                 scratch_.PathOf("output"), VORNKelPolicy(), 0));
    job.Run();
    // The outcome must be Exception exactly when the error has a nonzero number.
    EXPECT_EQ(job.GetImportErrorType() == Job::ImportErrorType_t::Exception,
              job.GetKelError().GetErrorId() != 0);
    return job.GetKelError();
  }

  // With two parts in the file, a child needs a PID to know which one to convert.
  const VORNString two_parts_ = Write("two.vkel", Document(R"(
      "definitions": [{"id": "a", "part": {"bodies": []}}, {"id": "b", "part": {"bodies": []}}],
      "instances": [{"id": "1", "definition": "a"}, {"id": "2", "definition": "b"}])"));
};

TEST_F(JobTest, SendsItsInputInAFixedOrder) {
  // Must exist before the first job, so that the shared directory is created here and is the only
  // entry in the list.
  const ScopedTemporaryDirectory temporary;
  const VORNKelPolicy policy = LoggingPolicy("logs", "", VORNKelLoggingModeType::Append);
  Batch batch(Import(two_parts_), &policy);
  batch.AddRepToTranslate(Batch::RepsToTranslate_t::Visualization);
  Batch::JobMetaData_t record;
  // Runs to the end on purpose: record then holds the last job, the one for part "b".
  for (auto jobs = batch.GetJobs(); jobs.Next(record);) continue;

  Job job(nullptr, &batch, record, Type::Parasolid);
  EXPECT_TRUE(job.IsParallelizable());
  // The jobs share one private directory, and number their own directories inside it in turn.
  const std::string pid = std::to_string(VORNMProcSystemBase::GetProcessID());
  const std::string directory = temporary.List().at(0);
  EXPECT_THAT(directory, testing::StartsWith("MPJobs_" + pid + "_"));
  Job next(nullptr, &batch, record, Type::Parasolid);
  EXPECT_THAT(temporary.List(), testing::SizeIs(1));
  const VORNFilePath output = OutputFileOf(job);
  EXPECT_EQ(output.GetName(), "TemporaryOutputFile");
  const std::string name = output.GetDirectory().GetName().str();
  EXPECT_EQ(output.GetPath(),
            (VORNFilePath(temporary.Path()) + directory + name + "TemporaryOutputFile").GetPath());
  EXPECT_TRUE(output.GetDirectory().DoesDirectoryExist());
  ASSERT_THAT(name, testing::StartsWith("MPJob_" + pid + "_"));
  // Takes the digits after the last underscore: "MPJob_41_7" gives 7, so the next job must use
  // "MPJob_41_8".
  const unsigned number = std::stoul(name.substr(name.rfind('_') + 1));
  EXPECT_EQ(OutputFileOf(next).GetDirectory().GetName(),
            "MPJob_" + pid + "_" + std::to_string(number + 1));
  // The process type travels as a number, 3 for Parasolid here and 1 for Ordo below, so parent and
  // child must agree on these values.
  EXPECT_EQ(Written(job, &Job::StreamToChildInputArgs),
            BytesOf(false, true, job.GetInputPathName(), true, "b", 2U, "vkel", 3, output.GetPath(),
                    LoggingPolicy("logs"), 2));
  EXPECT_EQ(VORNFilePath(job.GetInputPathName()).GetName(), "two.vkel");

  // Without a batch the job still writes every field, as false, zero or empty, so the layout stays
  // the same.
  Job bare(nullptr, nullptr, {}, Type::Ordo);
  EXPECT_FALSE(bare.IsParallelizable());
  EXPECT_EQ(Written(bare, &Job::StreamToChildInputArgs),
            BytesOf(false, false, "", false, "", 0U, "", 1, "", VORNKelPolicy(), 0));
}

TEST_F(JobTest, MakesItsDirectoryBesideTheOthersAfterTheTemporaryDirectoryMoved) {
  const ScopedTemporaryDirectory temporary;
  const VORNKelPolicy policy;
  Batch batch(Import(two_parts_), &policy);
  Batch::JobMetaData_t record;
  ASSERT_TRUE(batch.GetJobs().Next(record));
  const auto directory_of = [](Job& job) { return OutputFileOf(job).GetDirectory(); };

  Job first(nullptr, &batch, record, Type::QMX);
  // Becomes the temporary directory only after the first job has chosen its place. The second job
  // must still go beside the first and leave this one empty.
  const ScopedTemporaryDirectory elsewhere;
  Job second(nullptr, &batch, record, Type::QMX);
  EXPECT_TRUE(directory_of(second).DoesDirectoryExist());
  EXPECT_EQ(directory_of(second).GetDirectory(), directory_of(first).GetDirectory());
  EXPECT_THAT(elsewhere.List(), testing::IsEmpty());
}

TEST_F(JobTest, SendsEachOutcomeInAFixedOrder) {
  const VORNKelPartImportResult part;
  const VORNKelVizImportResultImpl scene;
  // The leading number tells the outcome, and the error number comes next, ahead of the texts.
  const Bytes exception = BytesOf(1, 7, "request", "diagnostic", "advice", "id", "catalog", "log");
  Job job;
  // One job reads all four replies in turn, so anything left from an earlier outcome would show up
  // in the bytes written back.
  for (const Bytes& reply : {BytesOf(0, true, "", part, true, scene),
                             BytesOf(0, false, true, scene), BytesOf(2, "log"), exception}) {
    Read(job, &Job::StreamFromChildOutputArgs, reply);
    EXPECT_EQ(Written(job, &Job::StreamToParentOutputArgs), reply);
  }
  // The constructor takes the error number fourth, but the stream carries it first.
  EXPECT_EQ(BytesOf(1, VORNException("request", "diagnostic", "advice", 7, "id", "catalog", "log")),
            exception);
}

TEST_F(JobTest, LeavesAPartThatItCannotTellToTheParent) {
  const std::string not_found =
      "Should have translated a part in the child process but could not find PID (";
  // The three runs happen while this array is filled, so their reports are all waiting when
  // TakeReports is called below.
  const std::pair<VORNException, std::string> cases[] = {
      {ErrorOfRun(two_parts_, nullptr),
       "Monolitic Assembly detected in child process without supporting PID."},
      {ErrorOfRun(two_parts_, "c"), not_found + "c)"},
      {ErrorOfRun(scratch_.PathOf("absent.vkel"), nullptr), not_found + "UNKNOWN PID)"},
  };
  for (const auto& [error, request] : cases) {
    EXPECT_EQ(error.GetErrorId(), 2018001);
    EXPECT_EQ(error.GetRequest().str(), request);
  }
  EXPECT_THAT(TakeReports(), testing::SizeIs(1)) << "the absent file";

  // With a single part in the file there is nothing to choose between, so even a PID that does not
  // match is accepted.
  const VORNString lone = Write("lone.vkel", Document(R"("bodies": [])"));
  EXPECT_EQ(ErrorOfRun(lone, "another PID").GetErrorId(), 0);
}

TEST_F(JobTest, FailsWithoutItsKernelsLibrary) {
  // The PID "a" exists in the file, so the error comes from the importer and not from the search
  // for the part.
  const VORNException error = ErrorOfRun(two_parts_, "a", Type{});
  EXPECT_EQ(error.GetErrorId(), int{VORNException::kGeneralError});
  EXPECT_EQ(error.GetRequest(), "Could not create VORNKelMPPartImporterAbstraction");
}

TEST(ChildProcessCache, DropsWhatWasUsedLongestAgoForAFifthEntry) {
  VORNKelChildProcessCache cache;
  for (const char* file : {"a", "b", "c", "d"}) cache.CreateInputProductStructure(file, "x");
  // Finding an entry counts as using it. This makes "b" the one unused for longest, although "a"
  // was created first.
  EXPECT_TRUE(cache.FindInputProductStructure("a", "x"));
  // Both texts form the key, so the same file with another second text is a miss.
  EXPECT_FALSE(cache.FindInputProductStructure("a", "y"));

  cache.CreateInputProductStructure("e", "x");
  // The failed search must not create an entry, or it would push out one of the four checked next.
  EXPECT_FALSE(cache.FindInputProductStructure("b", "x"));
  for (const char* file : {"a", "c", "d", "e"}) {
    EXPECT_TRUE(cache.FindInputProductStructure(file, "x")) << file;
  }
}

}  // namespace
}  // namespace vornkel::test
