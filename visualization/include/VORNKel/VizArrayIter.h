#pragma once

#include <type_traits>
#include <utility>

#include <VORNKel/VizWrapper.h>

/// The base of the visualization's array iterators. Unlike the data iterators, they advance in
/// `Current`, which is therefore called once for each item:
///
///     while (faces->Next()) {
///       const VORNUseCountedHolder<VORNKelVizFaceImpl> face = faces->Current();
///       ...
///     }
///
/// A copy goes on from where its source stands.
class VORNKEL_API VORNKelVizIter : public VORNUseCounted {
 public:
  virtual int GetCount() const = 0;
  /// Whether an item is left. Does not advance.
  bool Next() const { return index_ >= 0 && index_ < GetCount(); }

 protected:
  int TakeIndex() { return index_++; }

 private:
  int index_ = 0;
};

namespace vornkel::viz {

template <class Getter>
struct OwnerOf;

template <class Signature, class Class>
struct OwnerOf<Signature Class::*> {
  using type = Class;
};

/// A position in the list that the getters `kGetCount` and `kGetAt` read.
template <auto kGetCount, auto kGetAt, class Base = VORNKelVizIter>
class ArrayCursor : public Base {
 public:
  using Handle = VORNReferenceHandle<typename OwnerOf<decltype(kGetCount)>::type>;

  ArrayCursor() = default;
  explicit ArrayCursor(Handle array) : array_(std::move(array)) {}

  int GetCount() const override { return Fetch(array_, kGetCount); }
  /// The object whose list is walked.
  const Handle& GetArray() const { return array_; }

 protected:
  /// Advances first, so that an entry that cannot be fetched does not stall the walk.
  auto FetchNext() { return Fetch(array_, kGetAt, array_ ? this->TakeIndex() : 0); }

 private:
  Handle array_;
};

}  // namespace vornkel::viz

/// Hands out the entries of a list of the representation as `Item`s.
template <class Item, auto kGetCount, auto kGetAt>
class VORNKelVizArrayIter : public vornkel::viz::ArrayCursor<kGetCount, kGetAt> {
 public:
  using vornkel::viz::ArrayCursor<kGetCount, kGetAt>::ArrayCursor;

  /// Advances, and answers the item that it passed: a new wrapper, or a text. That is null, or
  /// empty, when the item cannot be fetched.
  auto Current() {
    if constexpr (std::is_same_v<Item, VORNString>) {
      return this->FetchNext();
    } else {
      return vornkel::viz::Wrap<Item>(this->FetchNext());
    }
  }
};
