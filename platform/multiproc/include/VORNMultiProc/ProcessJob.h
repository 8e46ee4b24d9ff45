#pragma once

#include <chrono>

#include <VORNBase/Export.h>
#include <VORNBase/String.h>

class VORNIPCInStream;
class VORNIPCOutStream;

namespace vorn {
class ProcessPool;
}

/// Tells a child process how to make a job: a library's base name, and C entry points in it.
class VORN_API VORNProcessJobDefinition {
 public:
  virtual ~VORNProcessJobDefinition();

  virtual VORNString GetLibraryName() const = 0;
  /// `VORNProcessJob* ()`
  virtual VORNString GetCreateFunctionName() const = 0;
  /// `void (VORNProcessJob*)`, called for each job before the next one is made.
  virtual VORNString GetDestroyFunctionName() const = 0;
  /// `void ()`, called before a child's first job. Skipped when the library has no such entry.
  virtual VORNString GetLibraryInitFunctionName() const = 0;
  /// `void ()`, called when the child stops, while its modeler is still there. Skipped likewise.
  virtual VORNString GetLibraryShutdownFunctionName() const = 0;
};

/// Work for a child process. The parent's object writes the input; a twin in the child reads it,
/// runs, and writes the output; the parent's object reads that.
///
/// An exception from any of these steps ends the attempt: the job comes back without having run.
class VORN_API VORNProcessJob {
 public:
  virtual ~VORNProcessJob();

  virtual const VORNProcessJobDefinition& GetJobDefinition() const = 0;
  virtual void Run() = 0;

  virtual void StreamToChildInputArgs(VORNIPCOutStream& stream) = 0;
  virtual void StreamFromParentInputArgs(VORNIPCInStream& stream) = 0;
  virtual void StreamToParentOutputArgs(VORNIPCOutStream& stream) = 0;
  virtual void StreamFromChildOutputArgs(VORNIPCInStream& stream) = 0;

  /// Called in the parent when `StreamFromChildOutputArgs` threw or left bytes unread: the job must
  /// drop whatever it took from the damaged reply.
  virtual void DiscardOutputArgs() noexcept {}

  /// True once a child ran the job and its whole output was read back.
  bool HasRun() const { return has_run_; }

  /// True when the job ran longer than the pool's time limit, so that the pool killed its child and
  /// handed it back without having run. Running it again may well hang too.
  bool HasTimedOut() const { return exceeded_time_limit_.count() > 0; }
  /// The time limit that the job exceeded; zero unless it timed out.
  std::chrono::milliseconds GetExceededTimeLimit() const { return exceeded_time_limit_; }

 private:
  friend class vorn::ProcessPool;

  bool has_run_ = false;
  std::chrono::milliseconds exceeded_time_limit_{0};
};
