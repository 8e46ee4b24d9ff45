#pragma once

#include <VORNKel/BRepContainer.h>
#include <VORNKel/Export.h>
#include <VORNKel/PMIAnnotationSet.h>
#include <VORNKel/SlotTable.h>
#include <VORNKel/WeakLink.h>

class VORNIPCInStream;
class VORNIPCOutStream;
class VORNKelInputPSReferenceImpl;

/// The product and manufacturing information of one part or one assembly. The store owns its sets,
/// a set its views and captures, and a view its annotations. One thread uses it at a time.
class VORNKEL_API VORNKelPMIDataImpl : public vornkel::PartStore, public vornkel::LinkTarget {
 public:
  using AnnotationDeleteCallBack = void (*)(void* implementation_handle);

  VORNKelPMIDataImpl() = default;

  VORNKelPMIAnnotationSetDataIter GetSetIterator() const;
  /// The number of slots, empty ones included.
  int GetAnnotationSetCount() const { return sets_.size(); }
  /// Null outside the count, or for an empty slot.
  VORNKelPMIAnnotationSetData* GetAnnotationSet(int i) const { return sets_[i]; }
  /// The annotations of all views; the targets that datums own do not count.
  int GetAnnotationTotalCount() const;

  /// Replaces the sets with `count` empty slots; does nothing for a count below 1.
  void SetAnnotationSetCount(int count);
  /// The set in slot `i`, made on first request; null outside the count.
  VORNKelPMIAnnotationSet* GetOrCreateAnnotationSet(int i) { return sets_.GetOrCreate(i, this); }
  /// A new datum that lies in no view, for datum references to point at. It lives with the store.
  VORNKelPMIDatum& CreateStandAloneDatum() { return *stand_alone_datums_.Append(); }

  /// The reference that the PMI was imported for; not owned. Null outside an assembly, and once
  /// its product structure is gone.
  const VORNKelInputPSReferenceImpl* GetRelatedReference() const { return reference_.get(); }
  void SetRelatedReference(const VORNKelInputPSReferenceImpl* reference);

  /// The one function of the process that every dying annotation calls; null for none.
  static AnnotationDeleteCallBack GetPMIAnnotationDeleteCallBack();
  static void SetPMIAnnotationDeleteCallBack(AnnotationDeleteCallBack callback);

 private:
  static AnnotationDeleteCallBack _pStaticDeleteCB;

  vornkel::SlotTable<VORNKelPMIAnnotationSet> sets_;
  vornkel::SlotTable<VORNKelPMIDatum> stand_alone_datums_;
  vornkel::WeakLink<const VORNKelInputPSReferenceImpl> reference_;
};

/// The store's inter-process record; docs/child-processes.md lists what it does not carry. It is
/// read into a new store. A damaged record throws before the store is touched. A set travels with
/// the name of its reference; without a reference, with its own `GetReferenceName`.
VORNKEL_API VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNKelPMIDataImpl& store);
VORNKEL_API VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelPMIDataImpl& store);
