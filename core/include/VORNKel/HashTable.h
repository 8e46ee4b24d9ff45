#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <VORNBase/TableMemory.h>
#include <VORNKel/Export.h>
#include <VORNKel/Hash.h>

namespace vornkel {

/// How every table places its entries: how many slots it has, when it doubles them and where the
/// probe for a key starts. HashSlotOrder follows the same rules.
struct HashSlotRules {
  static constexpr int kDefaultCapacity = 12;
  static constexpr float kLoadFactor = 0.75f;

  /// The slots of a table that takes `capacity` entries before it grows.
  static std::size_t SlotsFor(int capacity) {
    return static_cast<std::size_t>(std::max(capacity, 0) * (1.0 / kLoadFactor)) + 1;
  }
  /// Whether a table of `count` entries doubles its slots before it takes one more.
  static bool MustGrow(int count, std::size_t slot_count) {
    return static_cast<float>(count + 1) > static_cast<float>(slot_count) * kLoadFactor;
  }
  static std::size_t StartSlot(unsigned hash, std::size_t slot_count) {
    return hash % static_cast<unsigned>(slot_count);
  }
};

/// The order in which a table of the default size walks distinct keys that have these hashes and
/// were added one after the other, as indices into `hashes`. Unlike filling a table, it stays fast
/// however the hashes crowd together.
VORNKEL_API std::vector<int> HashSlotOrder(const std::vector<unsigned>& hashes);

/// The table behind VORNHashList, whose entries are keys, and VORNHashMap, whose entries are
/// (key, value) pairs: open addressing with linear probing.
///
/// Walks run in slot order, which depends on the hashes, the slot count and the history of the
/// table. Any insertion or removal invalidates iterators and pointers into it.
template <class Key, class Entry>
class HashTable : private HashSlotRules {
 protected:
  using Slots = std::vector<std::optional<Entry>, vorn::TableAllocator<std::optional<Entry>>>;

 public:
  using HashFunction = unsigned (*)(const Key&);
  using EqualFunction = bool (*)(const Key&, const Key&);

  /// Walks the entries, by HasNext and Next or in a range-based `for`.
  class ConstIterator_t {
   public:
    explicit ConstIterator_t(const HashTable& table) : table_(&table) { SkipFreeSlots(); }

    bool HasNext() const { return slot_ < table_->slots_.size(); }
    /// The next entry. HasNext must be true.
    const Entry& Next() {
      const Entry& entry = **this;
      ++*this;
      return entry;
    }

    const Entry& operator*() const { return *table_->slots_[slot_]; }
    ConstIterator_t& operator++() {
      ++slot_;
      SkipFreeSlots();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return !HasNext(); }

   private:
    void SkipFreeSlots() {
      while (HasNext() && !table_->slots_[slot_]) ++slot_;
    }

    const HashTable* table_;
    std::size_t slot_ = 0;
  };
  /// Entries are never changed through an iterator.
  using Iterator_t = ConstIterator_t;

  HashTable() : HashTable(kDefaultCapacity) {}
  /// An empty table that takes `capacity` entries before it grows.
  explicit HashTable(int capacity) : slots_(SlotsFor(capacity)) {}
  // No moves: they would leave a table without slots behind.
  HashTable(const HashTable&) = default;
  HashTable& operator=(const HashTable&) = default;

  int Size() const { return count_; }
  int GetSlotCount() const { return static_cast<int>(slots_.size()); }
  bool Contains(const Key& key) const { return FindSlot(key) != kNoSlot; }

  /// False when the key is absent.
  bool Remove(const Key& key) {
    const int slot = FindSlot(key);
    if (slot == kNoSlot) return false;
    const auto removed = static_cast<std::size_t>(slot);
    // Every other entry of the cluster around the slot is placed again: one after it may have
    // probed past it, and one before it may sit away from the start that the functions give it
    // now, since SetFunctions places nothing again. All are taken out before any is put back, so
    // that none lands on a slot that is still to be emptied; the room for them is made first, so
    // that a failure to allocate loses nothing.
    std::size_t first = removed;
    while (Before(first) != removed && slots_[Before(first)]) first = Before(first);
    std::size_t size = 0;
    for (std::size_t i = first; size < slots_.size() && (i == removed || slots_[i]); i = After(i)) {
      ++size;
    }
    std::vector<Entry> cluster;
    cluster.reserve(size - 1);
    slots_[removed].reset();
    --count_;
    for (std::size_t i = first; size-- > 0; i = After(i)) {
      if (slots_[i]) cluster.push_back(*std::exchange(slots_[i], std::nullopt));
    }
    // As many entries as before, or fewer, so the table need not grow. An entry that now equals
    // one placed before it is dropped, as an addition of it would be refused.
    for (Entry& entry : cluster) {
      if (!Place(std::move(entry))) --count_;
    }
    return true;
  }

