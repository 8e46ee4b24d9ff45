#include <VORNKel/EntityPIDIter.h>

VORNKelEntityPIDIter::VORNKelEntityPIDIter(const VORNDynamicArray<VORNPersistentID>& ids,
                                           VORNKelBRepContainer* container)
    : VORNKelDataIterA(&ids, static_cast<int>(ids.size())), container_(container) {}

VORNKelEntityPIDIter::VORNKelEntityPIDIter(const VORNKelEntityPIDIter& other)
    : VORNKelDataIterA(other), container_(other.container_) {}

VORNKelEntityPIDIter& VORNKelEntityPIDIter::operator=(const VORNKelEntityPIDIter& other) {
  VORNKelDataIterA::operator=(other);
  container_ = other.container_;
  return *this;
}

void* VORNKelEntityPIDIter::GetItemAt(int index) {
  const auto& ids = *static_cast<const VORNDynamicArray<VORNPersistentID>*>(GetSource());
  if (index >= static_cast<int>(ids.size())) return nullptr;
  current_id_ = ids[index];
  return &current_id_;
}
