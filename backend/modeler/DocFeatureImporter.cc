#include <VORNKel/DocFeatureImporter.h>

#include "backend/modeler/TargetDocument.h"

namespace vornkel::modeler {
namespace {

/// Fills the target's misc data store. The model has no place of its own for such data, so preserve
/// mode adds nothing.
class DocFeatureImporter final : public VORNKelDocFeatureImporter {
 public:
  explicit DocFeatureImporter(TargetDocument& target)
      : VORNKelDocFeatureImporter(&target), target_(target) {}

 private:
  VORNKelMiscDataImpl* GetMiscDataImplA() override { return target_.result().GetMiscDataImpl(); }
  VORNResult DoNativeImportA(VORNExportRepresentation*) override { return VORNResult::Success; }
  VORNResult DoNativePostProcessA() override { return VORNResult::Success; }

  TargetDocument& target_;
};

}  // namespace

VORNImportRepresentation* NewDocFeatureImporter(TargetDocument& target) {
  return new DocFeatureImporter(target);
}

}  // namespace vornkel::modeler
