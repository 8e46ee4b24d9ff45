#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/MultiProcessBatchDefinition.h>
#include <VORNMultiProc/ProcessPool.h>

class VORNKelPartConvertChildProcessJob;

/// Spreads a batch over child processes, and hands its parts back one at a time:
///
///     spooler.InitiateConversion();
///     while (spooler.WaitForNextAvailableReference(kWaitForever, part, policy) == JobFinished) {
///       importer.ImportWithPolicy(*policy, part->GetDocument());
///     }
///
/// The import then takes the child's result. A part that no child could convert, even one that
/// crashed its child, is converted by that import, in this process.
class VORNKEL_API VORNKelMultiProcessSpoolerEx : public VORNUseCounted {
 public:
  /// The batch must outlive the spooler.
  explicit VORNKelMultiProcessSpoolerEx(VORNKelMultiProcessBatchDefinition& batch);
  /// Stops the children. Results that were not imported are lost.
  ~VORNKelMultiProcessSpoolerEx() override;

  /// Makes the jobs, in place of any earlier ones, and starts the children. Answers true, or throws
  /// a `VORNException` when no kernel is active or no child starts.
  bool InitiateConversion();

  /// Gives a part that is ready and the policy to import it with, both owned by others: first those
  /// that stay in this process, then the others as they finish. The outputs are set only when the
  /// answer is `JobFinished`.
  ///
  /// A part comes once for each of its configurations. Import it before you wait again: handing a
  /// reference out drops what it kept for an earlier job.
  VORNProcessPool::WaitResult_t WaitForNextAvailableReference(
      int timeout_milliseconds, VORNKelInputPSReferenceImpl*& reference, VORNKelPolicy*& policy);

  static void SetUniqueId(VORNKelInputPSReferenceImpl* reference, unsigned id);

 private:
  using Job = VORNKelPartConvertChildProcessJob;

  void CreateJobs(VORNProcessPool::ChildProcessType child_type);
  bool MayRunInParallel() const;
  void SubmitParallelJobs(VORNProcessPool::ChildProcessType child_type);

  VORNKelMultiProcessBatchDefinition& batch_;
  std::vector<std::unique_ptr<Job>> parallel_jobs_;
  std::vector<std::unique_ptr<Job>> serial_jobs_;
  std::size_t next_serial_job_ = 0;
  std::unique_ptr<VORNProcessPool> pool_;  // After the jobs, so that it stops before they go.
};
