/*
 * Keeps a layer filter's attributes and layer ids, and passes those ids with the owning store to
 * an iterator.
 */
#include <VORNKel/MiscLayerFilter.h>

void VORNKelMiscLayerFilterData::GetAttributes(VORNString& name, VORKelMiscLayerFilterType& type,
                                               bool& current) const {
  name = name_;
  type = type_;
  current = current_;
}

// An index out of range gives an id of -1.
void VORNKelMiscLayerFilterData::GetLayerIndex(int i, int& id) const {
  id = i >= 0 && i < GetLayerCount() ? layer_ids_[i] : -1;
}

// An `All` filter gives an empty iterator, not every layer.
VORNKelMiscLayerDataIter VORNKelMiscLayerFilterData::GetLayerIterator() const {
  if (!owner_ || type_ == VORKelMiscLayerFilterType::All) return {};
  return {*owner_, layer_ids_};
}

void VORNKelMiscLayerFilter::SetAttributes(const VORNString& name, VORKelMiscLayerFilterType type,
                                           bool current) {
  name_ = name;
  type_ = type;
  current_ = current;
}
