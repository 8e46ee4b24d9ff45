#include <VORNKel/ManufacturingImporter.h>

#include "backend/modeler/TargetDocument.h"

namespace vornkel::modeler {
namespace {

class ManufacturingImporter final : public VORNKelManufacturingImporter {
 public:
  explicit ManufacturingImporter(TargetDocument& target)
      : VORNKelManufacturingImporter(&target), target_(target) {}

 private:
  VORNKelMfgDataImpl* GetMfgData() override { return target_.result().GetMfgDataImpl(); }
  VORNKelMappingDataImpl* GetMappingData() override {
    return target_.result().GetMappingDataImpl();
  }

  // A limit that is not part of a body, such as a reference plane, has no entity in the model. It
  // is known by the text of its source's ID.
  VORNResult CreateTargetPID(const VORNIdentifier& source, VORNPersistentID& target) override {
    VORNPersistentID id;
    VORNString text;
    if (!source.GetPersistentID(id) || !id.GetPIDString(text)) return VORNResult::Failure;
    target = VORNPersistentID::Make<VORNPersistentIDManufacturingFeature>(text);
    return VORNResult::Success;
  }

  // The store is the only form in which this modeler keeps features, so all is preserved already.
  VORNResult ImportNative(VORNDocument*, VORNExportRepresentation*) override {
    return VORNResult::Success;
  }
  VORNResult PostProcessNative() override { return VORNResult::Success; }

  TargetDocument& target_;
};

}  // namespace

VORNImportRepresentation* NewManufacturingImporter(TargetDocument& target) {
  return new ManufacturingImporter(target);
}

}  // namespace vornkel::modeler
