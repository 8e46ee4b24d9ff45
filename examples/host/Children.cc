// Converting the parts in child processes. Only the way to a part changes: it is imported, and
// read, as it is without them.

#include <map>

#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/MultiProcessSpoolerEx.h>

#include "Parts.h"

namespace example {

std::vector<Part> ImportPartsInChildren(const VORNKelPolicy& policy,
                                        VORNKelInputProductStructure& product,
                                        const VORNKelPSImportResult& import, int processes) {
  using Batch = VORNKelMultiProcessBatchDefinition;
  Batch batch(product, &policy);
  batch.AddRepToTranslate(Batch::RepsToTranslate_t::Mechanical);
  batch.AddRepToTranslate(Batch::RepsToTranslate_t::Visualization);
  batch.SetNumberOfProcessorsToUse(processes);

  VORNKelMultiProcessSpoolerEx spooler(batch);
  spooler.InitiateConversion();

  // Parts come as they finish. Each job has a policy of its own, which here tells them apart.
  std::map<const VORNKelPolicy*, Part> finished;
  VORNKelInputPSReferenceImpl* reference = nullptr;
  VORNKelPolicy* job_policy = nullptr;
  while (
      spooler.WaitForNextAvailableReference(VORNProcessPool::kWaitForever, reference, job_policy) ==
      VORNProcessPool::WaitResult_t::JobFinished) {
    finished[job_policy] = ImportPart(*job_policy, VORNKelInputPSReference(reference), import);
  }

  std::vector<Part> parts;
  Batch::JobMetaData_t job;
  for (auto jobs = batch.GetJobs(); jobs.Next(job);) parts.push_back(finished[job.policy]);
  return parts;
}

}  // namespace example
