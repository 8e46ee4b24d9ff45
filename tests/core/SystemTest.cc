/*
 * Pins down the process-wide state of the kernel layer: which system object answers, where
 * processor settings and XML helpers come from, and what the last-error tracker holds. Test
 * doubles register themselves when constructed and withdraw when destroyed, so the scope of a
 * local object decides what the calls after it see. The error tests write through the tracker's
 * static setters and read back through two helpers that turn its output pointers into text.
 */
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <VORNBase/Q9System.h>
#include <VORNBase/Value.h>
#include <VORNKel/CExceptionTracker.h>
#include <VORNKel/MultiProcess.h>
#include <VORNKel/PartImportResult.h>
#include <VORNKel/System.h>
#include <VORNKel/XmlDoc.h>
#include <VOROrdoSupport/MemoryManager.h>

#include <gmock/gmock.h>

#include "tests/support/RecordingSystem.h"

namespace vornkel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Tracker = VORNKelCExceptionTracker;

TEST(System, LoadingTheLibraryStartsTheMemoryManager) { EXPECT_TRUE(is_mmgr_system_running()); }

TEST(System, BuiltInOneAnswersWhileNoneIsRegistered) {
  { RecordingSystem withdrawn; }
  // A system was made and destroyed just before, so what answers here must be the fallback and not
  // a stale pointer.
  VORNKelSystem& system = VORNKelSystem::GetTheSystem();
  EXPECT_EQ(system.CreateProductStructureImporter(), nullptr);
  EXPECT_FALSE(VORNKelMultiProcess::IsMultiProcessAllowed());

  testing::internal::CaptureStderr();
  system.ReportResult(VORNResult::NoImplementation);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("0x1000008"));
}

TEST(System, LatestOneIsRegisteredAndDestructionDeactivates) {
  // Held by pointer so that it can be destroyed before `second`, against the usual reverse order
  // of locals.
  auto first = std::make_unique<RecordingSystem>();
  RecordingSystem second;
  VORNQ9System::Activate(VORNSystemType::QMX);
  // Destroying a system that is no longer the registered one leaves `second` in place, yet still
  // deactivates the active kernel.
  first.reset();
  EXPECT_EQ(&VORNKelSystem::GetTheSystem(), &second);
  EXPECT_FALSE(VORNQ9System::IsActivated());
}

TEST(System, SuppliesTheMultiProcessSettings) {
  RecordingSystem system;
  system.multi_process.physical_processors = 8;
  system.multi_process.allowed = true;
  VORNKelMultiProcess::SetNumberOfProcessorsToUse(3);
  EXPECT_EQ(VORNKelMultiProcess::GetNumberOfPhysicalProcessors(), 8U);
  EXPECT_EQ(VORNKelMultiProcess::GetNumberOfProcessorsToUse(), 3U);
  EXPECT_TRUE(VORNKelMultiProcess::IsMultiProcessAllowed());
}

// Supplies a reader and a writer that know one document.
class FakeKernelUtils : public VORNKelSystemKernelUtils {
  struct Reader : VORNKelXmlDocReaderImpl {
    VORNResult Initialize(const VORNString& path) override {
      return path == "part.xml" ? VORNResult::Success : VORNResult::NoDocument;
    }
    // Succeeds without a prior Initialize, so a refusal seen in the test comes from the wrapping
    // reader and not from here.
    VORNResult Restore(VORNKelPartImportResult&) override { return VORNResult::Success; }
  };
  struct Writer : VORNKelXmlDocWriterImpl {
    VORNResult Generate(VORNKelPartImportResult&) override { return VORNResult::Success; }
    VORNResult Save(const VORNString& path, const VORNString& companion_path) override {
      const bool known = path == "part.xml" && companion_path == "part.bin";
      return known ? VORNResult::Success : VORNResult::NoDocument;
    }
  };

  VORNKelMultiProcess* GetQMXMultiProcess() override { return nullptr; }
  VORNKelXmlDocWriterImpl* CreateXmlDocWriterImpl() override { return new Writer; }
  VORNKelXmlDocReaderImpl* CreateXmlDocReaderImpl() override { return new Reader; }
};

