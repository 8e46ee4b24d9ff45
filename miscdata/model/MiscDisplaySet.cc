/*
 * Reads a display set's name and adds entities by persistent ID.
 */
#include <VORNKel/MiscDisplaySet.h>
#include <VORNVeltrax/Identifier.h>

bool VORNKelMiscDisplaySetData::GetName(VORNString& name) const {
  if (name_.empty()) return false;
  name = name_;
  return true;
}

void VORNKelMiscDisplaySet::AddEntity(const VORNIdentifier& entity) {
  // An entity that yields no persistent ID is skipped.
  if (VORNPersistentID id; entity.GetPersistentID(id)) Append(id);
}
