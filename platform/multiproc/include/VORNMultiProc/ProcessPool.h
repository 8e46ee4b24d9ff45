#pragma once

#include <chrono>

#include <VORNBase/Export.h>

class VORNProcessJob;

/// Runs jobs in child processes.
///
/// The pool is driven from one thread and starts none: jobs and replies move during `Submit` and
/// `WaitForNextJob`. A child is given its next job in advance, so it goes on while the caller works
/// on a result. A child that dies or sends a damaged reply costs the one job that it was running,
/// and is replaced. So is a child that runs a job for longer than the time limit, or that is silent
/// for a minute after it was started. The children end with the pool, or with this process.
class VORN_API VORNProcessPool {
 public:
  /// The kernel of the children.
  enum class ChildProcessType : int { Ordo = 1, QMX = 2, Parasolid = 3 };

  enum class WaitResult_t : int {
    NothingLeft = 0,
    TimedOut = 1,
    JobFinished = 2,  ///< Always comes with a job.
  };

  /// Any negative time-out means this.
  static constexpr int kWaitForever = -1;

  /// A new pool without children, owned by the caller.
  static VORNProcessPool* CreateVORNProcessPool();
  /// One for each processor that this process may run on.
  static int GetDefaultNumberOfProcesses();
  /// The base name of the modeler library for that kernel; empty for any other value.
  static const char* GetModelerLibraryName(ChildProcessType type);

  /// Stops the pool. Its jobs are not touched.
  virtual ~VORNProcessPool();

  /// Starts `count` children, each of which loads the modeler library of `type`. False when none of
  /// them answers, when `count` is not positive, and when the pool is running.
  virtual bool Start(ChildProcessType type, int count) = 0;

  /// Lets idle children shut down, kills busy ones, and waits until all are gone. The unfinished
  /// jobs are handed back without having run.
  virtual void Stop() = 0;

  /// True while a submitted job has not been handed back.
  virtual bool HasOutstandingJobs() const = 0;

  /// Queues a job, which stays the caller's and must live until it is handed back or the pool is
  /// destroyed. Jobs start in the order in which they were submitted. Null is ignored.
  virtual void Submit(VORNProcessJob* job) = 0;

  /// Hands back the next job that is over; its `HasRun` and `HasTimedOut` tell how it went. `job`
  /// is null unless the answer is `JobFinished`. A time-out of 0 only looks.
  virtual WaitResult_t WaitForNextJob(VORNProcessJob*& job, int timeout_milliseconds) = 0;

  /// How long a child may run one job, counted from the last sign of life that the child gave
  /// before or during it: the job's start, or part of its reply. A child that takes longer is
  /// killed and replaced, and its job handed back as timed out. A limit that is not positive means
  /// none, which is the default. It applies to the jobs that are running too.
  virtual void SetJobTimeLimit(std::chrono::milliseconds limit) = 0;
};
