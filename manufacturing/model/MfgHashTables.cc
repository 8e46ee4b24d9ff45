#include <VORNKel/MfgHashTables.h>

void VORNKelMfgPersistentIDHashList::Add(const VORNPersistentID& id) {
  // Even a refused addition may grow the table, and so change the order.
  if (!ids_.Contains(id)) ids_.Add(id);
}

const VORNDynamicArray<VORNPersistentID>& VORNKelMfgPersistentIDHashList::GetPersistentIDs() const {
  if (static_cast<int>(ordered_.size()) != ids_.Size()) {
    ordered_.clear();
    for (const VORNPersistentID& id : ids_) ordered_.push_back(id);
  }
  return ordered_;
}
