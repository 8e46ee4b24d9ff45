#pragma once

#include <atomic>
#include <concepts>
#include <utility>

#include <VORNBase/Export.h>

/// The base of objects that count their references. The count starts at 0, in a copy too, so an
/// object that nobody holds may as well live on the stack or be deleted directly.
class VORN_API VORNUseCounted {
 public:
  VORNUseCounted() = default;
  VORNUseCounted(const VORNUseCounted&) noexcept {}
  VORNUseCounted& operator=(const VORNUseCounted&) noexcept { return *this; }
  virtual ~VORNUseCounted();

  void AddRef() const noexcept { ++count_; }
  /// Gives up one reference, and deletes the object when none is left (or none was taken).
  void Release() const noexcept {
    // A count of one is the caller's own reference: nobody else holds the object, so nobody can
    // take another reference to it, and the shared update can be skipped.
    if (count_.load(std::memory_order_acquire) <= 1 || DropRef() <= 0) delete this;
  }
  int GetUseCount() const noexcept { return count_; }

 protected:
  /// Gives up one reference without deleting anything, and answers the new count.
  int DropRef() const noexcept { return --count_; }

 private:
  template <class T>
  friend class VORNUseCountedHolder;

  /// Takes a reference to an object that only its maker can see yet: the first one is a plain
  /// store.
  void AddFirstRef() const noexcept {
    if (count_.load(std::memory_order_relaxed) == 0) {
      count_.store(1, std::memory_order_relaxed);
    } else {
      AddRef();
    }
  }

  mutable std::atomic<int> count_ = 0;
};

/// The same count under the names that documents and representations use.
class VORN_API VORNReferenceCount : public VORNUseCounted {
 public:
  void RaiseReference() const noexcept { AddRef(); }
  /// Answers the new count; deleting the object at 0 is up to the caller.
  int LowerReference() const noexcept { return DropRef(); }
};

/// Keeps one reference to a counted object, or is empty.
///
/// `T` may be incomplete where a holder is declared, copied or destroyed, so classes can hold each
/// other without their headers including each other.
template <class T>
class VORNUseCountedHolder {
 public:
  VORNUseCountedHolder() = default;
  VORNUseCountedHolder(std::nullptr_t) {}
  VORNUseCountedHolder(T* object) : VORNUseCountedHolder(object, object) {}
  /// Holds an object that was just made, which no other thread can see yet.
  static VORNUseCountedHolder Adopt(T* object) {
    VORNUseCountedHolder holder;
    holder.object_ = object;
    holder.counted_ = object;
    if (object) holder.counted_->AddFirstRef();
    return holder;
  }
  template <class U>
  requires std::convertible_to<U*, T*> VORNUseCountedHolder(const VORNUseCountedHolder<U>& other)
      : VORNUseCountedHolder(other.get()) {}

  VORNUseCountedHolder(const VORNUseCountedHolder& other)
      : VORNUseCountedHolder(other.object_, other.counted_) {}
  VORNUseCountedHolder(VORNUseCountedHolder&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)),
        counted_(std::exchange(other.counted_, nullptr)) {}
  VORNUseCountedHolder& operator=(VORNUseCountedHolder other) noexcept {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
    return *this;
  }
  ~VORNUseCountedHolder() {
    if (counted_) counted_->Release();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  bool IsValid() const { return object_ != nullptr; }
  explicit operator bool() const { return IsValid(); }

  friend bool operator==(const VORNUseCountedHolder& a, const VORNUseCountedHolder& b) {
    return a.object_ == b.object_;
  }
  // Comparing with a bare pointer must not take, and then drop, a reference to its object.
  friend bool operator==(const VORNUseCountedHolder& a, const T* b) { return a.object_ == b; }
  friend bool operator==(const VORNUseCountedHolder& a, std::nullptr_t) { return !a.object_; }

 private:
  VORNUseCountedHolder(T* object, const VORNUseCounted* counted)
      : object_(object), counted_(counted) {
    if (counted_) counted_->AddRef();
  }

  T* object_ = nullptr;
  const VORNUseCounted* counted_ = nullptr;  // The same object.
};

/// The holder under the name that documents and representations use.
template <class T>
using VORNReferenceHandle = VORNUseCountedHolder<T>;

/// A new counted object in its first holder.
template <class T, class... Args>
VORNUseCountedHolder<T> VORNMakeHolder(Args&&... args) {
  return VORNUseCountedHolder<T>::Adopt(new T(std::forward<Args>(args)...));
}
