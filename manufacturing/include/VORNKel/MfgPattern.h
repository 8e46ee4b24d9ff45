#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include <VORNKel/MfgBase.h>
#include <VORNKel/MfgHashTables.h>
#include <VORNKel/MfgPatternInstance.h>

/// How a feature is repeated.
///
/// A pattern keeps its instances in separate sets: all of them, those that stay visible when it is
/// shown simplified, and the deactivated ones. An instance that is in two sets is two objects. The
/// iterators follow the hashes of the instances' keys, not the keys' order, and are invalidated by
/// adding to their set.
class VORNKEL_API VORNKelMfgPatternData : public vornkel::MfgLinkedData {
 public:
  VORNKelMfgPatternData(const VORNKelMfgPatternData&) = delete;
  VORNKelMfgPatternData& operator=(const VORNKelMfgPatternData&) = delete;

  virtual VORNKelMfgPatternType GetPatternType() const = 0;

  bool GetPatternName(VORNString& name) const { return vornkel::GetIfSet(name_, name); }

 protected:
  VORNKelMfgPatternData() = default;

  /// Hands the pattern's container, unless it is null, to every instance.
  virtual void SetImportedBrepContainerA() = 0;

  /// The same for the instances of one set.
  template <class Map>
  void SetBRepInstances(const Map& map) const {
    VORNKelBRepContainer* container = GetImportedBrepContainer();
    if (!container) return;
    for (auto* instance : map.GetPatternInstances()) AttachContainer(*instance, container);
  }

  /// For the adders: a new instance has no container until the pattern's is handed out again.
  /// Room for its note is made before the instance is added anywhere, so that the note itself
  /// cannot fail.
  void MakeRoomForNewInstance() {
    if (unattached_.size() == unattached_.capacity()) {
      unattached_.reserve(std::max<std::size_t>(8, 2 * unattached_.size()));
    }
  }
  void NoteNewInstance(VORNKelMfgPatternInstanceData& instance) noexcept {
    unattached_.push_back(&instance);
  }

 private:
  friend class VORNKelMfgPattern;

  std::optional<VORNString> name_;
  // Made since the container was last handed out. Held by the sets.
  std::vector<VORNKelMfgPatternInstanceData*> unattached_;
  unsigned attached_changes_ = 0;  // MfgLinkedData::GetContainerChanges() when it was.
};

class VORNKEL_API VORNKelMfgPattern : public vornkel::MfgView<VORNKelMfgPatternData> {
 public:
  using MfgView::MfgView;

  bool SetPatternName(const VORNString& name) { return Set(data().name_, name); }
  /// Also hands `container`, unless it is null, to every instance. Given the same one again, it
  /// visits only the instances that were made since, unless a setter view has given some
  /// instance a container of its own in between.
  void SetImportedBrepContainer(VORNKelBRepContainer* container);
};

namespace vornkel {

template <class T>
class MfgIndexedPattern;

/// What rectangular and circular patterns share: instances that are counted in two directions.
template <class T>
class MfgIndexedPatternData : public VORNKelMfgPatternData {
 public:
  using Instance = T;
  using InstanceIter = MfgInstanceIndexIter<Instance>;

  bool GetAnchorPoint(double* xyz) const { return GetPointIfSet(anchor_, xyz); }
  bool GetAlignmentParameters(double* first, double* second) const {
    return GetPointIfSet(first_alignment_, first) && GetPointIfSet(second_alignment_, second);
  }
  bool GetInstanceCount(int& first, int& second) const {
    return GetPairIfSet(counts_, first, second);
  }
  bool GetInstanceSpacing(double& first, double& second) const {
    return GetPairIfSet(spacings_, first, second);
  }
  bool IsSimplified() const { return simplified_; }

  /// Copies out the original instance, which is also one of all instances.
  bool GetOriginalInstanceIndex(Instance& original) const {
    if (original_) original = *original_;
    return original_ != nullptr;
  }

