// The job as the parent makes it, its records, and the entries by which a child makes its twin.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <new>
#include <string>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNBase/MProcSystemBase.h>
#include <VORNBase/TemporaryFile.h>
#include <VORNBase/Uuid.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/InputProductStructureImpl.h>
#include <VORNKel/PartConvertChildProcessJob.h>
#include <VORNKel/PartImportResult.h>
#include <VORNKel/VizImportResult.h>

#include "core/PolicyQueries.h"
#include "core/Wire.h"
#include "multiprocess/ChildProcessCache.h"

// Defined here too, so that a host of the library can bind them by reference.
constexpr int VORNKelPartConvertChildProcessJob::kConvertInParentError;

namespace {

using Job = VORNKelPartConvertChildProcessJob;
using Rep = VORNKelMultiProcessBatchDefinition::RepsToTranslate_t;

struct StreamException {
  int id = 0;
  VORNString request, diagnostic, advice, message_id, message_catalog, log_file_path;
};

template <class Wire>
void Fields(Wire& wire, StreamException& error) {
  wire(error.id, error.request, error.diagnostic, error.advice, error.message_id,
       error.message_catalog, error.log_file_path);
}

bool Requests(const VORNKelMultiProcessBatchDefinition& batch, Rep rep) {
  const std::vector<Rep> reps = batch.GetTranslationReps();
  return std::find(reps.begin(), reps.end(), rep) != reps.end();
}

/// The name of the next job's directory.
VORNString NextJobName() {
  static std::atomic<unsigned> counter = 0;
  return "MPJob_" + std::to_string(VORNMProcSystemBase::GetProcessID()) + "_" +
         std::to_string(++counter);
}

/// The part's own file; for a part that has none, that of the assembly.
VORNString GetSourceFileName(const Job::JobMetaData_t& record, VORNAssemblyExporter* exporter) {
  bool is_file = false;
  VORNString name = record.reference ? record.reference->GetStorageName(is_file) : VORNString();
  if (is_file || !exporter || !record.definition) return name;

  if (exporter->GetDefinitionStorageName(*record.definition, false, name, is_file).IsSuccess() &&
      VORNFilePath(name).DoesFileExist()) {
    return name;
  }
  VORNFileHandle file;
  if (const VORNDocument* document = exporter->GetDocument()) document->GetFileHandle(file);
  return file ? file->GetFilePath().GetPath() : VORNString();
}

/// The name under which `directory` holds the file that `path` leads to, through links too. Empty
/// when the file is anywhere else.
VORNString NameWithin(const VORNString& directory, const VORNString& path) {
  if (directory.empty() || path.empty()) return {};
  const VORNFilePath file = VORNFilePath(path).GetCanonical();
  const VORNString name = file.GetName();
  return VORNFilePath(directory).GetCanonical() + name == file ? name : VORNString();
}

/// Whether a child that runs with `policy` could have written the log at `path`.
bool IsGeneratedLog(const VORNKelPolicy& policy, const VORNString& path) {
  const auto directory = vornkel::OptionValue<VORNString>(vornkel::GeneralOptions(policy),
                                                          vornkel::kLogDirectoryOption);
  const VORNString name = NameWithin(directory.value_or(""), path);
  return name.str().starts_with("KEL_") && name.str().ends_with(".log");
}

}  // namespace

/// The directory that holds the jobs' own directories, private to this user and with a name that
/// nobody can guess, so that nobody else can take a job's name first or put or swap a file there.
/// It is made for the first job and removed with the last one, so that a job's directory costs one
/// plain directory inside it.
class Job::Directory {
 public:
  /// Null when it cannot be made.
  static std::shared_ptr<const Directory> Share() {
    static std::mutex mutex;
    static std::weak_ptr<const Directory> current;
    const std::lock_guard lock(mutex);
    std::shared_ptr<const Directory> directory = current.lock();
    if (directory) return directory;

    const VORNString uuid = VORNCreateUuid();
    if (uuid.empty()) return nullptr;
    VORNString path = VORNTemporaryDirectory::CreateAndGetPath(
        "MPJobs_" + std::to_string(VORNMProcSystemBase::GetProcessID()) + "_" + uuid.str());
    if (path.empty()) return nullptr;
    try {
      directory = std::make_shared<const Directory>(path);
    } catch (...) {
      VORNTemporaryDirectory::Remove(path);  // made already, and owned by nothing yet
      throw;
    }
    current = directory;
    return directory;
  }

