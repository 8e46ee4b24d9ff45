#pragma once

/// A point or a direction in space.
struct VORNPoint3D {
  double x = 0;
  double y = 0;
  double z = 0;

  friend bool operator==(const VORNPoint3D&, const VORNPoint3D&) = default;
  friend VORNPoint3D operator*(const VORNPoint3D& point, double factor) {
    return {point.x * factor, point.y * factor, point.z * factor};
  }
};
