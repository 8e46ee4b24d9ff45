// A document through the host's road: its tree, then each part with its stores and its scene.

#include <memory>

#include <VORNKel/Document.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/PartImportResult.h>
#include <VORNKel/Policy.h>
#include <VORNKel/ProductStructureImporter.h>
#include <VORNKel/VizImportResult.h>
#include <VORNKelModeler/PartImporter.h>
#include <VORNKelModeler/System.h>
#include <VORNKelModeler/VisualizationImporter.h>

#include "tests/fuzz/Fuzz.h"

namespace {

void ImportPart(const VORNKelInputPSReference& reference, const VORNKelPolicy& policy) {
  VORNKelPartDocument document = reference.GetDocument();
  const auto part = vornkel::modeler::PartImporter().ImportWithPolicy(policy, document);
  const VORNUseCountedHolder<VORNKelVizImportResultImpl> scene(
      vornkel::modeler::VisualizationImporter().ImportWithPolicy(policy, document));
  // Their records read everything that the import made.
  VORNIPCOutStream out;
  if (part) out << *part;
  if (scene) out << *scene;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Failures of the import are the expected answer to most inputs; the handler keeps them quiet.
  static vornkel::modeler::System system(VORNSystemType::QMX, [](const VORNResult&) {});
  static const vornkel::fuzz::ScratchFile file("document.vkel");
  file.Write(vornkel::fuzz::TextOf(data, size));

  const VORNKelPolicy policy;
  VORNKelInputProductStructure product;
  {
    VORNKelDocument document(file.Path());
    const std::unique_ptr<VORNKelProductStructureImporter> importer(
        system.CreateProductStructureImporter());
    importer->ImportWithPolicy(policy, document, product);
  }
  for (int i = 0; i < product.GetUniqueReferencesCount(); ++i) {
    ImportPart(product.GetUniqueReference(i), policy);
  }
  return 0;
}