  InstanceIter GetInstanceIndexIterator() const { return InstanceIter(all_.GetPatternInstances()); }
  InstanceIter GetVisibleSimplifiedInstanceIndexIterator() const {
    return InstanceIter(simplified_visible_.GetPatternInstances());
  }
  InstanceIter GetDeactivatedInstanceIndexIterator() const {
    return InstanceIter(deactivated_.GetPatternInstances());
  }

 protected:
  MfgIndexedPatternData() = default;

  void SetImportedBrepContainerA() override {
    SetBRepInstances(all_);
    SetBRepInstances(simplified_visible_);
    SetBRepInstances(deactivated_);
  }

 private:
  template <class>
  friend class MfgIndexedPattern;

  std::optional<VORNPoint3D> anchor_;
  std::optional<VORNPoint3D> first_alignment_;  // Set together with the second.
  std::optional<VORNPoint3D> second_alignment_;
  std::optional<VORNPair<int, int>> counts_;
  std::optional<VORNPair<double, double>> spacings_;
  bool simplified_ = false;

  VORNKelMfgPatternInstanceIndexHashMap all_;
  VORNKelMfgPatternInstanceIndexHashMap simplified_visible_;
  VORNKelMfgPatternInstanceIndexHashMap deactivated_;
  Instance* original_ = nullptr;  // Held by `all_`.
};

/// The setter view of a rectangular or circular pattern.
template <class T>
class MfgIndexedPattern : public MfgView<T> {
 public:
  using Instance = typename T::Instance;
  using MfgView<T>::MfgView;

  bool SetAnchorPoint(const double* xyz) { return Set(data().anchor_, MfgPoint(xyz)); }
  bool SetAlignmentParameters(const double* first, const double* second) {
    data().first_alignment_ = MfgPoint(first);
    return Set(data().second_alignment_, MfgPoint(second));
  }
  bool SetInstanceCount(int first, int second) {
    return Set(data().counts_, VORNPair<int, int>(first, second));
  }
  bool SetInstanceSpacing(double first, double second) {
    return Set(data().spacings_, VORNPair<double, double>(first, second));
  }
  bool SetSimplified(bool simplified) { return Set(data().simplified_, simplified); }

  /// Each answers the instance (i, j) of its set, made if the set lacks it.
  Instance& AddInstanceIndex(int i, int j) { return AddTo(data().all_, i, j); }
  Instance& AddSimplifiedVisibleInstanceIndex(int i, int j) {
    return AddTo(data().simplified_visible_, i, j);
  }
  Instance& AddDeactivatedInstanceIndex(int i, int j) { return AddTo(data().deactivated_, i, j); }

  /// Marks the instance (i, j) of all instances, made if need be, as the original.
  bool SetOriginalInstanceIndex(int i, int j) {
    Instance& original = AddInstanceIndex(i, j);
    VORNKelMfgPatternInstance(original).SetIsOriginalInstance(true);
    return Set(data().original_, &original);
  }

  /// The instance (i, j) of `map`, which must hold no other kind. Only when it has to be made is
  /// `added` touched, and set.
  Instance& AddInstanceToMap(int i, int j, VORNKelMfgPatternInstanceIndexHashMap& map,
                             bool& added) {
    if (auto* present = map.Find({i, j})) return static_cast<Instance&>(*present);
    const auto instance = VORNMakeHolder<Instance>();
    VORNKelMfgPatternInstanceIndex(*instance).SetInstanceIndex(i, j);
    data().MakeRoomForNewInstance();
    map.Add({i, j}, instance);
    data().NoteNewInstance(*instance);
    added = true;
    return *instance;
  }

 protected:
  using MfgView<T>::data;
  using MfgView<T>::Set;

 private:
  Instance& AddTo(VORNKelMfgPatternInstanceIndexHashMap& map, int i, int j) {
    bool added = false;
    return AddInstanceToMap(i, j, map, added);
  }
};

}  // namespace vornkel

