/*
 * Answers a layer's attributes and walks the layers of a store. Without a filter, the iterator
 * goes through the store's slots in order; with one, it goes through the filter's IDs and looks
 * each up in the store.
 */
#include <algorithm>

#include <VORNKel/MiscDataImpl.h>
#include <VORNKel/MiscLayer.h>

// Defined here too, so that a host of the library can bind them by reference.
constexpr unsigned short VORNKelMiscLayerData::kUnsetChannel;

bool VORNKelMiscLayerData::GetName(VORNString& name) const {
  if (name_.empty()) return false;
  name = name_;
  return true;
}

bool VORNKelMiscLayerData::GetRGBColor(unsigned short& red, unsigned short& green,
                                       unsigned short& blue) const {
  // One unset channel is enough to make the whole colour unset, and the outputs are then left
  // alone.
  if (std::max({red_, green_, blue_}) >= kUnsetChannel) return false;
  red = red_;
  green = green_;
  blue = blue_;
  return true;
}

bool VORNKelMiscLayerData::GetAlpha(unsigned short& alpha) const {
  if (alpha_ >= kUnsetChannel) return false;
  alpha = alpha_;
  return true;
}

void VORNKelMiscLayerData::GetAttributes(int& id, VORNString& name, bool& current,
                                         unsigned short& red, unsigned short& green,
                                         unsigned short& blue, unsigned short& alpha) const {
  // Copies everything as stored, so unlike the getters above it can hand out an empty name or
  // unset channels.
  id = id_;
  name = name_;
  current = current_;
  red = red_;
  green = green_;
  blue = blue_;
  alpha = alpha_;
}

void VORNKelMiscLayerData::SetRGBColor(unsigned short red, unsigned short green,
                                       unsigned short blue) {
  red_ = red;
  green_ = green;
  blue_ = blue;
}

bool VORNKelMiscLayerData::AddEntity(const VORNPersistentID& id) {
  Append(id);
  return true;
}

VORNKelMiscLayerDataIter::VORNKelMiscLayerDataIter(const VORNKelMiscDataImpl& store)
    : VORNKelDataIterA(&store, store.GetLayerCount()) {}

// Only the address of `filter_ids` is kept, so the list must outlive this iterator and its copies.
VORNKelMiscLayerDataIter::VORNKelMiscLayerDataIter(const VORNKelMiscDataImpl& store,
                                                   const std::vector<int>& filter_ids)
    : VORNKelDataIterA(&store, static_cast<int>(filter_ids.size())), filter_ids_(&filter_ids) {}

// The copy starts without id-only layers; those already made stay with `other`.
VORNKelMiscLayerDataIter::VORNKelMiscLayerDataIter(const VORNKelMiscLayerDataIter& other)
    : VORNKelDataIterA(other), filter_ids_(other.filter_ids_) {}

VORNKelMiscLayerDataIter& VORNKelMiscLayerDataIter::operator=(
    const VORNKelMiscLayerDataIter& other) {
  // The id-only layers stay: the caller may still refer to them.
  VORNKelDataIterA::operator=(other);
  filter_ids_ = other.filter_ids_;
  return *this;
}

void* VORNKelMiscLayerDataIter::GetItemAt(int index) {
  const auto& store = *static_cast<const VORNKelMiscDataImpl*>(GetSource());
  if (!filter_ids_) return store.GetLayerAt(index);
  // The list is read afresh on each call, and may be shorter than when its size was taken.
  if (index >= std::ssize(*filter_ids_)) return nullptr;

  const int id = (*filter_ids_)[index];
  if (VORNKelMiscLayerData* layer = store.FindLayer(id)) return layer;
  // An ID that the store lacks still gets a layer, with no owner. This iterator owns it, so the
  // pointer must not be used after the iterator is gone.
  return id_only_layers_.emplace_back(std::make_unique<VORNKelMiscLayerData>(nullptr, id)).get();
}
