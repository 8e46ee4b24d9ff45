/*
 * Ties the values of a hole to its place in the manufacturing model. A common base keeps two lists
 * of persistent IDs, a template adds the values of one kind of hole, and a thin class for each
 * kind gives those values a getter of their own name. Readers use the data classes directly;
 * writers wrap them in views. Filling a feature takes several views: the one here sets the lists,
 * those of its bases set ID, name and pattern, and the hole's own views work on what GetHoleData()
 * answers.
 */
#pragma once

#include <VORNKel/DataIter.h>
#include <VORNKel/MfgFeature.h>
#include <VORNKel/MfgHole.h>

/// A hole as a feature: knows the entities from which it starts, and those that it consists of.
class VORNKEL_API VORNKelMfgFeatureHoleData : public VORNKelMfgFeatureData {
 public:
  // Kept apart from the linked elements of the base class: setting this list adds nothing there.
  VORNKelEntityPIDIter GetTopLimitingLinkedElementPIDIterator() const {
    return Iterate(top_limiting_);
  }
  VORNKelEntityPIDIter GetDefiningLinkedElementPIDIterator() const { return Iterate(defining_); }

 protected:
  explicit VORNKelMfgFeatureHoleData(VORNKelMfgDataImpl* owner) : VORNKelMfgFeatureData(owner) {}

 private:
  friend class VORNKelMfgFeatureHole;

  vornkel::MfgPIDs top_limiting_;
  vornkel::MfgPIDs defining_;
};

// One view serves all five kinds, because the lists live in their common base.
class VORNKEL_API VORNKelMfgFeatureHole : public vornkel::MfgView<VORNKelMfgFeatureHoleData> {
 public:
  using MfgView::MfgView;

  /// Each replaces its list, and keeps order and duplicates.
  bool SetTopLimitingLinkedElementPIDs(const VORNDynamicArray<VORNPersistentID>& ids) {
    return Set(data().top_limiting_, ids);
  }
  bool SetDefiningLinkedElementPIDs(const VORNDynamicArray<VORNPersistentID>& ids) {
    return Set(data().defining_, ids);
  }
};

namespace vornkel {

/// A hole feature with the values of its kind.
template <class Hole>
class MfgHoleFeatureData : public VORNKelMfgFeatureHoleData {
 public:
  // Public, unlike the constructor of the base, so that code outside the hierarchy can make the
  // kinds, which inherit it.
  explicit MfgHoleFeatureData(VORNKelMfgDataImpl* owner) : VORNKelMfgFeatureHoleData(owner) {}

  /// The values, under a name that is the same for every kind.
  Hole& GetHoleData() { return *hole_; }
  const Hole& GetHoleData() const { return *hole_; }

 private:
  // Made with the feature and not replaced afterwards, so the getters need no null check. `Hole`
  // must be a concrete kind that can be made without arguments; the abstract VORNKelMfgHoleData
  // would not compile here.
  VORNUseCountedHolder<Hole> hole_ = VORNMakeHolder<Hole>();
};

}  // namespace vornkel

class VORNKEL_API VORNKelMfgFeatureSimpleHoleData
    : public vornkel::MfgHoleFeatureData<VORNKelMfgSimpleHoleData> {
 public:
  using MfgHoleFeatureData::MfgHoleFeatureData;

  // The same object as GetHoleData() answers, already of its concrete type, so that no cast is
  // needed.
  VORNKelMfgSimpleHoleData& GetSimpleHoleData() { return GetHoleData(); }
  const VORNKelMfgSimpleHoleData& GetSimpleHoleData() const { return GetHoleData(); }
};

using VORNKelMfgFeatureSimpleHole = vornkel::MfgView<VORNKelMfgFeatureSimpleHoleData>;
using VORNKelMfgFeatureSimpleHoleDataIter = vornkel::DataIter<VORNKelMfgFeatureSimpleHoleData>;

class VORNKEL_API VORNKelMfgFeatureTaperHoleData
    : public vornkel::MfgHoleFeatureData<VORNKelMfgTaperHoleData> {
 public:
  using MfgHoleFeatureData::MfgHoleFeatureData;

  VORNKelMfgTaperHoleData& GetTaperHoleData() { return GetHoleData(); }
  const VORNKelMfgTaperHoleData& GetTaperHoleData() const { return GetHoleData(); }
};

using VORNKelMfgFeatureTaperHole = vornkel::MfgView<VORNKelMfgFeatureTaperHoleData>;
using VORNKelMfgFeatureTaperHoleDataIter = vornkel::DataIter<VORNKelMfgFeatureTaperHoleData>;

// The class of the feature fixes the type of its hole at compile time: here GetHoleType() of the
// hole is CounterBore, number 4.
class VORNKEL_API VORNKelMfgFeatureCounterBoreHoleData
    : public vornkel::MfgHoleFeatureData<VORNKelMfgCounterBoreHoleData> {
 public:
  using MfgHoleFeatureData::MfgHoleFeatureData;

  VORNKelMfgCounterBoreHoleData& GetCounterBoreHoleData() { return GetHoleData(); }
  const VORNKelMfgCounterBoreHoleData& GetCounterBoreHoleData() const { return GetHoleData(); }
};

using VORNKelMfgFeatureCounterBoreHole = vornkel::MfgView<VORNKelMfgFeatureCounterBoreHoleData>;
using VORNKelMfgFeatureCounterBoreHoleDataIter =
    vornkel::DataIter<VORNKelMfgFeatureCounterBoreHoleData>;

class VORNKEL_API VORNKelMfgFeatureCounterDrillHoleData
    : public vornkel::MfgHoleFeatureData<VORNKelMfgCounterDrillHoleData> {
 public:
  using MfgHoleFeatureData::MfgHoleFeatureData;

  VORNKelMfgCounterDrillHoleData& GetCounterDrillHoleData() { return GetHoleData(); }
  const VORNKelMfgCounterDrillHoleData& GetCounterDrillHoleData() const { return GetHoleData(); }
};

using VORNKelMfgFeatureCounterDrillHole = vornkel::MfgView<VORNKelMfgFeatureCounterDrillHoleData>;
using VORNKelMfgFeatureCounterDrillHoleDataIter =
    vornkel::DataIter<VORNKelMfgFeatureCounterDrillHoleData>;

class VORNKEL_API VORNKelMfgFeatureCounterSinkHoleData
    : public vornkel::MfgHoleFeatureData<VORNKelMfgCounterSinkHoleData> {
 public:
  using MfgHoleFeatureData::MfgHoleFeatureData;

  VORNKelMfgCounterSinkHoleData& GetCounterSinkHoleData() { return GetHoleData(); }
  const VORNKelMfgCounterSinkHoleData& GetCounterSinkHoleData() const { return GetHoleData(); }
};

using VORNKelMfgFeatureCounterSinkHole = vornkel::MfgView<VORNKelMfgFeatureCounterSinkHoleData>;
using VORNKelMfgFeatureCounterSinkHoleDataIter =
    vornkel::DataIter<VORNKelMfgFeatureCounterSinkHoleData>;
