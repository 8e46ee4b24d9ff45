#pragma once

#include <cstdint>

#include <VORNBase/HashIndex.h>
#include <VORNKel/Hash.h>

namespace vornkel {

using vorn::kNoPosition;
using vorn::kPrefetchAhead;

/// The hash of a HashIndex's slots: `DefaultHash`, as the toolkit's tables use it.
template <class Key>
struct DefaultHasher {
  std::uint32_t operator()(const Key& key) const { return DefaultHash(key); }
};

/// Finds the items of a list by a key of each, through the keys' `DefaultHash` (see
/// vorn::HashIndex).
template <class Key>
using HashIndex = vorn::HashIndex<Key, DefaultHasher<Key>>;

}  // namespace vornkel
