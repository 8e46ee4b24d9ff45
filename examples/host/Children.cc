// Converting the parts in child processes. Only the way to a part changes: it is imported, and
// read, as it is without them.

#include <map>

#include <VORNBase/Exception.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/MultiProcessSpoolerEx.h>

#include "Parts.h"

namespace example {

std::optional<std::vector<Part>> ImportPartsInChildren(const VORNKelPolicy& policy,
                                                       VORNKelInputProductStructure& product,
                                                       const VORNKelPSImportResult& import,
                                                       int processes, Console& console) {
  using Batch = VORNKelMultiProcessBatchDefinition;
  Batch batch(product, &policy);
  batch.AddRepToTranslate(Batch::RepsToTranslate_t::Mechanical);
  batch.AddRepToTranslate(Batch::RepsToTranslate_t::Visualization);
  batch.SetNumberOfProcessorsToUse(processes);

  VORNKelMultiProcessSpoolerEx spooler(batch);
  try {
    spooler.InitiateConversion();
  } catch (const VORNException& error) {
    // Nothing was handed to a child, and the spooler's jobs go with it.
    console.Note(error.GetRequest().str() + "; the parts are converted in this process instead");
    return std::nullopt;
  }

  // Parts come as they finish. Each job has a policy of its own, which here tells them apart.
  std::map<const VORNKelPolicy*, Part> finished;
  VORNKelInputPSReferenceImpl* reference = nullptr;
  VORNKelPolicy* job_policy = nullptr;
  console.BeginStage("Converting parts", batch.GetJobs().Count());
  while (
      spooler.WaitForNextAvailableReference(VORNProcessPool::kWaitForever, reference, job_policy) ==
      VORNProcessPool::WaitResult_t::JobFinished) {
    finished[job_policy] =
        ImportPart(*job_policy, VORNKelInputPSReference(reference), import, console);
    console.Step();
  }
  console.EndStage();

  std::vector<Part> parts;
  Batch::JobMetaData_t job;
  for (auto jobs = batch.GetJobs(); jobs.Next(job);) parts.push_back(finished[job.policy]);
  return parts;
}

}  // namespace example
