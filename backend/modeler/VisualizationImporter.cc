/*
 * Imports the visualization of single parts and of assemblies through the base importers, and
 * passes failures to the modeler's own reporting. A part's scene comes either from a new target
 * document, which generates it from the converted bodies, or from the converter manager, which is
 * asked by unique ID. For parts, a flag set by the error callback tells `DoImport` whether a
 * failure still needs reporting.
 */
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/PartDocument.h>
#include <VORNKelModeler/VisualizationImporter.h>
#include <VORNVeltrax/DocumentImpl.h>

#include "backend/modeler/ConverterManager.h"
#include "backend/modeler/Failures.h"
#include "backend/modeler/TargetDocument.h"

namespace vornkel::modeler {

VORNKelVizImportResultImpl* VisualizationImporter::DoImport(const VORNKelPolicy& policy,
                                                            VORNKelPartDocument& document) {
  // Cleared for each run, or a failure reported by an earlier import would silence this one's.
  reported_ = false;
  VORNKelVizImportResultImpl* result = nullptr;
  const VORNResult outcome = ImportBase(policy, document, result);

  // The base leaves a file that does not load to its caller. For a part of a batch it answers the
  // bare failure whatever happened, so that alone says nothing.
  const VORNKelInputPSReferenceImpl* reference = document.GetReferenceImpl();
  const bool in_batch = reference && reference->WasSpoolerExUsed();
  if (outcome.IsFailure() && !reported_ && !in_batch) ReportImportError(outcome, "", "");
  return result;
}

void VisualizationImporter::ReportImportError(const VORNResult& result, const VORNString& name,
                                              const VORNString&) {
  reported_ = true;
  ReportFailure(result, name);
}

VORIDocumentImpl* VisualizationImporter::NewTargetDocument() {
  return new VORIDocumentImpl(VORNMakeHolder<TargetDocument>());
}

VORIDocumentImpl* VisualizationImporter::GetConvertedDocument(VORNKelConverterMngr* manager,
                                                              unsigned unique_id) {
  // Null both for a null manager and for one of another class; either case counts as not available
  // below.
  auto* ours = dynamic_cast<ConverterManager*>(manager);
  VORNDocumentHandle document;
  const VORNResult result = ours ? ours->GetScene(unique_id, document) : VORNResult::NotAvailable;
  // Reported here, where the reason is still known, since the returned pointer cannot carry it.
  if (result.IsFailure()) ReportImportError(result, "", "");
  return document ? new VORIDocumentImpl(document) : nullptr;
}

VORNKelVizPSImportResultImpl* AssemblyVisualizationImporter::DoImport(
    const VORNKelPolicy& policy, VORNKelInputProductStructure& structure) {
  VORNKelVizPSImportResultImpl* result = nullptr;
  // `result` stays null unless the base sets it, so callers must expect null.
  ImportBase(policy, structure, result);
  return result;
}

// Needs no flag, unlike the part importer, because `DoImport` above adds no report of its own that
// could repeat this one.
void AssemblyVisualizationImporter::ReportImportError(const VORNResult& result,
                                                      const VORNString& name, const VORNString&) {
  ReportFailure(result, name);
}

}  // namespace vornkel::modeler
