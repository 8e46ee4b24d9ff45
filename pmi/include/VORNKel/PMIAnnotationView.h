#pragma once

#include <VORNKel/DataIter.h>
#include <VORNKel/Export.h>
#include <VORNKel/PMIAnnotation.h>
#include <VORNKel/PMIDatum.h>
#include <VORNKel/PMIDatumTarget.h>
#include <VORNKel/PMIDimension.h>
#include <VORNKel/PMIGDT.h>
#include <VORNKel/PMINote.h>
#include <VORNKel/PMIObject.h>
#include <VORNKel/PMIRoughness.h>
#include <VORNKel/SlotTable.h>
#include <VORNKel/WeakLink.h>

class VORNKelPMIAnnotationSet;
class VORNKelPMIAnnotationSetData;

/// An annotation plane, which owns the annotations placed in it. A copy shares them.
class VORNKEL_API VORNKelPMIAnnotationViewData : public VORNKelPMIObjectData,
                                                 public vornkel::LinkTarget {
 public:
  VORNKelPMIAnnotationSetData* GetOwningSet() const { return set_.get(); }

  /// Fills the outputs in every case, and answers whether they make an axis system. The import does
  /// not scale the origin: it stays in the source's unit.
  bool GetAxis(float origin[3], float first_direction[3], float second_direction[3]) const;

  VORNKelPMIAnnotationDataIter GetAnnotationIterator() const;
  VORNKelPMIDatumDataIter GetDatumIterator() const;
  /// The targets that belong to no datum.
  VORNKelPMIDatumTargetDataIter GetDatumTargetIterator() const;
  VORNKelPMIDimensionDataIter GetDimensionIterator() const;
  VORNKelPMIGDTDataIter GetGDTIterator() const;
  VORNKelPMINoteDataIter GetNoteIterator() const;
  VORNKelPMIRoughnessDataIter GetRoughnessIterator() const;

 protected:
  explicit VORNKelPMIAnnotationViewData(VORNKelPMIAnnotationSetData* owner);

  vornkel::SlotTable<VORNKelPMIAnnotationData> annotations_;
  bool has_axis_ = false;
  vornkel::Floats<3> origin_;
  vornkel::Floats<3> first_direction_;
  vornkel::Floats<3> second_direction_;

 private:
  vornkel::WeakLink<VORNKelPMIAnnotationSetData> set_;
};

class VORNKEL_API VORNKelPMIAnnotationView : public VORNKelPMIAnnotationViewData {
 public:
  explicit VORNKelPMIAnnotationView(VORNKelPMIAnnotationSet* owner);

  /// The view has an axis system when neither direction is zero.
  void SetAxis(const float origin[3], const float first_direction[3],
               const float second_direction[3]);

  /// Drops the annotations that the view had.
  void SetAnnotationCount(int count) { annotations_.Reset(count); }
  /// Also true outside the count: false means that slot `i` can take an annotation.
  bool IsAnnotationAlreadyCreated(int i) const;

  /// A new annotation in slot `i`; null outside the count, or when the slot is taken.
  VORNKelPMIDatum* GetNewDatum(int i);
  VORNKelPMIDatumTarget* GetNewDatumTarget(int i);
  VORNKelPMIDimension* GetNewDimension(int i);
  VORNKelPMIGDT* GetNewGDT(int i);
  VORNKelPMINote* GetNewNote(int i);
  VORNKelPMIRoughness* GetNewRoughness(int i);

 private:
  template <class Kind>
  Kind* GetNew(int i);
};

using VORNKelPMIAnnotationViewDataIter = vornkel::DataIter<VORNKelPMIAnnotationViewData>;
