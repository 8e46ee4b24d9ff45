// Coordinates and indices. They lie in flat blocks and are lent out without a copy. Each setter
// comes in two forms: one copies a block, the other takes a vector or numbers over. An array starts
// empty, whatever its size hint.

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <VORNVisualizationRep/Object.h>
#include <VORNVisualizationRep/Transform.h>

namespace vorn::viz {

/// Memory that the arrays and objects of one scene share, taken front to back. It comes straight
/// from the system, which can back it with huge pages, and goes with the last array or object that
/// lies in it.
class VORN_API Slab final : public VORNReferenceCount {
 public:
  /// Room for at least `size` bytes.
  explicit Slab(std::size_t size);
  ~Slab() override;
  Slab(const Slab&) = delete;
  Slab& operator=(const Slab&) = delete;

  /// `size` bytes after those taken so far, aligned for any number; null when they do not fit.
  void* Take(std::size_t size);
  /// Gives the pages that nothing took back to the system.
  void Shrink();

 private:
  std::size_t size_ = 0;  // What is still mapped.
  std::byte* begin_ = nullptr;
  std::size_t used_ = 0;
};

/// The numbers of an array: in a vector of their own, or in a slab. A copy has a vector of its
/// own, so that changing one never changes the other.
template <class T>
class Numbers {
 public:
  Numbers() = default;
  Numbers(std::vector<T> values) : owned_(std::move(values)) {}
  Numbers(VORNReferenceHandle<Slab> slab, std::span<T> values)
      : slab_(std::move(slab)), lent_(values) {}
  Numbers(const Numbers& other) {
    const std::span<const T> all = other.all();
    owned_.assign(all.begin(), all.end());
  }
  Numbers(Numbers&& other) noexcept = default;
  Numbers& operator=(Numbers other) noexcept {
    owned_.swap(other.owned_);
    std::swap(slab_, other.slab_);
    std::swap(lent_, other.lent_);
    return *this;
  }

  std::span<T> all() { return slab_ ? lent_ : std::span<T>(owned_); }
  std::span<const T> all() const { return slab_ ? lent_ : std::span<const T>(owned_); }

  void push_back(T value) {
    if (slab_) {
      owned_.assign(lent_.begin(), lent_.end());
      slab_ = nullptr;
    }
    owned_.push_back(value);
  }

 private:
  std::vector<T> owned_;
  VORNReferenceHandle<Slab> slab_;  // When it holds one, the numbers are `lent_`.
  std::span<T> lent_;
};

/// Gives out the numbers of many arrays: the first in vectors of their own, so that a small scene
/// costs what it always did; the rest side by side in a few large slabs, where each array would
/// take an allocation, and fault in pages, of its own. Once the numbers take slabs, the objects
/// that hold them can go there too (`InSlab`).
class VORN_API Slabs {
 public:
  Slabs() = default;
  Slabs(const Slabs&) = delete;
  Slabs& operator=(const Slabs&) = delete;
  ~Slabs();

  /// Room for `count` numbers, to be filled by the caller.
  template <class T>
  Numbers<T> Make(std::size_t count) {
    if (void* room = Take(count * sizeof(T))) return {slab_, {static_cast<T*>(room), count}};
    return std::vector<T>(count);
  }

  /// Whether objects go into the slabs: once the numbers do, and as long as the objects have taken
  /// no more of them than the numbers. A scene of many small elements would otherwise fill fresh
  /// slabs with objects that the heap could place in memory it already has.
  bool Placing() const { return slab_.IsValid() && placed_ <= lent_; }

  /// Room for an object of `size` bytes, which keeps its slab until `Remove` is given it; throws
  /// `std::bad_alloc` when no slab can be had.
  void* Place(std::size_t size);
  /// Lets go of the room of an object that `Place` gave; nothing else takes it again.
  static void Remove(void* object) noexcept;

 private:
  /// Null when the numbers are to have a vector.
  void* Take(std::size_t size);
  /// Room in the present slab, or in a new one.
  void* Room(std::size_t size);

