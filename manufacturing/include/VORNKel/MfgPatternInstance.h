#pragma once

#include <memory>
#include <optional>

#include <VORNKel/DataIter.h>
#include <VORNKel/MfgBase.h>

/// One place at which a pattern repeats its feature.
class VORNKEL_API VORNKelMfgPatternInstanceData : public vornkel::MfgLinkedData {
 public:
  virtual VORNKelMfgPatternInstanceType GetPatternInstanceType() const = 0;

  /// Whether this is the place of the patterned feature itself.
  bool IsOriginalInstance() const { return original_; }
  VORNKelEntityPIDIter GetTopLimitingLinkedElementPIDIterator() const;
  VORNKelEntityPIDIter GetDefiningLinkedElementPIDIterator() const;

 private:
  friend class VORNKelMfgPatternInstance;

  bool original_ = false;
  // Null when never set. Instances may share a list, so one is replaced but never changed.
  std::shared_ptr<const vornkel::MfgPIDs> top_limiting_;
  std::shared_ptr<const vornkel::MfgPIDs> defining_;
};

class VORNKEL_API VORNKelMfgPatternInstance
    : public vornkel::MfgView<VORNKelMfgPatternInstanceData> {
 public:
  using MfgView::MfgView;

  /// Each replaces its list.
  bool SetTopLimitingLinkedElementPIDs(const VORNDynamicArray<VORNPersistentID>& ids);
  bool SetDefiningLinkedElementPIDs(const VORNDynamicArray<VORNPersistentID>& ids);
  /// Replaces both lists with those of `other`, at no cost in memory.
  void ShareLinkedElementPIDs(const VORNKelMfgPatternInstanceData& other);

  void SetIsOriginalInstance(bool original) { data().original_ = original; }
  void SetImportedBrepContainer(VORNKelBRepContainer* container) { data().SetContainer(container); }
};

/// An instance that is known by its index in each of the pattern's two directions.
class VORNKEL_API VORNKelMfgPatternInstanceIndexData : public VORNKelMfgPatternInstanceData {
 public:
  bool GetInstanceIndex(int& i, int& j) const { return vornkel::GetPairIfSet(index_, i, j); }

 protected:
  VORNKelMfgPatternInstanceIndexData() = default;

 private:
  friend class VORNKelMfgPatternInstanceIndex;

  std::optional<VORNPair<int, int>> index_;
};

class VORNKEL_API VORNKelMfgPatternInstanceIndex
    : public vornkel::MfgView<VORNKelMfgPatternInstanceIndexData> {
 public:
  using MfgView::MfgView;

  bool SetInstanceIndex(int i, int j) { return Set(data().index_, VORNPair<int, int>(i, j)); }
};

class VORNKEL_API VORNKelMfgPatternCircularInstanceIndexData
    : public VORNKelMfgPatternInstanceIndexData {
 public:
  VORNKelMfgPatternInstanceType GetPatternInstanceType() const override;
};

class VORNKEL_API VORNKelMfgPatternRectangularInstanceIndexData
    : public VORNKelMfgPatternInstanceIndexData {
 public:
  VORNKelMfgPatternInstanceType GetPatternInstanceType() const override;
};

/// An instance of a user-defined pattern.
class VORNKEL_API VORNKelMfgPatternInstancePositionData : public VORNKelMfgPatternInstanceData {
 public:
  VORNKelMfgPatternInstanceType GetPatternInstanceType() const override;

  bool GetPosition(double* xyz) const { return vornkel::GetPointIfSet(position_, xyz); }

 private:
  friend class VORNKelMfgPatternInstancePosition;

  std::optional<VORNPoint3D> position_;
};

class VORNKEL_API VORNKelMfgPatternInstancePosition
    : public vornkel::MfgView<VORNKelMfgPatternInstancePositionData> {
 public:
  using MfgView::MfgView;

  bool SetPosition(const double* xyz) { return Set(data().position_, vornkel::MfgPoint(xyz)); }
};

namespace vornkel {

/// Iterates indexed instances that are all of the kind `Instance`.
template <class Instance>
class MfgInstanceIndexIter : public DataIter<VORNKelMfgPatternInstanceIndexData> {
 public:
  using DataIter::DataIter;

  Instance& Current() const { return static_cast<Instance&>(DataIter::Current()); }

  IterCursor<MfgInstanceIndexIter> begin() { return IterCursor<MfgInstanceIndexIter>(*this); }
  std::default_sentinel_t end() const { return {}; }
};

}  // namespace vornkel

using VORNKelMfgPatternCircularInstanceIndexDataIter =
    vornkel::MfgInstanceIndexIter<VORNKelMfgPatternCircularInstanceIndexData>;
using VORNKelMfgPatternRectangularInstanceIndexDataIter =
    vornkel::MfgInstanceIndexIter<VORNKelMfgPatternRectangularInstanceIndexData>;
using VORNKelMfgPatternInstancePositionDataIter =
    vornkel::DataIter<VORNKelMfgPatternInstancePositionData>;
