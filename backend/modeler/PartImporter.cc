#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/PartDocument.h>
#include <VORNKel/String.h>
#include <VORNKelModeler/PartImporter.h>
#include <VORNVeltrax/DocumentImpl.h>

#include "backend/modeler/Failures.h"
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

VORNResult PartImporter::ImportFromConverterManager(VORNKelConverterMngr*, unsigned) {
  return VORNResult::NotHandled;
}

VORNResult PartImporter::ImportFromChildJob(VORNKelPartConvertChildProcessJob*) {
  return VORNResult::NotHandled;
}

}  // namespace vornkel::modeler
