#pragma once

#include <memory>

#include <VORNBase/Exception.h>
#include <VORNKel/Export.h>
#include <VORNKel/MultiProcessBatchDefinition.h>
#include <VORNKel/Policy.h>
#include <VORNKel/VizImportResult.h>
#include <VORNMultiProc/ProcessJob.h>
#include <VORNMultiProc/ProcessPool.h>

class VORNKelMultiProcessSpoolerEx;
class VORNKelPartDocument;
class VORNKelPartImportResult;
class VORNKelString;

/// The error ID, then request, diagnostic, advice, message identifier, catalog and log path.
VORNKEL_API VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNException& error);
VORNKEL_API VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNException& error);

/// Carries the conversion of one part into a child process, and its outcome back. The part's
/// importers find the job on its input reference.
class VORNKEL_API VORNKelPartConvertChildProcessJob : public VORNProcessJob {
 public:
  using JobMetaData_t = VORNKelMultiProcessBatchDefinition::JobMetaData_t;

  enum class ImportErrorType_t : int { Converted = 0, Exception = 1, LogOnly = 2 };

  /// The ID of the error by which a child says that the part must be converted in the parent.
  static constexpr int kConvertInParentError = 2018001;

  /// The child's twin of a job, before it has read its input.
  VORNKelPartConvertChildProcessJob();
  /// The parent's job. With a batch, it names a file for the child's output, which goes with the
  /// job, in a private temporary directory that the jobs share while they live. It needs nothing of
  /// the spooler.
  VORNKelPartConvertChildProcessJob(VORNKelMultiProcessSpoolerEx* spooler,
                                    const VORNKelMultiProcessBatchDefinition* batch,
                                    const JobMetaData_t& record,
                                    VORNProcessPool::ChildProcessType child_type);
  /// Also takes the job off its reference.
  ~VORNKelPartConvertChildProcessJob() override;

  // What is to be done.
  JobMetaData_t GetMetaData() const { return record_; }
  /// The file that the child opens.
  VORNString GetInputPathName() const { return input_.source_file; }
  VORNString GetPID() const { return input_.pid; }
  /// Whether the child has a place for its output.
  bool HasOutputFile() const { return !input_.output_file.empty(); }
  bool IsParallelizable() const { return HasOutputFile() && !input_.source_file.empty(); }

  // What came of it.
  ImportErrorType_t GetImportErrorType() const { return output_.error_type; }
  VORNException GetKelError() const { return output_.error; }
  VORNString GetLogFilePath() const { return output_.log_file_path; }
  /// Empty, or the job's own output file: a reply that names any other is refused.
  VORNString GetOutputBrepFileName() const { return output_.brep_file_name; }
  /// Each is null when the child sent none. The job holds a reference to the first, and owns the
  /// second.
  VORNKelPartImportResult* GetPartImportResult() const { return output_.part.get(); }
  VORNKelVizImportResultImpl* GetPartVizImportResult() const { return output_.scene.get(); }
  /// Leaves that result to the caller, who has taken it over.
  void ClearPartVisImportResult() { static_cast<void>(output_.scene.release()); }
  /// Whether no child converted the part, and none failed in a way that the parent would too. A
  /// job that timed out is not converted here either, since it would hang this process instead.
  bool MustBeConvertedInParent() const;
  /// The failure of a part whose job timed out, to be reported with the part's name; success for
  /// any other job.
  VORNResult GetTimeOutFailure() const;

  /// Merges one of the child's logs into the assembly's, and deletes it, if the caller's policy
  /// asked for one log. The path is the child's word, so nothing is touched but a log with a
  /// generated name in the directory that the job's policy gave the child.
  void AppendToAssemblyLog(const VORNString& child_log) const;

  /// Called when the pool hands the job back. There is nothing left to do then.
  void FinalizeParallelChild() {}
  /// Gives the document's reference the unique ID that the part has in the parent.
  void UpdateUniqueId(const VORNKelPartDocument& document) const;
  /// Takes the header off a log that is going to be merged. `path` may be null.
  void DoProcessLogFile(const VORNKelString* path) const;

  const VORNProcessJobDefinition& GetJobDefinition() const override;
  /// Converts the part, visualization first. Throws nothing: a failure becomes the job's error.
  void Run() override;
  void StreamToChildInputArgs(VORNIPCOutStream& stream) override;
  void StreamFromParentInputArgs(VORNIPCInStream& stream) override;
  void StreamToParentOutputArgs(VORNIPCOutStream& stream) override;
  void StreamFromChildOutputArgs(VORNIPCInStream& stream) override;
  void DiscardOutputArgs() noexcept override { output_ = {}; }

 private:
  struct Input {
    Input() = default;
    /// With a copy of the policy, if there is one.
    Input(VORNProcessPool::ChildProcessType type, const VORNKelPolicy* policy_to_copy,
          VORNKelLoggingModeType mode)
        : child_type(type),
          policy(policy_to_copy ? *policy_to_copy : VORNKelPolicy()),
          logging_mode(mode) {}

    bool mechanical = false;
    bool visualization = false;
    VORNString source_file;
    bool has_pid = false;
    VORNString pid;
    unsigned unique_id = 0;
    VORNString document_type;
    VORNProcessPool::ChildProcessType child_type{};
    VORNString output_file;
    VORNKelPolicy policy;
    VORNKelLoggingModeType logging_mode = VORNKelLoggingModeType::None;

    template <class Wire>
    friend void Fields(Wire& wire, Input& in) {
      wire(in.mechanical, in.visualization, in.source_file, in.has_pid, in.pid, in.unique_id,
           in.document_type, in.child_type, in.output_file, in.policy, in.logging_mode);
    }
  };

  struct Output {
    ImportErrorType_t error_type = ImportErrorType_t::Converted;
    VORNException error;
    VORNString log_file_path;
    VORNString brep_file_name;
    VORNUseCountedHolder<VORNKelPartImportResult> part;
    std::unique_ptr<VORNKelVizImportResultImpl> scene;
  };

  /// The work of `Run`, and what it must keep until the outcome is written.
  class Conversion;
  /// Where the jobs put their output.
  class Directory;

  JobMetaData_t record_;
  VORNUseCountedHolder<VORNKelInputPSReferenceImpl> reference_;  // The record's.
  std::shared_ptr<const Directory> directory_;                   // Null when none could be made.
  VORNString temporary_directory_;  // The job's own, inside that one; empty when none was made.
  Input input_;
  std::shared_ptr<Conversion> conversion_;  // In the child only; shared to stay incomplete here.
  Output output_;
};

/// Tells a child process how to make a job.
class VORNKEL_API VORNKelPartConvertChildProcessJobDefinition : public VORNProcessJobDefinition {
 public:
  VORNString GetLibraryName() const override;
  VORNString GetCreateFunctionName() const override;
  VORNString GetDestroyFunctionName() const override;
  /// There is no such entry.
  VORNString GetLibraryInitFunctionName() const override;
  VORNString GetLibraryShutdownFunctionName() const override;
};
