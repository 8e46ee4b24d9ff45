// What all objects of the visualization representation have in common.
//
// Each kind of object comes as a read interface, VORNVisualization<Thing>, and as a mutable
// implementation of it, VORNDefaultVisualization<Thing>. Both are counted: make them with `new`
// and hand them at once to a handle or to a setter.
//
// - A getter whose value was never set fails and leaves its outputs alone. A compound getter
//   succeeds, and answers null for the parts that are missing.
// - Objects and blocks that a getter hands out are borrowed. Put an object into a handle to keep
//   it; a block lives until its owner dies or is given another.
// - A setter shares the object that it is given, and copies numbers and texts.

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include <VORNBase/Export.h>
#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>

/// The few shapes that the accessors of the default objects take.
namespace vorn::viz {

/// A point or a direction.
using Triple = std::array<float, 3>;

inline VORNResult SuccessIf(bool condition) {
  return condition ? VORNResult::Success : VORNResult::Failure;
}

template <class T, class Value>
VORNResult Set(T& field, Value&& value) {
  field = std::forward<Value>(value);
  return VORNResult::Success;
}

template <class T>
VORNResult Get(const std::optional<T>& field, T& value) {
  return field ? Set(value, *field) : VORNResult::Failure;
}

/// `object` is a pointer or a handle.
template <class T, class Out>
VORNResult Get(const VORNReferenceHandle<T>& field, Out& object) {
  return field.IsValid() ? Set(object, field.get()) : VORNResult::Failure;
}

template <class T, std::size_t N>
VORNResult GetBlock(const std::optional<std::array<T, N>>& field, T* values) {
  if (!field || !values) return VORNResult::Failure;
  std::copy_n(field->begin(), N, values);
  return VORNResult::Success;
}

template <class T, std::size_t N>
VORNResult SetBlock(std::optional<std::array<T, N>>& field, const T* values) {
  if (!values) return VORNResult::Failure;
  std::copy_n(values, N, field.emplace().begin());
  return VORNResult::Success;
}

/// Three triples that are set and read together.
class VORN_API Frame {
 public:
  VORNResult Get(float* first, float* second, float* third) const;
  VORNResult Set(const float* first, const float* second, const float* third);

 private:
  std::optional<std::array<Triple, 3>> triples_;
};

/// An append-only list of shared objects, none of them null.
template <class T>
class List {
 public:
  VORNResult GetCount(int& count) const { return Set(count, static_cast<int>(items_.size())); }

  template <class Out>
  VORNResult GetAt(int index, Out& item) const {
    if (index < 0 || std::cmp_greater_equal(index, items_.size())) return VORNResult::Failure;
    return Get(items_[index], item);
  }

  VORNResult Add(VORNReferenceHandle<T> item) {
    if (!item) return VORNResult::Failure;
    items_.push_back(std::move(item));
    return VORNResult::Success;
  }

  bool empty() const { return items_.empty(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<VORNReferenceHandle<T>> items_;
};

}  // namespace vorn::viz

/// Names the entity of the mechanical model that an object depicts, by a text or by a number.
class VORN_API VORNVisualizationEntityID : public VORNReferenceCount {
 public:
  virtual VORNResult GetStringEntityID(VORNString& id) const = 0;
  virtual VORNResult GetLongEntityID(long& id) const = 0;
};

class VORN_API VORNDefaultVisualizationEntityID : public VORNVisualizationEntityID {
 public:
  VORNDefaultVisualizationEntityID() = default;
  explicit VORNDefaultVisualizationEntityID(const VORNString& id) : text_(id) {}

  VORNResult GetStringEntityID(VORNString& id) const override { return vorn::viz::Get(text_, id); }
  VORNResult GetLongEntityID(long& id) const override { return vorn::viz::Get(number_, id); }

  VORNResult SetStringEntityID(const VORNString& id) { return vorn::viz::Set(text_, id); }
  VORNResult SetLongEntityID(long id) { return vorn::viz::Set(number_, id); }

 private:
  std::optional<VORNString> text_;
  std::optional<long> number_;
};

using VORNVisualizationEntityIDHandle = VORNReferenceHandle<VORNVisualizationEntityID>;
using VORNDefaultVisualizationEntityIDHandle =
    VORNReferenceHandle<VORNDefaultVisualizationEntityID>;

/// An object with an identity: a face, a polyline, a set of points or a text.
class VORN_API VORNVisualizationElement : public VORNReferenceCount {
 public:
  virtual VORNResult GetPID(VORNString& id) const = 0;
  virtual VORNResult GetEntityID(VORNVisualizationEntityID*& id) const = 0;
};

/// An element that also has a name to show: a body, a view or a capture.
class VORN_API VORNVisualizationNamedElement : public VORNVisualizationElement {
 public:
  virtual VORNResult GetDisplayName(VORNString& name) const = 0;
};

template <class Interface>
class VORNDefaultVisualizationElement : public Interface {
 public:
  VORNResult GetPID(VORNString& id) const override { return vorn::viz::Get(pid_, id); }
  VORNResult GetEntityID(VORNVisualizationEntityID*& id) const override {
    return vorn::viz::Get(entity_id_, id);
  }

  VORNResult SetPID(const VORNString& id) { return vorn::viz::Set(pid_, id); }
  VORNResult SetEntityID(const VORNVisualizationEntityIDHandle& id) {
    return vorn::viz::Set(entity_id_, id);
  }

 private:
  std::optional<VORNString> pid_;
  VORNVisualizationEntityIDHandle entity_id_;
};

template <class Interface>
class VORNDefaultVisualizationNamedElement : public VORNDefaultVisualizationElement<Interface> {
 public:
  VORNResult GetDisplayName(VORNString& name) const override { return vorn::viz::Get(name_, name); }
  VORNResult SetDisplayName(const VORNString& name) { return vorn::viz::Set(name_, name); }

 private:
  std::optional<VORNString> name_;
};
