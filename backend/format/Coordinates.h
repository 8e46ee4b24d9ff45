#pragma once

#include <algorithm>
#include <vector>

#include "backend/format/Json.h"

namespace vornkel::format {

/// The x, y and z of each point, in one array.
inline std::vector<float> ReadPoints(Json json) {
  auto coordinates = json.Get<std::vector<float>>();
  if (coordinates.size() % 3 != 0) json.Fail("expected three numbers for each point");
  return coordinates;
}

/// Indices of points that are there.
inline std::vector<int> ReadIndices(Json json, const std::vector<float>& coordinates) {
  auto indices = json.Get<std::vector<int>>();
  const auto is_outside = [&](int index) {
    return index < 0 || index >= std::ssize(coordinates) / 3;
  };
  if (std::any_of(indices.begin(), indices.end(), is_outside)) {
    json.Fail("an index lies outside the points");
  }
  return indices;
}

}  // namespace vornkel::format
