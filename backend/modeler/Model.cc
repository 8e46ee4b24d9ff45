#include <VORNKel/BRepContainer.h>
#include <VORNKelModeler/Model.h>

#include "backend/modeler/TargetDocument.h"

namespace vornkel::modeler {

VORNUnit DefaultUnit() {
  const bool in_meters = VORNQ9System::GetSystemType() == VORNSystemType::Parasolid;
  return in_meters ? VORNUnit::Meter : VORNUnit::Millimeter;
}

Model* Model::From(const VORNKelBRepContainer* container) {
  int kind = 0;
  void* data = nullptr;
  const bool usable = container && container->GetBRepContainerData(kind, data);
  return usable && kind == kModelContainerKind ? static_cast<Model*>(data) : nullptr;
}

VORNPersistentID Model::GetPersistentID(const Entity& entity) const {
  switch (kernel) {
    case VORNSystemType::Ordo:
      return VORNPersistentID::Make<VORNPersistentIDOrdo>(entity.tag);
    case VORNSystemType::Parasolid:
      return VORNPersistentID::Make<VORNPersistentIDParasolid>(static_cast<int>(entity.tag), 0, 0);
    default:
      return VORNPersistentID::Make<VORNPersistentIDQMX>(entity.tag);
  }
}

}  // namespace vornkel::modeler
