#pragma once

#include <array>

#include <VORNBase/Export.h>
#include <VORNBase/Point3D.h>
#include <VORNBase/Result.h>

/// A placement, from the twelve values and the scale that an exporter gives: three axes, then a
/// translation.
class VORN_API VORNAssemblyComponentTransform {
 public:
  VORNAssemblyComponentTransform(const double values[12], double scale);

  /// Axis 0, 1 or 2, times the scale.
  VORNPoint3D GetAxis(int index) const { return axes_.at(index); }
  VORNPoint3D GetTranslation() const { return translation_; }
  /// That of the scaled axes: 1 for a rotation, -1 for a mirroring one.
  VORNResult GetDeterminant(double& determinant) const;

 private:
  std::array<VORNPoint3D, 3> axes_;
  VORNPoint3D translation_;
};
