#pragma once

// The keyed sets of the manufacturing model. Each lists its contents in the order of its hash
// slots, not in the order of adding. The list is made on request, and stands until something is
// added.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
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
/// side, so filling such a map would cost the square of the grid's size. Instead the keys are
/// found through a flat table of their own, which a lookup visits in one place, however large it
/// grows.
template <class Key, class Instance>
class MfgInstanceMap {
 public:
  /// Null when there is none.
  Instance* Find(const Key& key) const {
    if (slots_.empty()) return nullptr;
    const Slot& slot = slots_[SlotOf(key)];
    return slot.index == kFree ? nullptr : instances_[slot.index].get();
  }

  /// Does nothing when the key is taken.
  void Add(const Key& key, const VORNUseCountedHolder<Instance>& instance) {
    if (2 * (instances_.size() + 1) > slots_.size()) Grow();
    Slot& slot = slots_[SlotOf(key)];
    if (slot.index != kFree) return;
    // Room first, so that a failed allocation leaves the map as it was.
    MakeRoomForOneMore(instances_);
    MakeRoomForOneMore(hashes_);
    instances_.push_back(instance);
    hashes_.push_back(DefaultHash(key));
    slot = {key, static_cast<int>(instances_.size()) - 1};
  }

  const VORNDynamicArray<Instance*>& GetPatternInstances() const {
    if (ordered_.size() != instances_.size()) {
      ordered_.clear();
      for (int index : HashSlotOrder(hashes_)) ordered_.push_back(instances_[index].get());
    }
    return ordered_;
  }

 private:
  static constexpr int kFree = -1;
  static constexpr std::size_t kFirstSlotCount = 16;

  struct Slot {
    Key key{};
    int index = kFree;  // Into `instances_`.
  };

  /// The slot of `key`, or the free one where it would go. Linear probing over a power of two
  /// slots, at most half of them used.
  std::size_t SlotOf(const Key& key) const {
    const std::size_t mask = slots_.size() - 1;
    const auto [block, offset] = Split(key);
    std::size_t slot = (Spread(block) << kBlockBits | offset) & mask;
    while (slots_[slot].index != kFree && !(slots_[slot].key == key)) slot = (slot + 1) & mask;
    return slot;
  }

  template <class Vector>
  static void MakeRoomForOneMore(Vector& vector) {
    if (vector.size() == vector.capacity())
      vector.reserve(std::max<std::size_t>(8, 2 * vector.size()));
  }

  void Grow() {
    std::vector<Slot> old(std::max(kFirstSlotCount, 2 * slots_.size()));
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.index != kFree) slots_[SlotOf(slot.key)] = slot;
    }
  }

  // Neighbouring keys, which tend to arrive together, share a block of slots, so that a large map
  // is visited a few places at a time; the blocks themselves are spread over the table.
  static constexpr int kBlockBits = 4;

  static std::pair<std::uint64_t, unsigned> Split(int key) {
    const auto bits = static_cast<std::uint32_t>(key);
    return {bits >> kBlockBits, bits & ((1U << kBlockBits) - 1)};
  }
  static std::pair<std::uint64_t, unsigned> Split(const VORNPair<int, int>& key) {
    constexpr int kHalf = kBlockBits / 2;
    constexpr std::uint32_t kLow = (1U << kHalf) - 1;
    const auto first = static_cast<std::uint32_t>(key.first);
    const auto second = static_cast<std::uint32_t>(key.second);
    return {std::uint64_t{first >> kHalf} << 32 | second >> kHalf,
            (first & kLow) << kHalf | (second & kLow)};
  }

  static std::size_t Spread(std::uint64_t bits) {
    bits ^= bits >> 33;
    bits *= 0xff51afd7ed558ccdULL;
    bits ^= bits >> 33;
    return static_cast<std::size_t>(bits);
  }

  std::vector<VORNUseCountedHolder<Instance>> instances_;  // In the order of adding.
  std::vector<unsigned> hashes_;                           // Of their keys.
  std::vector<Slot> slots_;
  mutable VORNDynamicArray<Instance*> ordered_;  // Up to date when as long as `instances_`.
};

}  // namespace vornkel

class VORNKelMfgPatternInstanceIndexData;
class VORNKelMfgPatternInstancePositionData;

using VORNKelMfgPatternInstanceIndexHashMap =
    vornkel::MfgInstanceMap<VORNPair<int, int>, VORNKelMfgPatternInstanceIndexData>;
using VORNKelMfgPatternInstancePositionHashMap =
    vornkel::MfgInstanceMap<int, VORNKelMfgPatternInstancePositionData>;
