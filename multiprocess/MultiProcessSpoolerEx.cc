/*
 * Runs the jobs of a batch, some in child processes and the rest left for the parent.
 * InitiateConversion makes a job for each record, sorts them into a serial and a parallel list,
 * and submits the parallel ones to a process pool. WaitForNextAvailableReference then hands out
 * the serial jobs first and after them the parallel ones as they finish. The spooler owns the
 * jobs, while the pool and the references only point to them.
 */
#include <algorithm>
#include <chrono>
#include <vector>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNBase/Environment.h>
#include <VORNBase/MProcSystemBase.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/MultiProcessSpoolerEx.h>
#include <VORNKel/PartConvertChildProcessJob.h>

namespace {

using Batch = VORNKelMultiProcessBatchDefinition;
using ChildProcessType = VORNProcessPool::ChildProcessType;
using WaitResult = VORNProcessPool::WaitResult_t;

const bool kForceParallel = VORNEnvironment::IsSwitchedOn("KEL_FORCE_MPROC_PARALLEL");

/// How long a child may take over one part before it is given up as stuck.
std::chrono::seconds ReadJobTimeLimit() {
  constexpr std::chrono::minutes kDefault(30);
  int seconds = 0;
  const bool is_set = VORNEnvironment::GetVariable("KEL_MPROC_JOB_TIMEOUT", seconds).IsSuccess();
  // Unset, unreadable, zero and negative values all give the 30 minutes; 45 gives 45 seconds.
  return is_set && seconds > 0 ? std::chrono::seconds(seconds) : kDefault;
}

const std::chrono::seconds kJobTimeLimit = ReadJobTimeLimit();

ChildProcessType ChildTypeFor(Batch::Destination_t destination) {
  switch (destination) {
    case Batch::Destination_t::Ordo:
      return ChildProcessType::Ordo;
    case Batch::Destination_t::Parasolid:
      return ChildProcessType::Parasolid;
    // QMX, and whatever has no case of its own.
    default:
      return ChildProcessType::QMX;
  }
}

/// A job and the file that its child opens, asked once: the job answers a copy each time.
struct JobByInputPath {
  VORNString path;
  VORNKelPartConvertChildProcessJob* job;
};

/// The parts of one file come together, so that a child finds the file in its cache.
bool CompareJobsByInputPath(const JobByInputPath& a, const JobByInputPath& b) {
  return a.path < b.path;
}

}  // namespace

VORNKelMultiProcessSpoolerEx::VORNKelMultiProcessSpoolerEx(Batch& batch) : batch_(batch) {}

VORNKelMultiProcessSpoolerEx::~VORNKelMultiProcessSpoolerEx() = default;

bool VORNKelMultiProcessSpoolerEx::InitiateConversion() {
  VORNMProcSystemBase::AllowNonWindowsPlatform();
  // The previous pool is replaced before the lists are cleared, since it was given bare pointers
  // to the jobs that clearing destroys.
  pool_.reset(VORNProcessPool::CreateVORNProcessPool());
  pool_->SetJobTimeLimit(kJobTimeLimit);
  serial_jobs_.clear();
  parallel_jobs_.clear();
  next_serial_job_ = 0;

  const ChildProcessType child_type = ChildTypeFor(batch_.GetDestinationType());
  CreateJobs(child_type);
  // Without parallel jobs the pool is never started, and the wait call serves the serial list
  // alone.
  if (!parallel_jobs_.empty()) SubmitParallelJobs(child_type);
  return true;
}