  explicit Directory(VORNString path) : path_(std::move(path)) {}
  ~Directory() { VORNTemporaryDirectory::Remove(path_); }
  Directory(const Directory&) = delete;
  Directory& operator=(const Directory&) = delete;

  /// Makes the next job's own directory inside this one; empty when it cannot be made.
  VORNString CreateTempDir() const {
    return VORNTemporaryDirectory::CreateAndGetPathIn(path_, NextJobName());
  }

 private:
  VORNString path_;
};

VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNException& error) {
  return vornkel::WriteRecord(
      out, StreamException{error.GetErrorId(), error.GetRequest(), error.GetDiagnostic(),
                           error.GetAdvice(), error.GetZUKMessageID(), error.GetZUKMessageCatalog(),
                           error.GetLogFilePath()});
}

VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNException& error) {
  const auto record = vornkel::ReadRecord<StreamException>(in);
  error = VORNException(record.request, record.diagnostic, record.advice, record.id,
                        record.message_id, record.message_catalog, record.log_file_path);
  return in;
}

Job::VORNKelPartConvertChildProcessJob() = default;

Job::VORNKelPartConvertChildProcessJob(VORNKelMultiProcessSpoolerEx*,
                                       const VORNKelMultiProcessBatchDefinition* batch,
                                       const JobMetaData_t& record,
                                       VORNProcessPool::ChildProcessType child_type)
    : record_(record),
      reference_(record.reference),
      input_(child_type, record.policy, record.logging_mode) {
  if (reference_) {
    input_.unique_id = reference_->GetUniqueID();
    input_.has_pid = reference_->GetPID(input_.pid);
  }
  if (!batch) return;

  input_.mechanical = Requests(*batch, Rep::Mechanical);
  input_.visualization = Requests(*batch, Rep::Visualization);
  VORNAssemblyExporter* exporter = batch->GetAssemblyExporter();
  if (exporter && record.definition) {
    exporter->GetDefinitionDocumentType(*record.definition, input_.document_type);
  }
  input_.source_file = GetSourceFileName(record, exporter);

  directory_ = Directory::Share();
  if (directory_) temporary_directory_ = directory_->CreateTempDir();
  if (!temporary_directory_.empty()) {
    input_.output_file = (VORNFilePath(temporary_directory_) + "TemporaryOutputFile").GetPath();
  }
}

Job::~VORNKelPartConvertChildProcessJob() {
  // The directory holds no more than the output file, unless the child put more there, and an
  // empty directory is removed without a walk through it.
  if (!temporary_directory_.empty()) VORNFilePath(input_.output_file).RemoveFile();
  VORNTemporaryDirectory::Remove(temporary_directory_);
  if (reference_ && reference_->GetChildJob() == this) reference_->SetChildJob(nullptr);
}

bool Job::MustBeConvertedInParent() const {
  if (HasTimedOut()) return false;
  return !HasRun() || (output_.error_type == ImportErrorType_t::Exception &&
                       output_.error.GetErrorId() == kConvertInParentError);
}

VORNResult Job::GetTimeOutFailure() const {
  if (!HasTimedOut()) return VORNResult::Success;
  const std::chrono::duration<double> limit = GetExceededTimeLimit();
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%g", limit.count());
  return {VORNResult::Failure, VORNString("The child process took longer than the deadline of ") +
                                   seconds + " seconds (KEL_MPROC_JOB_TIMEOUT) and was stopped"};
}

