#pragma once

#include <VORNBase/UseCounted.h>
#include <VORNKel/MiscGroup.h>
#include <VORNKel/MiscLayerFilter.h>
#include <VORNKel/MiscMaterial.h>
#include <VORNKel/MiscSelectionSet.h>
#include <VORNKel/MiscUserProperties.h>
#include <VORNKel/MiscWCS.h>

/// A handle to the miscellaneous data of a part. Copies share the store and keep it alive; the
/// iterators do not. A handle without a store answers as an empty store does, and reports nothing.
class VORNKEL_API VORNKelMiscData : public VORNUseCounted {
 public:
  VORNKelMiscData() = default;
  explicit VORNKelMiscData(VORNKelMiscDataImpl* store);

  bool HasData() const;

  VORNKelMiscGroupDataIter GetGroupIterator() const;
  VORNKelMiscLayerFilterDataIter GetLayerFilterIterator() const;
  VORNKelMiscMaterialDataIter GetMaterialsIterator() const;
  VORNKelMiscSelectionSetDataIter GetSelectionSetIterator() const;
  VORNKelMiscUserPropertiesDataIter GetUserPropertiesIterator() const;
  VORNKelMiscWCSDataIter GetWCSIterator() const;

 private:
  VORNUseCountedHolder<VORNKelMiscDataImpl> store_;
};
