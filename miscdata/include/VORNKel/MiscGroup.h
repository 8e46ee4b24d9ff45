#pragma once

#include <VORNKel/DataIter.h>
#include <VORNKel/MiscItem.h>

/// Entities of a part that belong together. A group has no name, and holds no other groups.
class VORNKEL_API VORNKelMiscGroupData : public vornkel::MiscEntitySet {
 public:
  int GetGroupedEntityCount() const { return Count(); }
  /// An empty ID outside the count.
  VORNPersistentID GetGroupedEntity(int i) const { return At(i); }

 protected:
  using MiscEntitySet::MiscEntitySet;
};

class VORNKEL_API VORNKelMiscGroup : public VORNKelMiscGroupData {
 public:
  explicit VORNKelMiscGroup(VORNKelMiscDataImpl* owner) : VORNKelMiscGroupData(owner) {}

  void AddEntityTag(const VORNPersistentID& id) { Append(id); }
  void AddEntityTags(const VORNDynamicArray<VORNPersistentID>& ids) { Append(ids); }
};

using VORNKelMiscGroupDataIter = vornkel::DataIter<VORNKelMiscGroupData>;
