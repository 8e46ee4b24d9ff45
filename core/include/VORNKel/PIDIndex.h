#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <VORNVeltrax/PersistentID.h>

namespace vornkel {

/// Finds the items of a list by the persistent ID of each: what a map from ID to position in the
/// list would answer, kept in one flat array. Each slot holds an ID's hash beside its position, so
/// that a search reaches into the list only where the hash matches, and growing never does. IDs
/// are equal by `operator==`: two whose hashes collide stay apart.
///
/// The index keeps no IDs itself. Every search is given `id_at`, which answers the ID of the item
/// at a position, and the list must not change an indexed item's ID.
class PIDIndex {
 public:
  static constexpr int kNone = -1;

  int Size() const { return count_; }

  /// The position of the item with `id`, or kNone.
  template <class IdAt>
  int Find(const VORNPersistentID& id, const IdAt& id_at) const {
    if (slots_.empty()) return kNone;
    const unsigned hash = id.HashCode();
    for (std::size_t i = StartOf(hash);; i = (i + 1) & Mask()) {
      const Slot& slot = slots_[i];
      if (slot.position == kNone) return kNone;
      if (slot.hash == hash && id_at(slot.position) == id) return slot.position;
    }
  }

  /// Makes room for `count` items, so that adding up to that many allocates nothing. Throws, and
  /// changes nothing, when it cannot.
  void Reserve(int count) {
    if (count < 0 || static_cast<std::size_t>(count) <= MaxCount(slots_.size())) return;
    std::size_t slot_count = kFirstSlotCount;
    while (MaxCount(slot_count) < static_cast<std::size_t>(count)) slot_count *= 2;
    std::vector<Slot> slots(slot_count);
    slots.swap(slots_);
    for (const Slot& slot : slots) {
      if (slot.position != kNone) Place(slot);
    }
  }

  /// Indexes the item at `position`, whose ID the index must not have yet. Throws, and changes
  /// nothing, when it cannot grow; after `Reserve(Size() + 1)` it cannot fail.
  void Add(const VORNPersistentID& id, int position) {
    if (static_cast<std::size_t>(count_) + 1 > MaxCount(slots_.size())) Reserve(GrownCount());
    Place({id.HashCode(), position});
    ++count_;
  }

  /// Forgets every item, and keeps the room.
  void Clear() {
    slots_.assign(slots_.size(), Slot());
    count_ = 0;
  }

 private:
  struct Slot {
    unsigned hash = 0;
    int position = kNone;
  };

  static constexpr std::size_t kFirstSlotCount = 16;

  // At most half the slots are taken, which keeps the probes short; at least one is always free,
  // which ends every search.
  static std::size_t MaxCount(std::size_t slot_count) { return slot_count / 2; }
  int GrownCount() const { return count_ < 8 ? 8 : 2 * count_; }

  std::size_t Mask() const { return slots_.size() - 1; }
  // Hashes that differ only in their high bits, as numbers multiplied by a constant do, still
  // start apart: the product's high bits choose the slot.
  std::size_t StartOf(unsigned hash) const {
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
    return static_cast<std::size_t>((hash * kSpread) >> 32) & Mask();
  }

  void Place(const Slot& entry) {
    std::size_t i = StartOf(entry.hash);
    while (slots_[i].position != kNone) i = (i + 1) & Mask();
    slots_[i] = entry;
  }

  std::vector<Slot> slots_;  // A power of two of them, or none.
  int count_ = 0;
};

}  // namespace vornkel
