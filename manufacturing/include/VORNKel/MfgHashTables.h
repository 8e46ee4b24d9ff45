#pragma once

// The keyed sets of the manufacturing model. Each lists its contents in the order of its hash
// slots, not in the order of adding. The list is made on request, and stands until something is
// added.

#include <map>
#include <vector>

#include <VORNBase/Containers.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/Hash.h>
#include <VORNKel/HashList.h>
#include <VORNVeltrax/PersistentID.h>

/// A set of persistent IDs.
class VORNKEL_API VORNKelMfgPersistentIDHashList {
 public:
  /// Does nothing when the set has `id` already.
  void Add(const VORNPersistentID& id);
  const VORNDynamicArray<VORNPersistentID>& GetPersistentIDs() const;

 private:
  VORNHashList<VORNPersistentID> ids_;
  mutable VORNDynamicArray<VORNPersistentID> ordered_;  // Up to date when as long as `ids_`.
};

namespace vornkel {

/// Pattern instances by key. The map holds a reference on each; a copy shares them.
///
/// It only takes its order from a `VORNHashMap`. The hashes of a grid's index pairs lie side by
/// side, so filling such a map would cost the square of the grid's size.
template <class Key, class Instance>
class MfgInstanceMap {
 public:
  /// Null when there is none.
  Instance* Find(const Key& key) const {
    const auto found = by_key_.find(key);
    return found != by_key_.end() ? found->second : nullptr;
  }

  /// Does nothing when the key is taken.
  void Add(const Key& key, const VORNUseCountedHolder<Instance>& instance) {
    if (!by_key_.emplace(key, instance.get()).second) return;
    instances_.push_back(instance);
    hashes_.push_back(DefaultHash(key));
  }

  const VORNDynamicArray<Instance*>& GetPatternInstances() const {
    if (ordered_.size() != instances_.size()) {
      ordered_.clear();
      for (int index : HashSlotOrder(hashes_)) ordered_.push_back(instances_[index].get());
    }
    return ordered_;
  }

 private:
  std::vector<VORNUseCountedHolder<Instance>> instances_;  // In the order of adding.
  std::vector<unsigned> hashes_;                           // Of their keys.
  std::map<Key, Instance*> by_key_;
  mutable VORNDynamicArray<Instance*> ordered_;  // Up to date when as long as `instances_`.
};

}  // namespace vornkel

class VORNKelMfgPatternInstanceIndexData;
class VORNKelMfgPatternInstancePositionData;

using VORNKelMfgPatternInstanceIndexHashMap =
    vornkel::MfgInstanceMap<VORNPair<int, int>, VORNKelMfgPatternInstanceIndexData>;
using VORNKelMfgPatternInstancePositionHashMap =
    vornkel::MfgInstanceMap<int, VORNKelMfgPatternInstancePositionData>;
