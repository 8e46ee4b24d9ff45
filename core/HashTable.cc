#include <numeric>
#include <utility>

#include <VORNKel/HashTable.h>

namespace vornkel {
namespace {

/// Places entries where linear probing would, but leaps over the runs of used slots.
class Slots {
 public:
  explicit Slots(std::size_t count) : entries_(count, kFree), leap_(count) {
    std::iota(leap_.begin(), leap_.end(), 0);
  }

  std::size_t size() const { return entries_.size(); }

  /// There must be two free slots.
  void Place(int entry, unsigned hash) {
    std::size_t slot = HashSlotRules::StartSlot(hash, size());
    while (entries_[slot] != kFree) {
      leap_[slot] = leap_[leap_[slot]];  // Shortens the way for the next entry.
      slot = leap_[slot];
    }
    entries_[slot] = entry;
    leap_[slot] = (slot + 1) % size();
  }

  std::vector<int> Entries() const {
    std::vector<int> entries = entries_;
    std::erase(entries, kFree);
    return entries;
  }

 private:
  static constexpr int kFree = -1;

  std::vector<int> entries_;
  // A free slot names itself; a used one names a later slot, with none free in between.
  std::vector<std::size_t> leap_;
};

}  // namespace

std::vector<int> HashSlotOrder(const std::vector<unsigned>& hashes) {
  Slots slots(HashSlotRules::SlotsFor(HashSlotRules::kDefaultCapacity));
  for (int entry = 0; entry < static_cast<int>(hashes.size()); ++entry) {
    if (HashSlotRules::MustGrow(entry, slots.size())) {
      const Slots old = std::exchange(slots, Slots(2 * slots.size()));
      for (int moved : old.Entries()) slots.Place(moved, hashes[moved]);
    }
    slots.Place(entry, hashes[entry]);
  }
  return slots.Entries();
}

}  // namespace vornkel
