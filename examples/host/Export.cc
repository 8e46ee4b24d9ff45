// Writing an imported assembly back out.

#include <memory>

#include <VORNKel/PartExporter.h>
#include <VORNKelModeler/Exporters.h>

#include "Parts.h"
#include "Topics.h"

namespace example {

void Export(const VORNKelPolicy& policy, const VORNKelInputProductStructure& product,
            const VORNKelPSImportResult& import, const std::vector<Part>& parts,
            const VORNString& path) {
  // A lone part is written alone: as an assembly, it would keep the library's names of the
  // assembly of one that it reads as.
  if (IsLonePart(product)) {
    if (parts.empty() || !parts.front().result) return;  // Its failure has been told.
    const auto part = VORNMakeHolder<vornkel::modeler::OutputPart>(*parts.front().result);
    VORNKelPartExporter().ExportWithPolicy(policy, part.get(), path);
    return;
  }

  // The builder mirrors the tree, then translates each part that is not loaded yet.
  vornkel::modeler::Builder builder(product, import);
  builder.Initialize();
  const std::unique_ptr<VORNKelOutputProductStructure> output(
      builder.Finalize(policy, VORNKelRep::Mechanical));

  // Like an import, an export hands its failure to the system object.
  VORNKelProductStructureExporter().ExportWithPolicy(policy, *output, path);
}

}  // namespace example
