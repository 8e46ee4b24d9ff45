/*
 * Runs the real conversion job in a child process and makes that child fail in one chosen way. The
 * parent picks a fault with `SetFault`, and the fault and its path travel ahead of the ordinary
 * input arguments. The twin in the child reads them back and acts on them at one of four points:
 * while it reads its input, after it has run, while it writes its reply, or when it is destroyed.
 * The parent's object holds the same fault, so `in_child_` tells the two apart where the code runs
 * on both sides.
 */
#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <VORNBase/FilePath.h>
#include <VORNKel/PartConvertChildProcessJob.h>
#include <VORNKel/PartImportResult.h>
#include <VORNMultiProc/Streams.h>

namespace vornkel::test {

/// The real job, with a child that misbehaves. FaultyJobs.cc is the library of its twins.
class FaultyJob final : public VORNKelPartConvertChildProcessJob {
 public:
  enum class Fault : int {
    None,
    DiesBeforeTheJob,
    DiesDuringTheJob,
    StopsDuringTheJob,  ///< As a debugger would stop it, or as if it were caught in a loop.
    ExitsEarly,
    DiesAfterTheJob,
    SendsShortReply,
    SendsGarbledReply,
    SendsNoResult,
    DamagesBodies,    ///< Names a kernel that does not exist in the file of its bodies.
    NamesOutputFile,  ///< `path` as the file of its bodies.
    NamesLog,         ///< `path` as its log, and nothing else.
  };

  using VORNKelPartConvertChildProcessJob::VORNKelPartConvertChildProcessJob;
  ~FaultyJob() override {
    // The destructor runs in both processes. Without this check the parent would end itself when
    // it destroys a job whose fault is `DiesAfterTheJob`.
    if (in_child_) DieOf(Fault::DiesAfterTheJob);
  }

  void SetFault(Fault fault, const VORNString& path = {}) {
    fault_ = fault;
    path_ = path;
  }

  const VORNProcessJobDefinition& GetJobDefinition() const override {
    static const Definition definition;
    return definition;
  }

  void StreamToChildInputArgs(VORNIPCOutStream& out) override {
    // Written before the arguments of the base class, in the order in which
    // `StreamFromParentInputArgs` reads them. The child can thus die before it has read the job
    // itself.
    out << static_cast<int>(fault_) << path_;
    VORNKelPartConvertChildProcessJob::StreamToChildInputArgs(out);
  }

  void StreamFromParentInputArgs(VORNIPCInStream& in) override {
    int fault = 0;
    in >> fault >> path_;
    fault_ = static_cast<Fault>(fault);
    in_child_ = true;
    DieOf(Fault::DiesBeforeTheJob);
    VORNKelPartConvertChildProcessJob::StreamFromParentInputArgs(in);
  }

  void Run() override {
    VORNKelPartConvertChildProcessJob::Run();
    // The conversion of the base class has returned by now, so what these faults hold back is the
    // reply.
    DieOf(Fault::DiesDuringTheJob);
    if (fault_ == Fault::StopsDuringTheJob) Stop();
    DieOf(Fault::ExitsEarly, EXIT_SUCCESS);
  }

  void StreamToParentOutputArgs(VORNIPCOutStream& out) override {
    // `NamesOutputFile` sends five values. The short reply stops after the fourth, and the garbled
    // one has text where the fifth, a bool, belongs.
    constexpr int kConverted = static_cast<int>(ImportErrorType_t::Converted);
    switch (fault_) {
      case Fault::SendsShortReply:
        out << kConverted << true << GetOutputBrepFileName() << *GetPartImportResult();
        break;
      case Fault::SendsGarbledReply:
        out << kConverted << true << GetOutputBrepFileName() << *GetPartImportResult() << "junk";
        break;
      case Fault::SendsNoResult:
        out << kConverted << false << false;
        break;
      case Fault::NamesOutputFile:
        out << kConverted << true << path_ << *GetPartImportResult() << false;
        break;
      case Fault::DamagesBodies:
        DamageBodies();
        VORNKelPartConvertChildProcessJob::StreamToParentOutputArgs(out);
        break;
      case Fault::NamesLog:
        out << static_cast<int>(ImportErrorType_t::LogOnly) << path_;
        break;
      default:
        VORNKelPartConvertChildProcessJob::StreamToParentOutputArgs(out);
    }
  }

 private:
  class Definition final : public VORNKelPartConvertChildProcessJobDefinition {
    VORNString GetLibraryName() const override { return "VORNFaultyJobs"; }
    VORNString GetCreateFunctionName() const override { return "CreateFaultyJob"; }
    VORNString GetDestroyFunctionName() const override { return "DestroyFaultyJob"; }
    VORNString GetLibraryShutdownFunctionName() const override { return "ShutDownFaultyJobs"; }
  };

  // Overwrites the leading bytes, as many as an int has, and keeps the rest and the length. A file
  // that can't be read counts as empty, and one shorter than an int keeps its bytes.
  void DamageBodies() const {
    const VORNFilePath file(GetOutputBrepFileName());
    std::string bytes = file.ReadFile().value_or("");
    constexpr int kNoKernel = 12345;
    if (bytes.size() >= sizeof kNoKernel) std::memcpy(bytes.data(), &kNoKernel, sizeof kNoKernel);
    file.WriteFile("w", bytes);
  }

  static void Stop() {
#ifdef SIGSTOP
    // SIGSTOP can't be caught or ignored. The process stays alive but silent, so there is no exit
    // status to notice.
    std::raise(SIGSTOP);
#else
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
#endif
  }

  // Does nothing unless `fault` is the chosen one, so callers need no test of their own. `_Exit`
  // skips destructors and exit handlers, which makes the end abrupt even with `EXIT_SUCCESS`.
  void DieOf(Fault fault, int status = EXIT_FAILURE) const {
    if (fault == fault_) std::_Exit(status);
  }

  Fault fault_ = Fault::None;
  VORNString path_;
  bool in_child_ = false;
};

}  // namespace vornkel::test
