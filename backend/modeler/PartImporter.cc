#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/PartConvertChildProcessJob.h>
#include <VORNKel/PartDocument.h>
#include <VORNKel/String.h>
#include <VORNKelModeler/PartImporter.h>
#include <VORNVeltrax/DocumentImpl.h>

#include "backend/modeler/ConverterManager.h"
#include "backend/modeler/Failures.h"
#include "backend/modeler/ModelFile.h"
#include "backend/modeler/TargetDocument.h"

namespace vornkel::modeler {
namespace {

/// Bodies that were converted only to generate a scene came without the document's layers,
/// materials and properties, so they cannot stand for the part.
void DropBodiesKeptForAScene(VORNKelInputPSReferenceImpl& reference) {
  bool mechanical = true;
  if (reference.GetLoadedBRepDocument(mechanical) && !mechanical) {
    reference.SetLoadedBRepDocument(nullptr, true);
  }
}

}  // namespace

VORNUseCountedHolder<VORNKelPartImportResult> PartImporter::ImportWithPolicy(
    const VORNKelPolicy& policy, VORNKelPartDocument document) {
  if (auto* reference = document.GetReferenceImpl()) DropBodiesKeptForAScene(*reference);

  reported_ = false;
  const VORNResult outcome = ImportBase(policy, document);
  auto* target = dynamic_cast<TargetDocument*>(GetBRepDocument().get());
  if (!target) {
    // The base leaves some failures, such as a file that does not load, to its caller.
    if (outcome.IsFailure() && !reported_) ReportImportFailure(outcome, "", "");
    return nullptr;
  }

  if (!GetLogFilePath().empty()) {
    target->result().GetLogFilePath()->SetManagedString(GetLogFilePath());
  }
  auto result = VORNMakeHolder<VORNKelPartImportResult>(target->result());
  CacheImportResult(document, result.get());
  SetBRepDocument(nullptr);  // The reference keeps it; the importer must not prolong its life.
  return result;
}

VORIDocumentImpl* PartImporter::CreateTargetDocumentImpl() {
  return new VORIDocumentImpl(VORNMakeHolder<TargetDocument>());
}

void PartImporter::ReportImportFailure(const VORNResult& result, const VORNString& source,
                                       const VORNString&) {
  reported_ = true;
  ReportFailure(result, source);
}

VORNResult PartImporter::ImportFromConverterManager(VORNKelConverterMngr* manager,
                                                    unsigned unique_id) {
  auto* ours = dynamic_cast<ConverterManager*>(manager);
  if (!ours) return VORNResult::NotAvailable;
  VORNDocumentHandle document;
  const VORNResult result = ours->GetBodies(unique_id, document);
  SetBRepDocument(document);
  return result;
}

VORNResult PartImporter::ImportFromChildJob(VORNKelPartConvertChildProcessJob* job) {
  const VORNKelPartImportResult* result = job->GetPartImportResult();
  // What the child sent or left cannot be used, so the part is converted here, as for a damaged
  // reply.
  if (!result) return {VORNResult::NotAvailable, "The child process sent no part"};
  if (job->GetOutputBrepFileName().empty()) return VORNResult::NothingToImport;

  const auto model = ReadModel(VORNFilePath(job->GetOutputBrepFileName()));
  if (!model) return {VORNResult::NotAvailable, "The child process left no readable bodies"};
  SetBRepDocument(VORNMakeHolder<TargetDocument>(model, *result));
  return VORNResult::Success;
}

}  // namespace vornkel::modeler
