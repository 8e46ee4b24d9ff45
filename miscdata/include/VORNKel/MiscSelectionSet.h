/*
 * Keeps a named list of persistent IDs with one flag. Readers go through the first class, which
 * can only query; the second adds the setters and passes new IDs on to the inherited entity list.
 */
#pragma once

#include <VORNBase/String.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/MiscItem.h>

/// A named selection of a part's entities.
class VORNKEL_API VORNKelMiscSelectionSetData : public vornkel::MiscEntitySet {
 public:
  void GetAttributes(VORNString& name, bool& state) const {
    name = name_;
    state = state_;
  }

  int GetSelectedEntityCount() const { return Count(); }
  /// An empty ID outside the count.
  VORNPersistentID GetSelectedEntity(int i) const { return At(i); }

 protected:
  using MiscEntitySet::MiscEntitySet;

  VORNString name_;
  bool state_ = false;
};

class VORNKEL_API VORNKelMiscSelectionSet : public VORNKelMiscSelectionSetData {
 public:
  explicit VORNKelMiscSelectionSet(VORNKelMiscDataImpl* owner)
      : VORNKelMiscSelectionSetData(owner) {}

  void SetAttributes(const VORNString& name, bool state) {
    name_ = name;
    state_ = state;
  }
  void AddEntityTag(const VORNPersistentID& id) { Append(id); }
  // Adds to the IDs already held, in the order given and with duplicates kept.
  void AddEntityTags(const VORNDynamicArray<VORNPersistentID>& ids) { Append(ids); }
};

using VORNKelMiscSelectionSetDataIter = vornkel::DataIter<VORNKelMiscSelectionSetData>;