TEST(XmlDoc, WorksOnlyThroughRegisteredKernelUtilities) {
  // Made before any utilities are registered, so the implementation has to be looked up on use and
  // not in the constructor.
  VORNKelXmlDocReader reader;
  VORNKelXmlDocWriter writer;
  VORNKelPartImportResult result;
  {
    FakeKernelUtils utils;
    EXPECT_EQ(reader.Restore(result), VORNResult::Failure);
    EXPECT_EQ(reader.Initialize("other.xml"), VORNResult::NoDocument);
    EXPECT_EQ(reader.Initialize("part.xml"), VORNResult::Success);
    EXPECT_EQ(reader.Restore(result), VORNResult::Success);

    // Refused until Generate has succeeded, although the fake itself would accept these two paths.
    EXPECT_EQ(writer.Save("part.xml", "part.bin"), VORNResult::Failure);
    EXPECT_EQ(writer.Generate(result), VORNResult::Success);
    EXPECT_EQ(writer.Save("part.xml", "part.bin"), VORNResult::Success);
  }
  EXPECT_EQ(VORNKelSystemKernelUtils::GetTheSystemKernelUtils(), nullptr);
  // The reader worked a moment ago, but it must not go on with an implementation whose utilities
  // are gone.
  EXPECT_EQ(reader.Initialize("part.xml"), VORNResult::Failure);
  EXPECT_EQ(writer.Generate(result), VORNResult::Failure);
}

std::string TakeText(void* value) {
  // Takes ownership and frees the value after reading, so each pointer may be passed once.
  return std::unique_ptr<VORIValueImpl>(static_cast<VORIValueImpl*>(value))
      ->GetValue()
      .ToString()
      .str();
}

// The code and the message; empty without an error.
std::string SystemError() {
  unsigned code = 0;
  void* message = nullptr;
  if (!Tracker::GetVORISystemErrorMsg(code, &message)) return "";
  return VORNStringFormat("%#x ", code).str() + TakeText(message);
}

std::vector<std::string> ErrorFields() {
  int id = 0;
  void* texts[5] = {};
  // The ID comes back as a number; the five texts fill the array in the order in which the tests
  // list them.
  if (!Tracker::GetBrambletErrMsg(id, texts, texts + 1, texts + 2, texts + 3, texts + 4)) return {};
  std::vector<std::string> fields = {std::to_string(id)};
  for (void* text : texts) fields.push_back(TakeText(text));
  return fields;
}

TEST(LastError, EachRecordReplacesTheWholeOfTheLast) {
  // The texts go in as R, D, A, but the fields come back as D, R, A.
  Tracker::SetVORNException(VORNException("R", "D", "A", 7, "id", "catalog"));
  EXPECT_EQ(SystemError(), "0x100000c Error: 7\nDiagnostic: D\nAdvice: A\nRequest: R");
  EXPECT_THAT(ErrorFields(), ElementsAre("7", "D", "R", "A", "id", "catalog"));

  Tracker::SetErrorMessage("x");
  EXPECT_EQ(SystemError(), "0x1000001 x");
  EXPECT_THAT(ErrorFields(), ElementsAre("1110", "", "x", "", "", ""));

  // Changes the code alone: the message "x" of the record before it stays.
  Tracker::SetVORNResult(VORNResult::Aborted);
  EXPECT_EQ(SystemError(), "0x2000003 x");
}

TEST(LastError, BelongsToItsThreadAndLastsUntilCleared) {
  Tracker::SetErrorMessage("x");
  std::thread([] { EXPECT_EQ(SystemError(), ""); }).join();
  EXPECT_TRUE(Tracker::DidCallHaveException());

  Tracker::ClearErrors();
  // With no error on record, a bare result does not create one, not even a failure.
  Tracker::SetVORNResult(VORNResult::Failure);
  EXPECT_EQ(SystemError(), "");
  EXPECT_THAT(ErrorFields(), ElementsAre());
}

}  // namespace
}  // namespace vornkel::test
