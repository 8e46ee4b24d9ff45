/*
 * Accepts an exporter only if both its reported type and its dynamic type are PMI; null or a
 * mismatch clears the previous one.
 */
#include <VORNPMIRep/Importer.h>

VORNResult VORNDefaultPMIImporter::SetExporter(VORNExportRepresentation* exporter) {
  const bool is_pmi = exporter && exporter->GetType() == VORNRepType::PMI;
  exporter_ = is_pmi ? dynamic_cast<VORNPMIExporter*>(exporter) : nullptr;
  return exporter_ ? VORNResult::Success : VORNResult::Failure;
}
