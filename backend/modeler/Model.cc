/*
 * Supplies the default unit, recovers a `Model` from a container's untyped data, and makes an
 * entity's persistent ID from its tag in the form that belongs to the model's kernel.
 */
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
  // The kind is compared before the cast, as the pointer itself does not tell what it points to.
  return usable && kind == kModelContainerKind ? static_cast<Model*>(data) : nullptr;
}

VORNPersistentID Model::GetPersistentID(const Entity& entity) const {
  // The ID is made on the first request and stored in the entity, even through a const reference,
  // so later calls return the same one.
  if (entity.id.IsValid()) return entity.id;
  switch (kernel) {
    case VORNSystemType::Ordo:
      entity.id = VORNPersistentID::Make<VORNPersistentIDOrdo>(entity.tag);
      break;
    case VORNSystemType::Parasolid:
      entity.id =
          VORNPersistentID::Make<VORNPersistentIDParasolid>(static_cast<int>(entity.tag), 0, 0);
      break;
    default:
      entity.id = VORNPersistentID::Make<VORNPersistentIDQMX>(entity.tag);
  }
  return entity.id;
}

}  // namespace vornkel::modeler