/// A grid. The alignment parameters are its two directions, the spacings two lengths.
class VORNKEL_API VORNKelMfgPatternRectangularData
    : public vornkel::MfgIndexedPatternData<VORNKelMfgPatternRectangularInstanceIndexData> {
 public:
  VORNKelMfgPatternType GetPatternType() const override;
};

using VORNKelMfgPatternRectangular = vornkel::MfgIndexedPattern<VORNKelMfgPatternRectangularData>;

/// Instances on concentric circles. The first index goes round, so the first spacing is an angle;
/// the second goes outwards. The alignment parameters are a point of the axis and its direction.
class VORNKEL_API VORNKelMfgPatternCircularData
    : public vornkel::MfgIndexedPatternData<VORNKelMfgPatternCircularInstanceIndexData> {
 public:
  VORNKelMfgPatternType GetPatternType() const override;

  /// Whether the instances keep the original's orientation instead of turning with the circle.
  bool IsFixedRotationOrientation() const { return fixed_rotation_orientation_; }

 private:
  friend class VORNKelMfgPatternCircular;

  bool fixed_rotation_orientation_ = false;
};

class VORNKEL_API VORNKelMfgPatternCircular
    : public vornkel::MfgIndexedPattern<VORNKelMfgPatternCircularData> {
 public:
  using MfgIndexedPattern::MfgIndexedPattern;

  bool SetFixedRotationOrientation(bool fixed) {
    return Set(data().fixed_rotation_orientation_, fixed);
  }
};

/// Instances at freely chosen positions. It has no simplified form.
class VORNKEL_API VORNKelMfgPatternUserDefinedData : public VORNKelMfgPatternData {
 public:
  VORNKelMfgPatternType GetPatternType() const override;

  bool GetAnchorPoint(double* xyz) const { return vornkel::GetPointIfSet(anchor_, xyz); }
  bool GetInstanceCount(int& count) const { return vornkel::GetIfSet(count_, count); }

  /// Copies out the original instance, which is also one of all instances.
  bool GetOriginalInstancePosition(VORNKelMfgPatternInstancePositionData& original) const;

  VORNKelMfgPatternInstancePositionDataIter GetMfgPatternInstancePositionIterator() const;
  VORNKelMfgPatternInstancePositionDataIter GetMfgPatternInstancePositionDeactivatedIterator()
      const;

 protected:
  void SetImportedBrepContainerA() override;

 private:
  friend class VORNKelMfgPatternUserDefined;

  std::optional<VORNPoint3D> anchor_;
  std::optional<int> count_;

  VORNKelMfgPatternInstancePositionHashMap all_;
  VORNKelMfgPatternInstancePositionHashMap deactivated_;
  VORNKelMfgPatternInstancePositionData* original_ = nullptr;  // Held by `all_`.
};

/// Wherever this view takes a position, null stands for one that is not known; and an instance
/// whose number is taken already keeps the position that it has.
class VORNKEL_API VORNKelMfgPatternUserDefined
    : public vornkel::MfgView<VORNKelMfgPatternUserDefinedData> {
 public:
  using Instance = VORNKelMfgPatternInstancePositionData;
  using MfgView::MfgView;

  bool SetAnchorPoint(const double* xyz) { return Set(data().anchor_, vornkel::MfgPoint(xyz)); }
  bool SetInstanceCount(int count) { return Set(data().count_, count); }

  /// Each answers the instance `number` of its set, made if the set lacks it.
  Instance& AddInstancePosition(int number, const double* position);
  Instance& AddInstancePositionDeactivated(int number, const double* position);

  /// Marks the instance `number` of all instances, made if need be, as the original.
  bool SetOriginalInstancePosition(int number, const double* position);

  /// The instance `number` of `map`. Only when it has to be made is `added` touched, and set.
  Instance& AddInstanceToMap(int number, const double* position,
                             VORNKelMfgPatternInstancePositionHashMap& map, bool& added);
};
