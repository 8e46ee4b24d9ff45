#include <VORNAssemblyRep/ComponentTransform.h>

namespace {

VORNPoint3D Row(const double* values, int row) {
  return {values[3 * row], values[3 * row + 1], values[3 * row + 2]};
}

}  // namespace

VORNAssemblyComponentTransform::VORNAssemblyComponentTransform(const double values[12],
                                                               double scale)
    : axes_{Row(values, 0) * scale, Row(values, 1) * scale, Row(values, 2) * scale},
      translation_(Row(values, 3)) {}

VORNResult VORNAssemblyComponentTransform::GetDeterminant(double& determinant) const {
  const auto& [a, b, c] = axes_;
  determinant =
      a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
  return VORNResult::Success;
}
