/*
 * Stores three float triples as one optional value, so a frame is either whole or absent.
 */
#include <algorithm>

#include <VORNVisualizationRep/Object.h>

namespace vorn::viz {

VORNResult Frame::Get(float* first, float* second, float* third) const {
  if (!triples_ || !first || !second || !third) return VORNResult::Failure;
  std::ranges::copy((*triples_)[0], first);
  std::ranges::copy((*triples_)[1], second);
  std::ranges::copy((*triples_)[2], third);
  return VORNResult::Success;
}

// Each pointer must lead to at least three floats. A null one is refused before anything changes,
// so the earlier frame survives.
VORNResult Frame::Set(const float* first, const float* second, const float* third) {
  if (!first || !second || !third) return VORNResult::Failure;
  const auto triple = [](const float* xyz) { return Triple{xyz[0], xyz[1], xyz[2]}; };
  triples_ = {triple(first), triple(second), triple(third)};
  return VORNResult::Success;
}

}  // namespace vorn::viz