  VORNReferenceHandle<Slab> slab_;
  std::size_t loose_ = 0;   // What went into vectors,
  std::size_t lent_ = 0;    // what numbers took of the slabs,
  std::size_t placed_ = 0;  // and what objects took.
};

/// A `T` that a scene's reader places in its slabs, made with `new (slabs) InSlab<T>()` while the
/// slabs are `Placing`. It costs no allocation and lies beside the numbers that it holds. Deleted
/// like any other `T`, it gives its room up with its reference to the slab.
template <class T>
class InSlab final : public T {
 public:
  using T::T;

  static void* operator new(std::size_t size, Slabs& slabs) { return slabs.Place(size); }
  static void operator delete(void* object) noexcept { Slabs::Remove(object); }
  /// For a constructor that throws.
  static void operator delete(void* object, Slabs& /*slabs*/) noexcept { Slabs::Remove(object); }
};

/// Items of `kWidth` numbers each. Counts count items; an empty block is lent out as null.
template <class T, int kWidth = 1>
class Block {
 public:
  VORNResult Get(const T*& values, int& count) const {
    const std::span<const T> all = values_.all();
    values = all.empty() ? nullptr : all.data();
    count = static_cast<int>(all.size() / kWidth);
    return VORNResult::Success;
  }

  VORNResult Set(const T* values, int count) {
    if (count < 0 || (count > 0 && !values)) return VORNResult::Failure;
    return Adopt(std::vector<T>(values, values + static_cast<std::size_t>(count) * kWidth));
  }

  VORNResult Adopt(Numbers<T> values) {
    if (values.all().size() % kWidth != 0) return VORNResult::Failure;
    values_ = std::move(values);
    return VORNResult::Success;
  }

  VORNResult Append(const T* item) {
    for (int i = 0; item && i < kWidth; ++i) values_.push_back(item[i]);
    return SuccessIf(item != nullptr);
  }

  std::span<T> values() { return values_.all(); }

 private:
  Numbers<T> values_;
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
  VORNResult SetPoints(vorn::viz::Numbers<float> points) {
    return points_.Adopt(std::move(points));
  }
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
  VORNResult SetNormals(vorn::viz::Numbers<float> normals) {
    return normals_.Adopt(std::move(normals));
  }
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
    return vorn::viz::Set(count, static_cast<int>(first_.has_value() + more_.size()));
  }
  VORNResult GetTessellationData(int index, VORNVisualizationTessellationFormat& format,
                                 const int*& indices, int& count) const override;

  VORNResult AddTessellationData(VORNVisualizationTessellationFormat format, const int* indices,
                                 int count);
  VORNResult AddTessellationData(VORNVisualizationTessellationFormat format,
                                 std::vector<int> indices) {
    return AddTessellationData(format, vorn::viz::Numbers<int>(std::move(indices)));
  }
  VORNResult AddTessellationData(VORNVisualizationTessellationFormat format,
                                 vorn::viz::Numbers<int> indices);

 private:
  struct Entry {
    VORNVisualizationTessellationFormat format;
    vorn::viz::Block<int> indices;
  };

  /// Room for a new entry at the end.
  Entry& Append(VORNVisualizationTessellationFormat format);

  // Most faces have one entry, which then takes no allocation of its own.
  std::optional<Entry> first_;
  std::vector<Entry> more_;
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
  VORNResult SetLineDefinitionData(VORNVisualizationLineFormat format, std::vector<int> indices) {
    return SetLineDefinitionData(format, vorn::viz::Numbers<int>(std::move(indices)));
  }
  VORNResult SetLineDefinitionData(VORNVisualizationLineFormat format,
                                   vorn::viz::Numbers<int> indices);

 private:
  std::optional<VORNVisualizationLineFormat> format_;
  vorn::viz::Block<int> indices_;
};
using VORNDefaultVisualizationLineDefinitionArrayHandle =
    VORNReferenceHandle<VORNDefaultVisualizationLineDefinitionArray>;
