/*
 * Keeps properties in a set number of slots, where the first fill of a slot wins and an empty slot
 * reads as null.
 */
#include <algorithm>

#include <VORNKel/MiscProperty.h>

namespace vornkel {

const VORNKelMiscPropertyData* PropertyList::At(int i) const {
  return Contains(i) && slots_[i] ? &*slots_[i] : nullptr;
}

void PropertyList::Reset(int count) { slots_.assign(std::max(count, 0), std::nullopt); }

void PropertyList::Fill(int i, const VORNKelMiscPropertyData& property) {
  if (Contains(i) && !slots_[i]) slots_[i] = property;
}

}  // namespace vornkel
