/*
 * Defines a job that crosses from a parent process to its child and back, and that can be told to
 * go wrong at a chosen point. The parent writes the behaviour and the text, the child reads them,
 * runs and writes the reply, and the parent reads that. One class serves both sides, so the values
 * in each pair of stream methods must keep the same order.
 */
#pragma once

#include <chrono>
#include <cstdlib>
#include <thread>

#include <VORNBase/Exception.h>
#include <VORNBase/Q9System.h>
#include <VORNMultiProc/ProcessJob.h>
#include <VORNMultiProc/Streams.h>

namespace vornkel::test {

/// What a test job does in its child.
enum class Behaviour : int {
  Echo,
  Hang,
  ExitWhileReading,
  ExitWhileRunning,
  Throw,
  ShortReply,
  LongReply,
  ExitAfterReplying,
};

/// Sends a text to a child, which answers with the text and the name of its kernel.
class TestJob final : public VORNProcessJob {
 public:
  TestJob() = default;
  TestJob(Behaviour behaviour, VORNString text) : behaviour_(behaviour), text_(std::move(text)) {}
  // The parent's object has the same behaviour, so without the flag its destructor would end the
  // test process as well.
  ~TestJob() override { ExitIf(in_child_ && behaviour_ == Behaviour::ExitAfterReplying); }

  const VORNString& text() const { return text_; }
  const VORNString& reply() const { return reply_; }

  const VORNProcessJobDefinition& GetJobDefinition() const override {
    static const Definition definition;
    return definition;
  }

  void StreamToChildInputArgs(VORNIPCOutStream& out) override {
    out << static_cast<int>(behaviour_) << text_;
  }

  void StreamFromParentInputArgs(VORNIPCInStream& in) override {
    int behaviour = 0;
    in >> behaviour >> text_;
    behaviour_ = static_cast<Behaviour>(behaviour);
    // Input is read only on the child's side, which makes this the place to tell the two sides
    // apart.
    in_child_ = true;
    ExitIf(behaviour_ == Behaviour::ExitWhileReading);
  }

  void Run() override {
    ExitIf(behaviour_ == Behaviour::ExitWhileRunning);
    if (behaviour_ == Behaviour::Throw) throw VORNException("thrown on purpose");
    if (behaviour_ == Behaviour::Hang) std::this_thread::sleep_for(std::chrono::hours(1));
    reply_ = text_ + "@" + VORNQ9System::GetSystemName(VORNQ9System::GetSystemType());
  }

  void StreamToParentOutputArgs(VORNIPCOutStream& out) override {
    out << reply_;
    // The parent reads a text and one int. ShortReply leaves out the int, and LongReply sends one
    // more than is read.
    if (behaviour_ != Behaviour::ShortReply) out << 0;
    if (behaviour_ == Behaviour::LongReply) out << 0;
  }

  void StreamFromChildOutputArgs(VORNIPCInStream& in) override {
    int end = 0;
    in >> reply_ >> end;
  }

  void DiscardOutputArgs() noexcept override { reply_ = {}; }

 private:
  struct Definition final : VORNProcessJobDefinition {
    VORNString GetLibraryName() const override { return "VORNTestJobs"; }
    VORNString GetCreateFunctionName() const override { return "CreateTestJob"; }
    VORNString GetDestroyFunctionName() const override { return "DestroyTestJob"; }
    // TestJobs.cc exports no function of this name, while it does export the other three.
    VORNString GetLibraryInitFunctionName() const override { return "NoSuchEntry"; }
    VORNString GetLibraryShutdownFunctionName() const override { return "ShutDownTestJobs"; }
  };

  static void ExitIf(bool condition) {
    // _Exit runs no destructors and no exit handlers, and the status is that of success, so the
    // exit code does not betray the early end.
    if (condition) std::_Exit(EXIT_SUCCESS);
  }

  Behaviour behaviour_ = Behaviour::Echo;
  bool in_child_ = false;
  VORNString text_;
  VORNString reply_;
};

/// The variable that names the file into which a child writes its kernel when it shuts down.
inline constexpr const char* kShutdownFileVariable = "VORN_TEST_SHUTDOWN_FILE";

}  // namespace vornkel::test
