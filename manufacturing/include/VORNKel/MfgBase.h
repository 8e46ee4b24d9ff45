#pragma once

// What all classes of the manufacturing model have in common.
//
// A class whose name ends in `Data` is for reading. A getter with an output answers whether the
// value is set, and leaves the output alone when it is not. A point or a direction is three
// doubles. Lengths are in the target's unit, angles in degrees.
//
// The class of the same name without `Data` is a setter view: it writes into the object that it was
// made on, and must not outlive it. Setters store what they are given, and answer true.

#include <optional>
#include <utility>

#include <VORNBase/Containers.h>
#include <VORNBase/Point3D.h>
#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/BRepContainer.h>
#include <VORNKel/EntityPIDIter.h>
#include <VORNKel/Export.h>
#include <VORNKel/MfgEnums.h>
#include <VORNKel/OptionalValue.h>
#include <VORNVeltrax/PersistentID.h>

class VORNKelMfgDataImpl;

namespace vornkel {

using MfgPIDs = VORNDynamicArray<VORNPersistentID>;

inline VORNPoint3D MfgPoint(const double* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

/// `GetIfSet` for a point that is handed out as three doubles.
inline bool GetPointIfSet(const std::optional<VORNPoint3D>& point, double* xyz) {
  if (!point) return false;
  xyz[0] = point->x;
  xyz[1] = point->y;
  xyz[2] = point->z;
  return true;
}

/// `GetIfSet` for two values that are set together.
template <class T>
bool GetPairIfSet(const std::optional<VORNPair<T, T>>& pair, T& first, T& second) {
  if (!pair) return false;
  first = pair->first;
  second = pair->second;
  return true;
}

/// The base of whatever is linked to entities: knows, and keeps alive, the bodies in which its
/// persistent IDs resolve.
class VORNKEL_API MfgLinkedData : public VORNUseCounted {
 public:
  /// Null until the store has been given one.
  VORNKelBRepContainer* GetImportedBrepContainer() const { return container_.get(); }

  /// How often, in this process, a setter view has given something another container. A store or
  /// a pattern that hands out the container that it handed out before need only visit what it
  /// made since, unless this count has moved in between.
  static unsigned GetContainerChanges();

  /// How a store or a pattern hands its container to what it holds. It leaves the count alone.
  friend void AttachContainer(MfgLinkedData& data, VORNKelBRepContainer* container) {
    data.container_ = container;
  }

 protected:
  MfgLinkedData() = default;

  /// For the setter views.
  void SetContainer(VORNKelBRepContainer* container);
  VORNKelEntityPIDIter Iterate(const MfgPIDs& ids) const {
    return VORNKelEntityPIDIter(ids, container_.get());
  }

 private:
  VORNUseCountedHolder<VORNKelBRepContainer> container_;
};

/// The base of the setter views, and the whole view of a class that has no values of its own.
template <class T>
class MfgView {
 public:
  using Data = T;

  explicit MfgView(Data& data) : data_(&data) {}
  MfgView(const MfgView&) = default;
  MfgView& operator=(const MfgView&) = default;
  virtual ~MfgView() = default;

 protected:
  Data& data() const { return *data_; }

  template <class Field, class Value>
  static bool Set(Field& field, Value&& value) {
    field = std::forward<Value>(value);
    return true;
  }

 private:
  Data* data_;
};

}  // namespace vornkel
