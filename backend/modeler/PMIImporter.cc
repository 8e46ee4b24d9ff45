/*
 * Brings PMI into a target document by telling the base importer where to write. PMI and mapping
 * data go directly into the stores of the document's result, and geometry that the PMI refers to
 * is made as entities of the document's model. Both hooks for a native import answer success
 * without doing anything.
 */
#include <VORNKel/PMIImporter.h>

#include "backend/modeler/TargetDocument.h"

namespace vornkel::modeler {
namespace {

class PMIImporter final : public VORNKelPMIImporter {
 public:
  explicit PMIImporter(TargetDocument& target) : VORNKelPMIImporter(target), target_(target) {}

 private:
  VORNKelPMIDataImpl* GetPMIDataImplA() override { return target_.result().GetPMIDataImpl(); }
  VORNKelMappingDataImpl* GetMappingDataImplA() override {
    return target_.result().GetMappingDataImpl();
  }

  /// The base only looks a set's geometry up, so it is made first.
  VORNResult ImportAnnotationSetGeometry(const VORNIdentifier& id,
                                         VORNKelPMIAnnotationSet& set) override {
    // Stays 0 if the exporter sets no count, and the loop then makes nothing.
    int count = 0;
    GetExporter()->GetSetGeometryCount(id, count);
    for (int i = 0; i < count; ++i) {
      VORNIdentifier entity;
      VORNIdentifiers made;
      if (GetExporter()->GetSetGeometry(id, i, entity).IsSuccess()) {
        // `made` is not used here; the call matters for the entities it creates, which the base
        // then looks up.
        GetEntitiesCreatedFrom(entity, made);
      }
    }
    return VORNKelPMIImporter::ImportAnnotationSetGeometry(id, set);
  }

  VORNResult ImportConstructionGeometry(const VORNIdentifier& source,
                                        VORNIdentifier& target) override {
    // The importer passes itself as the maker, so the new identifier names it as its
    // representation.
    return target_.AddConstructionGeometry(source, *this, target);
  }

  // This modeler has no PMI of its own to preserve the source's in.
  VORNResult DoNativeImportA(VORNExportRepresentation*) override { return VORNResult::Success; }
  VORNResult DoNativePostProcessA() override { return VORNResult::Success; }

  TargetDocument& target_;
};

}  // namespace

VORNImportRepresentation* NewPMIImporter(TargetDocument& target) { return new PMIImporter(target); }

}  // namespace vornkel::modeler
