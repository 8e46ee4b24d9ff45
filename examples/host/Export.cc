// Writing an imported assembly back out.

#include <memory>

#include <VORNKelModeler/Exporters.h>

#include "Parts.h"

namespace example {

void Export(const VORNKelPolicy& policy, const VORNKelInputProductStructure& product,
            const VORNKelPSImportResult& import, const VORNString& path) {
  // The builder mirrors the tree, then translates each part that is not loaded yet.
  vornkel::modeler::Builder builder(product, import);
  builder.Initialize();
  const std::unique_ptr<VORNKelOutputProductStructure> output(
      builder.Finalize(policy, VORNKelRep::Mechanical));

  // Like an import, an export hands its failure to the system object.
  VORNKelProductStructureExporter().ExportWithPolicy(policy, *output, path);
}

}  // namespace example
