#pragma once

#include <memory>

namespace vornkel {

/// The base of an object that a `WeakLink` can point at. Links do not follow a copy.
class LinkTarget {
 protected:
  LinkTarget() = default;
  LinkTarget(const LinkTarget&) {}
  LinkTarget& operator=(const LinkTarget&) { return *this; }
  ~LinkTarget() = default;

  /// Turns every link to this object null, later ones too, as if it had died.
  void CutLinks() { alive_.reset(); }
  /// Lets new links be made. The earlier ones are cut.
  void RenewLinks() { alive_ = std::make_shared<char>(); }

 private:
  template <class T>
  friend class WeakLink;

  std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

/// A pointer that owns nothing, and turns null when its object dies. `T` needs to be complete only
/// where a link is made from a pointer.
template <class T>
class WeakLink {
 public:
  WeakLink() = default;
  explicit WeakLink(T* object) : object_(object) {
    if (object) alive_ = object->alive_;
  }

  T* get() const { return alive_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> alive_;
};

}  // namespace vornkel