WaitResult VORNKelMultiProcessSpoolerEx::WaitForNextAvailableReference(
    int timeout_milliseconds, VORNKelInputPSReferenceImpl*& reference, VORNKelPolicy*& policy) {
  Job* job = nullptr;
  // Serial jobs come back at once, without regard to the timeout. They have not run, so
  // MustBeConvertedInParent answers true for them.
  if (next_serial_job_ < serial_jobs_.size()) {
    job = serial_jobs_[next_serial_job_++].get();
  } else if (!pool_ || !pool_->HasOutstandingJobs()) {
    return WaitResult::NothingLeft;
  } else {
    VORNProcessJob* finished = nullptr;
    const WaitResult result = pool_->WaitForNextJob(finished, timeout_milliseconds);
    // On any other result, such as a timeout, reference and policy keep what the caller had in
    // them.
    if (result != WaitResult::JobFinished) return result;
    // The cast holds because SubmitParallelJobs puts nothing but Job objects into this pool.
    job = static_cast<Job*>(finished);
    // A job that did not run has no output to finalize. It is still handed out, so that the caller
    // can convert the part itself or learn of the time limit.
    if (job->HasRun()) job->FinalizeParallelChild();
  }

  // The jobs for a part's configurations share one reference, which must now speak for this job.
  reference = job->GetMetaData().reference;
  policy = job->GetMetaData().policy;
  reference->TurnToChildJob(job);
  return WaitResult::JobFinished;
}

void VORNKelMultiProcessSpoolerEx::SetUniqueId(VORNKelInputPSReferenceImpl* reference,
                                               unsigned id) {
  if (reference) reference->SetUniqueID(id);
}

void VORNKelMultiProcessSpoolerEx::CreateJobs(ChildProcessType child_type) {
  const bool parallel = MayRunInParallel();
  Batch::JobIterator_t records = batch_.GetJobs();
  for (Batch::JobMetaData_t record; records.Next(record);) {
    auto job = std::make_unique<Job>(this, &batch_, record, child_type);
    // With several jobs on one reference the last one made stays set here, until the wait call
    // switches the reference to the job it returns.
    record.reference->SetChildJob(job.get());
    // When forced, a job needs only an output file and the exporter's opinion is ignored.
    // Otherwise both the batch as a whole and the job itself must qualify.
    const bool for_a_child =
        kForceParallel ? job->HasOutputFile() : parallel && job->IsParallelizable();
    (for_a_child ? parallel_jobs_ : serial_jobs_).push_back(std::move(job));
  }
}

bool VORNKelMultiProcessSpoolerEx::MayRunInParallel() const {
  VORNAssemblyExporter* exporter = batch_.GetAssemblyExporter();
  // Without an exporter to judge the parts, everything stays serial unless parallel running is
  // forced.
  if (!exporter) return false;

  // One entry per job, so a part with two configurations is listed twice.
  VORNIdentifiers definitions;
  Batch::JobIterator_t records = batch_.GetJobs();
  for (Batch::JobMetaData_t record; records.Next(record);) {
    definitions.push_back(*record.definition);
  }
  int processors = batch_.GetNumberOfProcessorsToUse();
  if (processors == Batch::kDefaultProcessorCount) {
    processors = VORNProcessPool::GetDefaultNumberOfProcesses();
  }
  return exporter->CanPartsBeRunInParallel(definitions, processors, VORNQ9System::GetSystemType());
}

void VORNKelMultiProcessSpoolerEx::SubmitParallelJobs(ChildProcessType child_type) {
  int count = std::min(VORNProcessPool::GetDefaultNumberOfProcesses(),
                       static_cast<int>(parallel_jobs_.size()));
  // The wish can only lower the count. With a default of 8 processes and 5 jobs, asking for 3
  // starts 3, while asking for 12 starts 5.
  if (const int wanted = batch_.GetNumberOfProcessorsToUse(); wanted > 0) {
    count = std::min(count, wanted);
  }
  if (!pool_->Start(child_type, count)) {
    throw VORNException("Could not start process pool",
                        "The multi-process pool could not establish a connection.",
                        "Contact Customer Support");
  }
  std::vector<JobByInputPath> sorted;
  sorted.reserve(parallel_jobs_.size());
  for (const auto& job : parallel_jobs_) sorted.push_back({job->GetInputPathName(), job.get()});
  // Being stable, the sort keeps the batch order among jobs that open the same file.
  std::stable_sort(sorted.begin(), sorted.end(), CompareJobsByInputPath);
  for (const JobByInputPath& each : sorted) pool_->Submit(each.job);
}
