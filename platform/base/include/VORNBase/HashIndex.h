#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <VORNBase/TableMemory.h>

namespace vorn {

/// What a HashIndex answers for a key that it does not have.
inline constexpr int kNoPosition = -1;

/// How many keys ahead a loop asks a HashIndex to `Prefetch`: far enough for memory to answer
/// before the loop gets there, near enough that the slot is still in the cache.
inline constexpr std::size_t kPrefetchAhead = 8;

/// Finds the items of a list by a key of each: what a map from key to position in the list would
/// answer, kept in one flat array. Each slot holds a key's hash, as `Hash` answers it, beside its
/// position, so that a search reaches into the list only where the hash matches, and growing never
/// does. Keys are equal by `operator==`: two whose hashes collide stay apart.
///
/// The index keeps no keys itself. Every search is given `key_at`, which answers the key of the
/// item at a position, and the list must not change an indexed item's key.
template <class Key, class Hash>
class HashIndex {
 public:
  int Size() const { return count_; }

  /// The position of the item with `key`, or kNoPosition.
  template <class KeyAt>
  int Find(const Key& key, const KeyAt& key_at) const {
    if (slots_.empty()) return kNoPosition;
    const std::uint32_t hash = Hash()(key);
    for (std::size_t i = StartOf(hash);; i = (i + 1) & Mask()) {
      const Slot& slot = slots_[i];
      if (slot.position == kNoPosition) return kNoPosition;
      if (slot.hash == hash && key_at(slot.position) == key) return slot.position;
    }
  }

  /// Starts fetching the slot where a search for `key` begins, and answers nothing. A loop over
  /// many keys that asks this a few keys ahead finds each slot in the cache when it gets there,
  /// where an index larger than the cache would otherwise wait on memory for nearly every key.
  /// Always inlined: GCC takes a call that only fetches for one without effects, and drops it.
  [[gnu::always_inline]] void Prefetch(const Key& key) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[StartOf(Hash()(key))]);
  }

  /// Makes room for `count` items, so that adding up to that many allocates nothing. Throws, and
  /// changes nothing, when it cannot.
  void Reserve(int count) {
    if (count < 0 || static_cast<std::size_t>(count) <= MaxCount(slots_.size())) return;
    std::size_t slot_count = kFirstSlotCount;
    while (MaxCount(slot_count) < static_cast<std::size_t>(count)) slot_count *= 2;
    Slots slots(slot_count);
    slots.swap(slots_);
    for (const Slot& slot : slots) {
      if (slot.position != kNoPosition) Place(slot);
    }
  }

  /// Indexes the item at `position`, whose key the index must not have yet. Throws, and changes
  /// nothing, when it cannot grow; after `Reserve(Size() + 1)` it cannot fail.
  void Add(const Key& key, int position) {
    Reserve(count_ + 1);  // Doubles the slots when they are half taken.
    Place({Hash()(key), position});
    ++count_;
  }

  /// Appends `item` to `list` and indexes it under `key`, unless an item with that key is there
  /// already: answers whether it did. Throws, and changes neither, when it cannot make room.
  template <class List, class Item, class KeyAt>
  bool Append(List& list, const Key& key, Item&& item, const KeyAt& key_at) {
    if (Find(key, key_at) != kNoPosition) return false;
    AppendNew(list, key, std::forward<Item>(item));
    return true;
  }

  /// The same for a `key` that the index is known not to have. Moving or copying `item` into the
  /// list may throw only where that leaves the list as it was.
  template <class List, class Item>
  void AppendNew(List& list, const Key& key, Item&& item) {
    if (list.capacity() == list.size()) list.reserve(list.size() < 8 ? 8 : 2 * list.size());
    Reserve(count_ + 1);
    list.push_back(std::forward<Item>(item));
    Add(key, static_cast<int>(list.size()) - 1);
  }

  /// Forgets every item, and keeps the room.
  void Clear() {
    slots_.assign(slots_.size(), Slot());
    count_ = 0;
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    int position = kNoPosition;
  };

  static constexpr std::size_t kFirstSlotCount = 16;

  // At most half the slots are taken, which keeps the probes short; at least one is always free,
  // which ends every search.
  static std::size_t MaxCount(std::size_t slot_count) { return slot_count / 2; }

  std::size_t Mask() const { return slots_.size() - 1; }
  // Hashes that differ only in their high bits, as numbers multiplied by a constant do, still
  // start apart: the product's high bits choose the slot.
  std::size_t StartOf(std::uint32_t hash) const {
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
    return static_cast<std::size_t>((hash * kSpread) >> 32) & Mask();
  }

  void Place(const Slot& entry) {
    std::size_t i = StartOf(entry.hash);
    while (slots_[i].position != kNoPosition) i = (i + 1) & Mask();
    slots_[i] = entry;
  }

  using Slots = std::vector<Slot, TableAllocator<Slot>>;

  Slots slots_;  // A power of two of them, or none.
  int count_ = 0;
};

/// A hash of an object's address for a HashIndex. Objects lie apart by their size, so every bit
/// of the address counts.
struct AddressHash {
  std::uint32_t operator()(const void* object) const {
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(object);
    return static_cast<std::uint32_t>(address ^ (address >> 32));
  }
};

}  // namespace vorn
