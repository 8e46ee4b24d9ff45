/*
 * Answers what an entity is and how it is identified by asking the persistent ID it holds.
 */
#include <utility>

#include <VORNKel/Entity.h>

VORNKelEntity::VORNKelEntity(VORNPersistentID id, VORNKelBRepContainer* container)
    : id_(std::move(id)), container_(container) {}

bool VORNKelEntity::GetEntityType(VORNKelEntityType& type) const {
  type = static_cast<VORNKelEntityType>(id_.GetPIDEntityType());
  // A raw value outside Source to ManufacturingFeature becomes Unknown, and the call still returns
  // true.
  if (type < VORNKelEntityType::Source || type > VORNKelEntityType::ManufacturingFeature) {
    type = VORNKelEntityType::Unknown;
  }
  return true;
}

bool VORNKelEntity::GetPIDUInt(unsigned& number) const { return id_.GetPIDUInt(number); }

bool VORNKelEntity::GetPIDParasolid(int& first, int& second, int& third) const {
  return id_.GetPIDParasolid(first, second, third);
}

// An ID without a text but with a number gives that number as its text; false, with `text` not
// assigned here, when both are missing.
bool VORNKelEntity::GetPIDString(VORNString& text) const {
  if (id_.GetPIDString(text)) return true;
  unsigned number = 0;
  if (!id_.GetPIDUInt(number)) return false;
  text = VORNStringFromULong(number);
  return true;
}

bool VORNKelEntity::GetPIDInstance(void*& instance, VORNPersistentID& inner) const {
  return id_.GetInstancePID(instance, inner);
}
