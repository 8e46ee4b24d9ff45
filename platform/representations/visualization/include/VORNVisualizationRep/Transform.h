#pragma once

#include <array>
#include <span>

#include <VORNVisualizationRep/Object.h>

/// Moves the point p to `matrix * p + translation`. The matrix lies in memory row by row.
class VORN_API VORNVisualizationTransform : public VORNReferenceCount {
 public:
  /// Lends nine floats and three.
  virtual VORNResult GetTransform(const float*& matrix, const float*& translation) const = 0;
  virtual bool IsIdentity() const = 0;

  /// Copies them.
  VORNResult GetTransform(float matrix[3][3], float translation[3]) const;
};

class VORN_API VORNDefaultVisualizationTransform : public VORNVisualizationTransform {
 public:
  /// The identity.
  VORNDefaultVisualizationTransform() = default;
  explicit VORNDefaultVisualizationTransform(const VORNVisualizationTransform& other);

  using VORNVisualizationTransform::GetTransform;
  VORNResult GetTransform(const float*& matrix, const float*& translation) const override;
  bool IsIdentity() const override;

  VORNResult SetTransform(const float (*matrix)[3], const float* translation);

  /// The transform that applies this one first, and then `next`.
  VORNDefaultVisualizationTransform operator*(const VORNDefaultVisualizationTransform& next) const;

  /// Both take three floats for each item.
  void MovePoints(std::span<float> points) const;
  /// The normals stay perpendicular to their surface, and come out with unit length.
  void TurnNormals(std::span<float> normals) const;

 private:
  static constexpr std::array<float, 9> kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

  std::array<float, 9> matrix_ = kIdentity;
  vorn::viz::Triple translation_ = {};
};

using VORNVisualizationTransformHandle = VORNReferenceHandle<VORNVisualizationTransform>;
using VORNDefaultVisualizationTransformHandle =
    VORNReferenceHandle<VORNDefaultVisualizationTransform>;
