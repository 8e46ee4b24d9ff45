#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include <VORNBase/Containers.h>
#include <VORNVeltrax/PersistentID.h>

// The kinds of field from which the PMI classes are built. Each knows how it is copied, so the
// classes need no hand-written copy operations.

namespace vornkel {

/// Coordinates, which the interface passes as a pointer to `N` floats.
template <std::size_t N>
struct Floats {
  Floats() = default;
  explicit Floats(const float* from) { std::copy_n(from, N, values.begin()); }

  void CopyTo(float* to) const { std::copy_n(values.begin(), N, to); }

  std::array<float, N> values{};
};

/// A field that starts anew in a copy, and that an assignment leaves alone.
template <class T>
struct NotCopied {
  NotCopied() = default;
  NotCopied(const NotCopied&) {}
  NotCopied& operator=(const NotCopied&) { return *this; }

  T value{};
};

/// A list that a copy takes whole, and that an assignment appends to.
struct AppendingPIDList {
  AppendingPIDList() = default;
  AppendingPIDList(const AppendingPIDList&) = default;
  AppendingPIDList& operator=(const AppendingPIDList& other) {
    if (this != &other) ids.insert(ids.end(), other.ids.begin(), other.ids.end());
    return *this;
  }

  VORNDynamicArray<VORNPersistentID> ids;
};

}  // namespace vornkel
