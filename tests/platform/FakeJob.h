#pragma once

#include <chrono>
#include <thread>

#include <VORNMultiProc/ProcessJob.h>
#include <VORNMultiProc/Streams.h>

namespace vornkel::test {

/// Waits until `condition` holds; false if it does not within a generous time.
template <class Condition>
bool Eventually(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

/// What a fake job does besides sending its text back.
enum class Act : int {
  Echo,
  Touch,      ///< Makes the file that the text names.
  AwaitFile,  ///< Waits for that file.
  Beat,       ///< Lengthens that file for ever.
  Stop,       ///< Stops its process, as a debugger would.
  StopAfterReply,
  Sleep,        ///< For as many milliseconds as the text says.
  OrphanABeat,  ///< Has a pool of its own run `Beat`, and dies without stopping it.
  DieMidReply,  ///< Dies while its reply fills the channel, and then has made that file.
  FailToSend,
  CrashOnInput,
  CrashInRun,
  ExitInRun,
  ThrowInRun,
  CrashOnOutput,
  ShortReply,
  LongReply,
  GarbledReply,
  Flood,  ///< Sends its parent headers of messages for ever, as fast as the channel takes them.
  CrashOnDestroy,
};

/// The parent's half of a job of the library "VORNFakeJobs". When the variable "FAKE_JOBS_DIARY"
/// names a file, the children note there each call of the library's entries, with their kernel.
struct FakeJob : VORNProcessJob, VORNProcessJobDefinition {
  explicit FakeJob(Act act = Act::Echo, VORNString text = {}) : act(act), text(std::move(text)) {}

  VORNString GetLibraryName() const override { return library; }
  VORNString GetCreateFunctionName() const override { return create; }
  VORNString GetDestroyFunctionName() const override { return "DestroyFakeJob"; }
  VORNString GetLibraryInitFunctionName() const override { return init; }
  VORNString GetLibraryShutdownFunctionName() const override { return "ShutdownFakeJobs"; }

  const VORNProcessJobDefinition& GetJobDefinition() const override { return *this; }
  void StreamToChildInputArgs(VORNIPCOutStream& out) override {
    if (act == Act::FailToSend) throw act;
    out << static_cast<int>(act) << text;
  }
  void StreamFromChildOutputArgs(VORNIPCInStream& in) override { in >> echo >> child_id >> done; }
  void DiscardOutputArgs() noexcept override { echo = {}; }

  // The child's half overrides these.
  void StreamFromParentInputArgs(VORNIPCInStream&) override {}
  void Run() override {}
  void StreamToParentOutputArgs(VORNIPCOutStream&) override {}

  Act act;
  VORNString text;
  VORNString library = "VORNFakeJobs";
  VORNString create = "CreateFakeJob";
  VORNString init = "NoFuncImpl";

  VORNString echo;
  int child_id = 0;
  bool done = false;
};

}  // namespace vornkel::test
