#pragma once

#include <VORNBase/String.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/EntityPIDIter.h>
#include <VORNKel/Export.h>
#include <VORNKel/PMIAnnotationView.h>
#include <VORNKel/PMICapture.h>
#include <VORNKel/SlotTable.h>
#include <VORNKel/WeakLink.h>

class VORNKelInputPSReference;
class VORNKelInputPSReferenceImpl;
class VORNKelPMIDataImpl;

/// The views and captures that follow one standard.
///
/// A copy shares the views and captures, and takes none of the three texts. An assignment appends
/// the other set's construction geometry to its own.
class VORNKEL_API VORNKelPMIAnnotationSetData : public vornkel::LinkTarget {
 public:
  virtual ~VORNKelPMIAnnotationSetData() = default;

  VORNString GetName() const { return name_.value; }
  VORNString GetStandard() const { return standard_.value; }
  bool IsHidden() const { return hidden_; }
  VORNKelPMIDataImpl* GetOwningPMIData() const { return store_.get(); }

  VORNKelPMIAnnotationViewDataIter GetViewIterator() const;
  VORNKelPMICaptureDataIter GetCaptureIterator() const;
  VORNKelEntityPIDIter GetConstructedGeometryPIDIterator() const;

  /// The name of the set's part or sub-assembly, as a record brought it.
  VORNString GetReferenceName() const { return reference_name_.value; }
  /// The part or sub-assembly that the set belongs to: its own, else the store's related one, which
  /// then becomes its own. Without either, answers false and leaves `reference` alone. A
  /// reference is forgotten when its product structure goes.
  bool GetAsmReference(VORNKelInputPSReference& reference) const;
  /// Takes `reference` unless the set has one; answers whether it is now the set's.
  bool SetAsmReference(const VORNKelInputPSReference& reference);

 protected:
  explicit VORNKelPMIAnnotationSetData(VORNKelPMIDataImpl* owner);
  VORNKelPMIAnnotationSetData(const VORNKelPMIAnnotationSetData&) = default;
  VORNKelPMIAnnotationSetData& operator=(const VORNKelPMIAnnotationSetData&) = default;

  int GetAnnotationViewCount() const { return views_.size(); }
  VORNKelPMIAnnotationViewData* GetAnnotationView(int i) const { return views_[i]; }
  int GetCaptureCount() const { return captures_.size(); }
  VORNKelPMICaptureData* GetCapture(int i) const { return captures_[i]; }

  vornkel::NotCopied<VORNString> name_;
  vornkel::NotCopied<VORNString> standard_;
  vornkel::NotCopied<VORNString> reference_name_;
  bool hidden_ = false;
  vornkel::SlotTable<VORNKelPMIAnnotationView> views_;
  vornkel::SlotTable<VORNKelPMICapture> captures_;
  vornkel::AppendingPIDList geometry_;

 private:
  vornkel::WeakLink<VORNKelPMIDataImpl> store_;
  mutable vornkel::WeakLink<const VORNKelInputPSReferenceImpl> reference_;
};

class VORNKEL_API VORNKelPMIAnnotationSet : public VORNKelPMIAnnotationSetData {
 public:
  explicit VORNKelPMIAnnotationSet(VORNKelPMIDataImpl* owner)
      : VORNKelPMIAnnotationSetData(owner) {}

  void SetName(const VORNString& name) { name_.value = name; }
  void SetStandard(const VORNString& standard) { standard_.value = standard; }
  void SetReferenceName(const VORNString& name) { reference_name_.value = name; }
  void SetHiddenFlag(bool hidden) { hidden_ = hidden; }
  /// Appends one entity.
  void SetConstructedGeometry(const VORNPersistentID& id) { geometry_.ids.push_back(id); }

  /// Drops the views that the set had.
  void SetViewCount(int count) { views_.Reset(count); }
  /// The view in slot `i`, made on first request; null outside the count.
  VORNKelPMIAnnotationView* GetOrCreateAnnotationView(int i) { return views_.GetOrCreate(i, this); }

  /// Drops the captures that the set had.
  void SetCaptureCount(int count) { captures_.Reset(count); }
  /// Null outside the count, or when the slot is taken. The new capture learns its set only from
  /// its `SetAnnotationSet`.
  VORNKelPMICapture* GetNewCapture(int i) { return captures_.GetNew(i); }
};

using VORNKelPMIAnnotationSetDataIter = vornkel::DataIter<VORNKelPMIAnnotationSetData>;
