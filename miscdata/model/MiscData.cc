/*
 * Passes each query on to the store given at construction. Without a store, `HasData` answers
 * false and each getter returns a default-constructed iterator, so a caller can ask without
 * checking for a store first.
 */
#include <VORNKel/MiscData.h>
#include <VORNKel/MiscDataImpl.h>

VORNKelMiscData::VORNKelMiscData(VORNKelMiscDataImpl* store) : store_(store) {}

// A store alone is not enough, since it must also have a table that is not empty.
bool VORNKelMiscData::HasData() const { return store_ && store_->HasData(); }

VORNKelMiscGroupDataIter VORNKelMiscData::GetGroupIterator() const {
  return store_ ? store_->GetGroupIterator() : VORNKelMiscGroupDataIter();
}

VORNKelMiscLayerFilterDataIter VORNKelMiscData::GetLayerFilterIterator() const {
  return store_ ? store_->GetLayerFilterIterator() : VORNKelMiscLayerFilterDataIter();
}

VORNKelMiscMaterialDataIter VORNKelMiscData::GetMaterialsIterator() const {
  return store_ ? store_->GetMaterialsIterator() : VORNKelMiscMaterialDataIter();
}

VORNKelMiscSelectionSetDataIter VORNKelMiscData::GetSelectionSetIterator() const {
  return store_ ? store_->GetSelectionSetIterator() : VORNKelMiscSelectionSetDataIter();
}

VORNKelMiscUserPropertiesDataIter VORNKelMiscData::GetUserPropertiesIterator() const {
  return store_ ? store_->GetUserPropertiesIterator() : VORNKelMiscUserPropertiesDataIter();
}

VORNKelMiscWCSDataIter VORNKelMiscData::GetWCSIterator() const {
  return store_ ? store_->GetWCSIterator() : VORNKelMiscWCSDataIter();
}