  /// Each leaves an empty table: of the default size, the same with its memory given back, and of
  /// the given capacity.
  void Clear() { Reserve(kDefaultCapacity); }
  void Purge() {
    Clear();
    slots_.shrink_to_fit();
  }
  void Reserve(int capacity) {
    slots_.assign(SlotsFor(capacity), std::nullopt);
    count_ = 0;
  }

  /// Replaces the hash and the equality; null restores the default. Entries already in the table
  /// are not placed again.
  void SetFunctions(HashFunction hash, EqualFunction equal) {
    hash_ = hash;
    equal_ = equal;
  }
  static unsigned GetHashValue(const Key& key) { return DefaultHash(key); }
  static bool HashEqualFunction(const Key& a, const Key& b) { return a == b; }

  Iterator_t GetIterator() const { return begin(); }
  ConstIterator_t GetConstIterator() const { return begin(); }
  ConstIterator_t begin() const { return ConstIterator_t(*this); }
  std::default_sentinel_t end() const { return {}; }

 protected:
  static constexpr int kNoSlot = -1;

  unsigned GetHashCode(const Key& key) const { return hash_ ? hash_(key) : GetHashValue(key); }
  bool CheckEqual(const Key& a, const Key& b) const {
    return equal_ ? equal_(a, b) : HashEqualFunction(a, b);
  }

  int FindSlot(const Key& key) const {
    const std::size_t slot = Probe(key);
    return slots_[slot] ? static_cast<int>(slot) : kNoSlot;
  }

  /// The entry of `key`, or null.
  const Entry* FindEntry(const Key& key) const {
    const std::optional<Entry>& slot = slots_[Probe(key)];
    return slot ? &*slot : nullptr;
  }
  Entry* FindEntry(const Key& key) {
    return const_cast<Entry*>(std::as_const(*this).FindEntry(key));
  }

  /// False when the key is present. The table may grow even then.
  bool Insert(Entry entry) {
    if (MustGrow(count_, slots_.size())) Rehash(2 * GetSlotCount());
    if (!Place(std::move(entry))) return false;
    ++count_;
    return true;
  }

  /// Places every entry again, in `slot_count` slots; there must be more slots than entries.
  void Rehash(int slot_count) {
    for (std::optional<Entry>& slot : std::exchange(slots_, Slots(slot_count))) {
      if (slot) Place(std::move(*slot));
    }
  }

 private:
  static const Key& KeyOf(const Entry& entry) {
    if constexpr (std::is_same_v<Entry, Key>) {
      return entry;
    } else {
      return entry.first;
    }
  }

  std::size_t After(std::size_t slot) const { return slot + 1 < slots_.size() ? slot + 1 : 0; }
  std::size_t Before(std::size_t slot) const { return (slot > 0 ? slot : slots_.size()) - 1; }

  // The slot that holds `key`, or else the free slot where it belongs.
  std::size_t Probe(const Key& key) const {
    std::size_t slot = StartSlot(GetHashCode(key), slots_.size());
    while (slots_[slot] && !CheckEqual(KeyOf(*slots_[slot]), key)) slot = After(slot);
    return slot;
  }

  bool Place(Entry&& entry) {
    std::optional<Entry>& slot = slots_[Probe(KeyOf(entry))];
    if (slot) return false;
    slot.emplace(std::move(entry));
    return true;
  }

  Slots slots_;  // At least one is always free, which ends every probe.
  HashFunction hash_ = nullptr;
  EqualFunction equal_ = nullptr;
  int count_ = 0;
};

}  // namespace vornkel
