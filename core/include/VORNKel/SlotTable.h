#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <VORNBase/UseCounted.h>

namespace vornkel {

/// A table of slots, each empty or owning one item. Items never move. A copy of the table shares
/// them, and each dies with the last table that has it.
template <class T>
class SlotTable {
 public:
  /// Replaces the table with `count` empty slots (none for a negative count).
  void Reset(int count) { slots_.assign(count > 0 ? count : 0, nullptr); }

  /// The number of slots, empty ones included.
  int size() const { return static_cast<int>(slots_.size()); }
  bool empty() const { return slots_.empty(); }
  bool Contains(int i) const { return i >= 0 && i < size(); }

  /// The item in slot `i`; null for an empty slot, or outside the table.
  T* operator[](int i) const { return Contains(i) ? slots_[i].get() : nullptr; }

  /// The item in slot `i`, made from `args` on first request; null outside the table.
  template <class... Args>
  T* GetOrCreate(int i, Args&&... args) {
    T* item = (*this)[i];
    return item ? item : GetNew(i, std::forward<Args>(args)...);
  }

  /// A new `Item` in slot `i`; null when the slot is taken, or outside the table.
  template <class Item = T, class... Args>
  Item* GetNew(int i, Args&&... args) {
    if (!Contains(i) || slots_[i]) return nullptr;
    auto item = Make<Item>(std::forward<Args>(args)...);
    slots_[i] = item;
    return item.get();
  }

  /// A new `Item` in a new last slot.
  template <class Item = T, class... Args>
  Item* Append(Args&&... args) {
    auto item = Make<Item>(std::forward<Args>(args)...);
    slots_.push_back(item);
    return item.get();
  }

 private:
  // A counted item is held by a reference of the table's own, so that a host may take and release
  // others; any other item by a shared pointer.
  static constexpr bool kCounted = std::is_base_of_v<VORNUseCounted, T>;
  using Slot = std::conditional_t<kCounted, VORNUseCountedHolder<T>, std::shared_ptr<T>>;

  template <class Item, class... Args>
  static auto Make(Args&&... args) {
    static_assert(kCounted || !std::is_base_of_v<VORNUseCounted, Item>,
                  "a counted item needs a table of counted items");
    if constexpr (kCounted) {
      return VORNMakeHolder<Item>(std::forward<Args>(args)...);
    } else {
      return std::make_shared<Item>(std::forward<Args>(args)...);
    }
  }

  std::vector<Slot> slots_;
};

}  // namespace vornkel
