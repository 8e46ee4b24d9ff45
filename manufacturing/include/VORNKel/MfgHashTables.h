#pragma once

// The keyed sets of the manufacturing model. Each lists its contents in the order of its hash
// slots, not in the order of adding. The list is made on request, and stands until something is
// added.

#include <VORNBase/Containers.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/HashList.h>
#include <VORNKel/HashMap.h>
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
template <class Key, class Instance>
class MfgInstanceMap {
 public:
  /// Null when there is none.
  Instance* Find(const Key& key) const {
    const auto* held = instances_.FindValue(key);
    return held ? held->get() : nullptr;
  }

  /// Does nothing when the key is taken.
  void Add(const Key& key, const VORNUseCountedHolder<Instance>& instance) {
    if (!instances_.Contains(key)) instances_.Add(key, instance);
  }

  const VORNDynamicArray<Instance*>& GetPatternInstances() const {
    if (static_cast<int>(ordered_.size()) != instances_.Size()) {
      ordered_.clear();
      for (const auto& [key, instance] : instances_) ordered_.push_back(instance.get());
    }
    return ordered_;
  }

 private:
  VORNHashMap<Key, VORNUseCountedHolder<Instance>> instances_;
  mutable VORNDynamicArray<Instance*> ordered_;  // Up to date when as long as `instances_`.
};

}  // namespace vornkel

class VORNKelMfgPatternInstanceIndexData;
class VORNKelMfgPatternInstancePositionData;

using VORNKelMfgPatternInstanceIndexHashMap =
    vornkel::MfgInstanceMap<VORNPair<int, int>, VORNKelMfgPatternInstanceIndexData>;
using VORNKelMfgPatternInstancePositionHashMap =
    vornkel::MfgInstanceMap<int, VORNKelMfgPatternInstancePositionData>;
