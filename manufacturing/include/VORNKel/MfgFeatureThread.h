/*
 * Keeps a thread as a named feature that may be repeated: its values in an object of their own,
 * and three lists of persistent IDs for the entities that limit it at the side, the top and the
 * bottom. One base class holds all this data and one view sets the lists, while the two concrete
 * classes add only their type.
 */
#pragma once

#include <VORNKel/DataIter.h>
#include <VORNKel/MfgFeature.h>
#include <VORNKel/MfgThread.h>

/// A thread as a feature. Only its class tells whether it is internal or external.
class VORNKEL_API VORNKelMfgFeatureThreadData : public VORNKelMfgFeatureData {
 public:
  VORNKelMfgThreadData& GetThreadData() { return *thread_; }
  const VORNKelMfgThreadData& GetThreadData() const { return *thread_; }

  // The three lists are independent: setting one leaves the others as they are.
  VORNKelEntityPIDIter GetLateralLimitingLinkedElementPIDIterator() const {
    return Iterate(lateral_limiting_);
  }
  VORNKelEntityPIDIter GetTopLimitingLinkedElementPIDIterator() const {
    return Iterate(top_limiting_);
  }
  VORNKelEntityPIDIter GetBottomLimitingLinkedElementPIDIterator() const {
    return Iterate(bottom_limiting_);
  }

 protected:
  explicit VORNKelMfgFeatureThreadData(VORNKelMfgDataImpl* owner) : VORNKelMfgFeatureData(owner) {}

 private:
  friend class VORNKelMfgFeatureThread;

  // Made with the feature and not replaced afterwards, so GetThreadData() can dereference it
  // unchecked. The thread of a threaded hole is another type, VORNKelMfgHoleThreadData, and is
  // kept by the hole.
  VORNUseCountedHolder<VORNKelMfgThreadData> thread_ = VORNMakeHolder<VORNKelMfgThreadData>();
  vornkel::MfgPIDs lateral_limiting_;
  vornkel::MfgPIDs top_limiting_;
  vornkel::MfgPIDs bottom_limiting_;
};

class VORNKEL_API VORNKelMfgFeatureThread : public vornkel::MfgView<VORNKelMfgFeatureThreadData> {
 public:
  using MfgView::MfgView;

  /// Each replaces its list, and keeps order and duplicates.
  bool SetLateralLimitingLinkedElementPIDs(const VORNDynamicArray<VORNPersistentID>& ids) {
    return Set(data().lateral_limiting_, ids);
  }
  bool SetTopLimitingLinkedElementPIDs(const VORNDynamicArray<VORNPersistentID>& ids) {
    return Set(data().top_limiting_, ids);
  }
  bool SetBottomLimitingLinkedElementPIDs(const VORNDynamicArray<VORNPersistentID>& ids) {
    return Set(data().bottom_limiting_, ids);
  }
};

// Needs no setter view of its own: it adds no data, so VORNKelMfgFeatureThread reaches its lists.
class VORNKEL_API VORNKelMfgFeatureInternalThreadData : public VORNKelMfgFeatureThreadData {
 public:
  explicit VORNKelMfgFeatureInternalThreadData(VORNKelMfgDataImpl* owner)
      : VORNKelMfgFeatureThreadData(owner) {}
};

using VORNKelMfgFeatureInternalThreadDataIter =
    vornkel::DataIter<VORNKelMfgFeatureInternalThreadData>;

class VORNKEL_API VORNKelMfgFeatureExternalThreadData : public VORNKelMfgFeatureThreadData {
 public:
  explicit VORNKelMfgFeatureExternalThreadData(VORNKelMfgDataImpl* owner)
      : VORNKelMfgFeatureThreadData(owner) {}
};

using VORNKelMfgFeatureExternalThreadDataIter =
    vornkel::DataIter<VORNKelMfgFeatureExternalThreadData>;
