#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <VORNBase/String.h>
#include <VORNBase/TableMemory.h>

namespace vornkel::format {

/// A map from texts to values in one flat table, probed in line: a file of many definitions finds
/// each without a node, and a miss of the cache, for it. A `Key` of `std::string_view` keeps no
/// copy of the texts, which must then outlive the map.
template <class Value, class Key = VORNString>
class TextMap {
 public:
  std::size_t Size() const { return size_; }

  /// Room for `count` entries in all before the table grows.
  void Reserve(std::size_t count) {
    if (count > MostEntries()) Rehash(SlotsFor(count));
  }

  /// The value of `key`, and whether it was added now with `value`; a value already there stays.
  std::pair<Value*, bool> Emplace(const Key& key, Value value) {
    Reserve(size_ + 1);
    const std::size_t hash = HashOf(View(key));
    Slot& slot = slots_[Probe(View(key), hash)];
    if (slot.used) return {&slot.value, false};
    slot.key = key;
    slot.hash = hash;
    slot.value = std::move(value);
    slot.used = true;
    ++size_;
    return {&slot.value, true};
  }

  /// Null when the key is not there.
  const Value* Find(std::string_view key) const {
    if (slots_.empty()) return nullptr;
    const Slot& slot = slots_[Probe(key, HashOf(key))];
    return slot.used ? &slot.value : nullptr;
  }

 private:
  struct Slot {
    Key key;
    std::size_t hash = 0;  // Of the key: most probes meet other keys, and need not compare them.
    Value value{};
    bool used = false;
  };

  static std::string_view View(const VORNString& key) { return key.str(); }
  static std::string_view View(std::string_view key) { return key; }

  // At most half the slots are used, so that probes stay short; their count is a power of two.
  std::size_t MostEntries() const { return slots_.size() / 2; }
  static std::size_t SlotsFor(std::size_t count) {
    std::size_t slots = 16;
    while (slots / 2 < count) slots *= 2;
    return slots;
  }

  static std::size_t HashOf(std::string_view key) { return std::hash<std::string_view>()(key); }

  // The slot of the key, or the free one where it belongs.
  std::size_t Probe(std::string_view key, std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash & mask;
    while (slots_[slot].used && (slots_[slot].hash != hash || View(slots_[slot].key) != key)) {
      slot = (slot + 1) & mask;
    }
    return slot;
  }

  // The new table is made before any entry moves, so a failure to allocate changes nothing.
  void Rehash(std::size_t slot_count) {
    Slots old(slot_count);
    old.swap(slots_);
    for (Slot& slot : old) {
      if (slot.used) slots_[Probe(View(slot.key), slot.hash)] = std::move(slot);
    }
  }

  using Slots = std::vector<Slot, vorn::TableAllocator<Slot>>;

  Slots slots_;
  std::size_t size_ = 0;
};

}  // namespace vornkel::format
