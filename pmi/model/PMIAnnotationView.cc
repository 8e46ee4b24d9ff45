/*
 * Keeps the annotations of a view, whatever their kind, in one slot table, and the axis of the
 * view beside it. The iterators by kind are built on that same table, so an index counts across
 * all kinds. New annotations are made through `GetNew`, which also links them back to the view.
 */
#include <VORNKel/PMIAnnotationSet.h>
#include <VORNKel/PMIAnnotationView.h>

// Defined here too, so that a host of the library can bind them by reference.
constexpr QMXPMIAnnotationType VORNKelPMINoteData::kType;

namespace {

// No root is taken, as the callers only compare with zero. A very short vector can count as zero:
// 1e-30 squared is too small for a float.
float SquaredLength(const float v[3]) { return v[0] * v[0] + v[1] * v[1] + v[2] * v[2]; }

}  // namespace

VORNKelPMIAnnotationViewData::VORNKelPMIAnnotationViewData(VORNKelPMIAnnotationSetData* owner)
    : set_(owner) {}

bool VORNKelPMIAnnotationViewData::GetAxis(float origin[3], float first_direction[3],
                                           float second_direction[3]) const {
  // Copied out whether or not the axis is valid; only the result tells.
  origin_.CopyTo(origin);
  first_direction_.CopyTo(first_direction);
  second_direction_.CopyTo(second_direction);
  return has_axis_;
}

VORNKelPMIAnnotationDataIter VORNKelPMIAnnotationViewData::GetAnnotationIterator() const {
  return VORNKelPMIAnnotationDataIter(annotations_);
}

VORNKelPMIDatumDataIter VORNKelPMIAnnotationViewData::GetDatumIterator() const {
  return VORNKelPMIDatumDataIter(annotations_);
}

VORNKelPMIDatumTargetDataIter VORNKelPMIAnnotationViewData::GetDatumTargetIterator() const {
  return VORNKelPMIDatumTargetDataIter(annotations_);
}

VORNKelPMIDimensionDataIter VORNKelPMIAnnotationViewData::GetDimensionIterator() const {
  return VORNKelPMIDimensionDataIter(annotations_);
}

VORNKelPMIGDTDataIter VORNKelPMIAnnotationViewData::GetGDTIterator() const {
  return VORNKelPMIGDTDataIter(annotations_);
}

VORNKelPMINoteDataIter VORNKelPMIAnnotationViewData::GetNoteIterator() const {
  // Flag notes and PLV notes come along, since they are notes told apart by a flag and not by
  // type.
  return VORNKelPMINoteDataIter(annotations_);
}

VORNKelPMIRoughnessDataIter VORNKelPMIAnnotationViewData::GetRoughnessIterator() const {
  return VORNKelPMIRoughnessDataIter(annotations_);
}

VORNKelPMIAnnotationView::VORNKelPMIAnnotationView(VORNKelPMIAnnotationSet* owner)
    : VORNKelPMIAnnotationViewData(owner) {}

void VORNKelPMIAnnotationView::SetAxis(const float origin[3], const float first_direction[3],
                                       const float second_direction[3]) {
  origin_ = vornkel::Floats<3>(origin);
  first_direction_ = vornkel::Floats<3>(first_direction);
  second_direction_ = vornkel::Floats<3>(second_direction);
  // The axis counts as present only if neither direction has zero length; the origin plays no
  // part. Directions (1,0,0) and (0,1,0) give true, while (1,0,0) and (0,0,0) give false, though
  // the vectors are stored either way.
  has_axis_ = SquaredLength(first_direction) > 0 && SquaredLength(second_direction) != 0;
}

bool VORNKelPMIAnnotationView::IsAnnotationAlreadyCreated(int i) const {
  // An index outside the table counts as created, so a caller that fills what is missing passes
  // over it. With three slots and only the first filled, 0 gives true, 1 gives false and 3 gives
  // true.
  return !annotations_.Contains(i) || annotations_[i];
}

// Defined in this file because the functions below are what instantiate it for each kind.
template <class Kind>
Kind* VORNKelPMIAnnotationView::GetNew(int i) {
  Kind* annotation = annotations_.GetNew<Kind>(i);
  // Null means that no annotation was made, so there is nothing to link; callers of the public
  // functions must expect null too.
  if (annotation) annotation->SetView(this);
  return annotation;
}

VORNKelPMIDatum* VORNKelPMIAnnotationView::GetNewDatum(int i) { return GetNew<VORNKelPMIDatum>(i); }

VORNKelPMIDatumTarget* VORNKelPMIAnnotationView::GetNewDatumTarget(int i) {
  return GetNew<VORNKelPMIDatumTarget>(i);
}

VORNKelPMIDimension* VORNKelPMIAnnotationView::GetNewDimension(int i) {
  return GetNew<VORNKelPMIDimension>(i);
}

VORNKelPMIGDT* VORNKelPMIAnnotationView::GetNewGDT(int i) { return GetNew<VORNKelPMIGDT>(i); }

VORNKelPMINote* VORNKelPMIAnnotationView::GetNewNote(int i) { return GetNew<VORNKelPMINote>(i); }

VORNKelPMIRoughness* VORNKelPMIAnnotationView::GetNewRoughness(int i) {
  return GetNew<VORNKelPMIRoughness>(i);
}