void Job::AppendToAssemblyLog(const VORNString& child_log) const {
  const VORNKelInputProductStructureImpl* structure =
      reference_ ? reference_->GetInputPSImpl() : nullptr;
  if (input_.logging_mode != VORNKelLoggingModeType::Append || !structure ||
      !IsGeneratedLog(input_.policy, child_log)) {
    return;
  }
  const bool with_banner =
      VORNKelLog::GetLogEventLevelFromPolicy(input_.policy) >= VORNKelLogEventLevelType::Default;
  VORNKelLog::AppendLog(structure->GetLogFilePath(), child_log, with_banner,
                        /*remove_source=*/true);
}

const VORNProcessJobDefinition& Job::GetJobDefinition() const {
  static const VORNKelPartConvertChildProcessJobDefinition definition;
  return definition;
}

void Job::StreamToChildInputArgs(VORNIPCOutStream& stream) { vornkel::WriteRecord(stream, input_); }

void Job::StreamFromParentInputArgs(VORNIPCInStream& stream) {
  vornkel::WireReader{stream}(input_);
}

void Job::StreamToParentOutputArgs(VORNIPCOutStream& stream) {
  stream << static_cast<int>(output_.error_type);
  if (output_.error_type == ImportErrorType_t::Exception) {
    stream << output_.error;
  } else if (output_.error_type == ImportErrorType_t::LogOnly) {
    stream << output_.log_file_path;
  } else {
    stream << output_.part.IsValid();
    if (output_.part) stream << output_.brep_file_name << *output_.part;
    stream << (output_.scene != nullptr);
    if (output_.scene) stream << *output_.scene;
  }
  output_.part = nullptr;
  output_.scene = nullptr;
}

void Job::StreamFromChildOutputArgs(VORNIPCInStream& stream) {
  using vornkel::ReadRecord;
  output_ = {};
  output_.error_type = ReadRecord<ImportErrorType_t>(stream);
  if (output_.error_type == ImportErrorType_t::Exception) {
    stream >> output_.error;
  } else if (output_.error_type == ImportErrorType_t::LogOnly) {
    stream >> output_.log_file_path;
  } else {
    if (ReadRecord<bool>(stream)) {
      output_.part = new VORNKelPartImportResult;
      stream >> output_.brep_file_name >> *output_.part;
      // The child writes only where it was told; a reply that names another file is not believed.
      const VORNString& file = output_.brep_file_name;
      if (!file.empty() && (input_.output_file.empty() || file != input_.output_file)) {
        VORNIPCInStream::Refuse("The output file is not the job's own.");
      }
    }
    if (ReadRecord<bool>(stream)) {
      output_.scene = std::make_unique<VORNKelVizImportResultImpl>();
      stream >> *output_.scene;
    }
  }
}

VORNString VORNKelPartConvertChildProcessJobDefinition::GetLibraryName() const { return "VORNKel"; }

VORNString VORNKelPartConvertChildProcessJobDefinition::GetCreateFunctionName() const {
  return "CreateVORNKelPartConvertChildProcessJob";
}

VORNString VORNKelPartConvertChildProcessJobDefinition::GetDestroyFunctionName() const {
  return "DestroyVORNKelPartConvertChildProcessJob";
}

VORNString VORNKelPartConvertChildProcessJobDefinition::GetLibraryInitFunctionName() const {
  return "NoFuncImpl";
}

VORNString VORNKelPartConvertChildProcessJobDefinition::GetLibraryShutdownFunctionName() const {
  return "ShutdownChildProcessJobLib";
}

VORN_ENTRY_POINT VORNProcessJob* CreateVORNKelPartConvertChildProcessJob() noexcept {
  try {
    return new Job;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

VORN_ENTRY_POINT void DestroyVORNKelPartConvertChildProcessJob(VORNProcessJob* job) noexcept {
  delete job;
}

VORN_ENTRY_POINT void ShutdownChildProcessJobLib() noexcept {
  VORNKelChildProcessCache::Get().Clear();
}
