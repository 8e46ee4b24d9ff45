/*
 * Gives bounds-checked and iterated access to a set's persistent IDs, and appends to them.
 */
#include <VORNKel/MiscDataImpl.h>
#include <VORNKel/MiscItem.h>

namespace vornkel {

VORNPersistentID MiscEntitySet::At(int i) const {
  return i >= 0 && i < Count() ? entities_[i] : VORNPersistentID();
}

VORNKelEntityPIDIter MiscEntitySet::Iterate() const {
  // Without an owner, the iterator still gets the IDs, but a null container.
  return VORNKelEntityPIDIter(entities_, owner_ ? owner_->GetImportedBrepContainer() : nullptr);
}

void MiscEntitySet::Append(const VORNDynamicArray<VORNPersistentID>& ids) {
  entities_.insert(entities_.end(), ids.begin(), ids.end());
}

}  // namespace vornkel
