#pragma once

#include <VORNBase/Containers.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/EntityPIDIter.h>
#include <VORNKel/Export.h>
#include <VORNKel/PMIFields.h>
#include <VORNKel/PMILeader.h>
#include <VORNKel/PMIObject.h>
#include <VORNKel/PMITypes.h>
#include <VORNKel/SlotTable.h>
#include <VORNKel/WeakLink.h>
#include <VORNVeltrax/PersistentID.h>

class VORNKelPMIAnnotationViewData;

/// What all kinds of annotation have in common: the entities that it applies to, and its placement.
///
/// Copying an annotation takes only fields of its kind. Everything of this class and of its base
/// starts empty in a copy, and is left alone by an assignment.
class VORNKEL_API VORNKelPMIAnnotationData : public VORNKelPMIObjectData,
                                             public vornkel::LinkTarget {
 public:
  VORNKelPMIAnnotationData() = default;
  VORNKelPMIAnnotationData(const VORNKelPMIAnnotationData&) : VORNKelPMIAnnotationData() {}
  VORNKelPMIAnnotationData& operator=(const VORNKelPMIAnnotationData&) { return *this; }
  /// Hands the implementation handle, even a null one, to the store's delete callback.
  ~VORNKelPMIAnnotationData() override;

  virtual QMXPMIAnnotationType GetType() const { return QMXPMIAnnotationType::Unknown; }

  /// Null for a datum that only a datum reference knows, and for its targets.
  VORNKelPMIAnnotationViewData* GetView() const { return view_.get(); }

  /// Fills the outputs in every case, and answers whether the annotation was positioned. The
  /// meaning of the last two is the source's; `position` and `second` are lengths.
  bool GetPositioning(float position[2], QMXPMIOrientation& orientation, float& first,
                      float& second) const;
  VORNKelPMILeaderDataIter GetLeaderIterator() const { return VORNKelPMILeaderDataIter(leaders_); }

  /// The entities of the imported model that the annotation applies to.
  int GetLinkedElementsCount() const { return static_cast<int>(linked_elements_.size()); }
  VORNKelEntityPIDIter GetLinkIterator() const { return VORNKelEntityPIDIter(linked_elements_); }
  /// Empty outside the count.
  VORNPersistentID GetLinkedElementPID(int i) const;
  /// What linked element `i` was made from; empty when that is not known.
  VORNPersistentID GetLinkedElementSourceId(int i) const;

  /// The implementation handle: whatever the host attaches, and frees in the delete callback.
  void* GetVORKel() const { return handle_; }
  void SetVORKel(void* handle) { handle_ = handle; }

 protected:
  void SetView(VORNKelPMIAnnotationViewData* view);

 private:
  friend class VORNKelPMIAnnotationDisplay;
  friend class VORNKelPMIAnnotationView;
  friend class VORNKelPMIDatum;
  friend class VORNKelPMIOwners;

  void* handle_ = nullptr;
  VORNDynamicArray<VORNPersistentID> linked_elements_;
  VORNDynamicArray<VORNPersistentID> source_ids_;  // Entry i belongs to linked element i.
  vornkel::WeakLink<VORNKelPMIAnnotationViewData> view_;

  bool positioned_ = false;
  QMXPMIOrientation orientation_ = QMXPMIOrientation::Horizontal;
  vornkel::Floats<2> position_;
  float first_placement_value_ = 0;
  float second_placement_value_ = 0;
  vornkel::SlotTable<VORNKelPMILeader> leaders_;
};

/// Writes the placement and the leaders of an annotation, which must outlive it.
class VORNKEL_API VORNKelPMIAnnotationDisplay {
 public:
  explicit VORNKelPMIAnnotationDisplay(VORNKelPMIAnnotationData& annotation)
      : annotation_(&annotation) {}
  virtual ~VORNKelPMIAnnotationDisplay() = default;

  void SetPositioning(const float position[2], QMXPMIOrientation orientation, float first,
                      float second);
  /// Drops the leaders that the annotation had.
  void SetLeaderCount(int count);
  /// Null outside the count, or when the slot is taken.
  VORNKelPMILeader* GetNewLeader(int i);

 private:
  VORNKelPMIAnnotationData* annotation_;
};

/// Writes the linked elements of an annotation, which must outlive it.
class VORNKEL_API VORNKelPMIOwners {
 public:
  explicit VORNKelPMIOwners(VORNKelPMIAnnotationData& annotation) : annotation_(&annotation) {}
  virtual ~VORNKelPMIOwners() = default;

  void AddOwnerPID(const VORNPersistentID& id);
  /// Sources pair with owners by position, so an owner without a source needs an empty ID here.
  void AddSourcePID(const VORNPersistentID& id);
  /// Answers false when there is no owner `i`.
  bool ReplaceOwnerPID(int i, const VORNPersistentID& id);

 private:
  VORNKelPMIAnnotationData* annotation_;
};

using VORNKelPMIAnnotationDataIter = vornkel::DataIter<VORNKelPMIAnnotationData>;

namespace vornkel {

/// Iterates the annotations of one kind, passing over the others.
template <class Kind>
class AnnotationKindIter : public VORNKelPMIAnnotationDataIter {
 public:
  using VORNKelPMIAnnotationDataIter::VORNKelPMIAnnotationDataIter;

  Kind& Current() const { return static_cast<Kind&>(VORNKelPMIAnnotationDataIter::Current()); }

  IterCursor<AnnotationKindIter> begin() { return IterCursor<AnnotationKindIter>(*this); }
  std::default_sentinel_t end() const { return {}; }

 protected:
  void* GetItemAt(int index) override {
    auto* annotation =
        static_cast<VORNKelPMIAnnotationData*>(VORNKelPMIAnnotationDataIter::GetItemAt(index));
    return annotation && annotation->GetType() == Kind::kType ? annotation : nullptr;
  }
};

}  // namespace vornkel
