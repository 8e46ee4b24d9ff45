#pragma once

#include <array>
#include <cstddef>

namespace vornkel::pmi {

/// A source's coordinates as the store keeps them: scaled in double, then rounded to float.
template <class T, std::size_t N>
std::array<float, N> Scaled(const std::array<T, N>& coordinates, double factor) {
  std::array<float, N> scaled;
  for (std::size_t i = 0; i < N; ++i) scaled[i] = static_cast<float>(coordinates[i] * factor);
  return scaled;
}

}  // namespace vornkel::pmi
