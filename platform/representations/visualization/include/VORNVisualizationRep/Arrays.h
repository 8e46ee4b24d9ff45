// Coordinates and indices. They lie in flat vectors and are lent out without a copy. Each setter
// comes in two forms: one copies a block, the other takes a vector over. An array starts empty,
// whatever its size hint.

#pragma once

#include <span>
#include <utility>
#include <vector>

#include <VORNVisualizationRep/Object.h>
#include <VORNVisualizationRep/Transform.h>

namespace vorn::viz {

/// Items of `kWidth` numbers each. Counts count items; an empty block is lent out as null.
template <class T, int kWidth = 1>
class Block {
 public:
  VORNResult Get(const T*& values, int& count) const {
    values = values_.empty() ? nullptr : values_.data();
    count = static_cast<int>(values_.size() / kWidth);
    return VORNResult::Success;
  }

  VORNResult Set(const T* values, int count) {
    if (count < 0 || (count > 0 && !values)) return VORNResult::Failure;
    return Adopt(std::vector<T>(values, values + static_cast<std::size_t>(count) * kWidth));
  }

  VORNResult Adopt(std::vector<T> values) {
    if (values.size() % kWidth != 0) return VORNResult::Failure;
    values_ = std::move(values);
    return VORNResult::Success;
  }

  VORNResult Append(const T* item) {
    for (int i = 0; item && i < kWidth; ++i) values_.push_back(item[i]);
    return SuccessIf(item != nullptr);
  }

  std::span<T> values() { return values_; }

 private:
  std::vector<T> values_;
};

}  // namespace vorn::viz

/// x, y and z of each point. Counts count points, not floats.
class VORN_API VORNVisualizationPointsArray : public VORNReferenceCount {
 public:
  virtual VORNResult GetPoints(const float*& points, int& count) const = 0;
};
using VORNVisualizationPointsArrayHandle = VORNReferenceHandle<VORNVisualizationPointsArray>;

class VORN_API VORNDefaultVisualizationPointsArray : public VORNVisualizationPointsArray {
 public:
  explicit VORNDefaultVisualizationPointsArray(int /*size_hint*/ = 0) {}

  VORNResult GetPoints(const float*& points, int& count) const override {
    return points_.Get(points, count);
  }

  void ApplyTransformation(const VORNDefaultVisualizationTransform& transform) {
    transform.MovePoints(points_.values());
  }

  VORNResult SetPoints(const float* points, int count) { return points_.Set(points, count); }
  VORNResult SetPoints(std::vector<float> points) { return points_.Adopt(std::move(points)); }
  VORNResult AddPoint(const float* point) { return points_.Append(point); }

 private:
  vorn::viz::Block<float, 3> points_;
};
using VORNDefaultVisualizationPointsArrayHandle =
    VORNReferenceHandle<VORNDefaultVisualizationPointsArray>;

/// One normal for each point, laid out as the points are.
class VORN_API VORNVisualizationNormalsArray : public VORNReferenceCount {
 public:
  virtual VORNResult GetNormals(const float*& normals, int& count) const = 0;
};
using VORNVisualizationNormalsArrayHandle = VORNReferenceHandle<VORNVisualizationNormalsArray>;

class VORN_API VORNDefaultVisualizationNormalsArray : public VORNVisualizationNormalsArray {
 public:
  explicit VORNDefaultVisualizationNormalsArray(int /*size_hint*/ = 0) {}

  VORNResult GetNormals(const float*& normals, int& count) const override {
    return normals_.Get(normals, count);
  }

  void ApplyTransformation(const VORNDefaultVisualizationTransform& transform) {
    transform.TurnNormals(normals_.values());
  }

  VORNResult SetNormals(const float* normals, int count) { return normals_.Set(normals, count); }
  VORNResult SetNormals(std::vector<float> normals) { return normals_.Adopt(std::move(normals)); }
  VORNResult AddNormal(const float* normal) { return normals_.Append(normal); }

 private:
  vorn::viz::Block<float, 3> normals_;
};
using VORNDefaultVisualizationNormalsArrayHandle =
    VORNReferenceHandle<VORNDefaultVisualizationNormalsArray>;

/// The triangles of a face: lists of indices into the face's points and normals.
class VORN_API VORNVisualizationTessellationArray : public VORNReferenceCount {
 public:
  enum class VORNVisualizationTessellationFormat : int {
    Undefined,
    Triangles,
    TriangleStrip,
    TriangleFan
  };

  virtual VORNResult GetTessellationCount(int& count) const = 0;
  virtual VORNResult GetTessellationData(int index, VORNVisualizationTessellationFormat& format,
                                         const int*& indices, int& count) const = 0;
};
using VORNVisualizationTessellationArrayHandle =
    VORNReferenceHandle<VORNVisualizationTessellationArray>;

class VORN_API VORNDefaultVisualizationTessellationArray
    : public VORNVisualizationTessellationArray {
 public:
  explicit VORNDefaultVisualizationTessellationArray(int /*size_hint*/ = 0) {}

  VORNResult GetTessellationCount(int& count) const override {
    return vorn::viz::Set(count, static_cast<int>(entries_.size()));
  }
  VORNResult GetTessellationData(int index, VORNVisualizationTessellationFormat& format,
                                 const int*& indices, int& count) const override;

  VORNResult AddTessellationData(VORNVisualizationTessellationFormat format, const int* indices,
                                 int count);
  VORNResult AddTessellationData(VORNVisualizationTessellationFormat format,
                                 std::vector<int> indices);

 private:
  struct Entry {
    VORNVisualizationTessellationFormat format;
    vorn::viz::Block<int> indices;
  };

  std::vector<Entry> entries_;
};
using VORNDefaultVisualizationTessellationArrayHandle =
    VORNReferenceHandle<VORNDefaultVisualizationTessellationArray>;

/// The course of a polyline: one list of indices into its points.
class VORN_API VORNVisualizationLineDefinitionArray : public VORNReferenceCount {
 public:
  enum class VORNVisualizationLineFormat : int { Undefined, Segments, Polyline, Loop };

  virtual VORNResult GetLineDefinitionData(VORNVisualizationLineFormat& format, const int*& indices,
                                           int& count) const = 0;
};
using VORNVisualizationLineDefinitionArrayHandle =
    VORNReferenceHandle<VORNVisualizationLineDefinitionArray>;

class VORN_API VORNDefaultVisualizationLineDefinitionArray
    : public VORNVisualizationLineDefinitionArray {
 public:
  VORNResult GetLineDefinitionData(VORNVisualizationLineFormat& format, const int*& indices,
                                   int& count) const override;

  VORNResult SetLineDefinitionData(VORNVisualizationLineFormat format, const int* indices,
                                   int count);
  VORNResult SetLineDefinitionData(VORNVisualizationLineFormat format, std::vector<int> indices);

 private:
  std::optional<VORNVisualizationLineFormat> format_;
  vorn::viz::Block<int> indices_;
};
using VORNDefaultVisualizationLineDefinitionArrayHandle =
    VORNReferenceHandle<VORNDefaultVisualizationLineDefinitionArray>;
