#pragma once

#include <iterator>
#include <type_traits>

#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>

/// The walk behind every data iterator: call `Next()`, and while it answers true read `Current()`.
/// A subclass only says what the item at an index is.
///
/// An iterator does not keep its source alive. A copy starts again at the first item.
class VORNKEL_API VORNKelDataIterA : public VORNUseCounted {
 public:
  /// Moves to the next item, passing over empty slots, and answers whether there is one.
  virtual bool Next();

  /// The number of indices that the walk visits, empty slots included.
  virtual int GetCount() const { return count_; }

 protected:
  explicit VORNKelDataIterA(const void* source = nullptr, int count = 0)
      : count_(count), source_(source) {}
  VORNKelDataIterA(const VORNKelDataIterA& other);
  VORNKelDataIterA& operator=(const VORNKelDataIterA& other);

  /// The item at `index`; null for an index that holds none.
  virtual void* GetItemAt(int index) = 0;

  const void* GetSource() const { return source_; }
  /// What the last `Next()` found. Throws a `VORNException` when it found nothing.
  void* GetCurrentItem() const;

 private:
  int index_ = 0;  // The next one to ask for.
  int count_;
  void* current_ = nullptr;
  const void* source_;
};

namespace vornkel {

/// Lets a range-based `for` drive an iterator that has `Next()` and `Current()`.
template <class Iter>
class IterCursor {
 public:
  explicit IterCursor(Iter& iter) : iter_(iter.Next() ? &iter : nullptr) {}

  decltype(auto) operator*() const { return iter_->Current(); }
  IterCursor& operator++() { return *this = IterCursor(*iter_); }
  bool operator!=(std::default_sentinel_t) const { return iter_ != nullptr; }

 private:
  Iter* iter_;  // Null at the end.
};

/// Iterates a `SlotTable`, or a vector of items, pointers or holders, as `Item`s. It visits the
/// indices that the table had when the iterator was made.
template <class Item>
class DataIter : public VORNKelDataIterA {
 public:
  DataIter() = default;

  template <class Table, class = decltype(std::declval<const Table&>()[0])>
  explicit DataIter(const Table& table)
      : VORNKelDataIterA(&table, static_cast<int>(table.size())), fetch_(&Fetch<Table>) {}

  /// The item that the last `Next()` found; throws a `VORNException` when it found none.
  Item& Current() const { return *static_cast<Item*>(GetCurrentItem()); }

  IterCursor<DataIter> begin() { return IterCursor<DataIter>(*this); }
  std::default_sentinel_t end() const { return {}; }

 protected:
  void* GetItemAt(int index) override {
    return const_cast<std::remove_const_t<Item>*>(fetch_(GetSource(), index));
  }

 private:
  template <class Table>
  static const Item* Fetch(const void* source, int index) {
    const Table& table = *static_cast<const Table*>(source);
    if (index >= static_cast<int>(table.size())) return nullptr;
    const auto& slot = table[index];
    if constexpr (std::is_convertible_v<decltype(&slot), const Item*>) {
      return &slot;
    } else {
      return slot ? &*slot : nullptr;
    }
  }

  const Item* (*fetch_)(const void* source, int index) = nullptr;
};

}  // namespace vornkel
