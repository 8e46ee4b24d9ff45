/*
 * Gives access to the views, captures and constructed geometry of a set, and ties the set to a
 * product structure reference. That reference can come from the store on first demand or from a
 * caller, and a link that is in place is not replaced.
 */
#include <VORNKel/InputPSReference.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/PMIAnnotationSet.h>
#include <VORNKel/PMIDataImpl.h>

VORNKelPMIAnnotationSetData::VORNKelPMIAnnotationSetData(VORNKelPMIDataImpl* owner)
    : store_(owner) {}

VORNKelPMIAnnotationViewDataIter VORNKelPMIAnnotationSetData::GetViewIterator() const {
  return VORNKelPMIAnnotationViewDataIter(views_);
}

VORNKelPMICaptureDataIter VORNKelPMIAnnotationSetData::GetCaptureIterator() const {
  return VORNKelPMICaptureDataIter(captures_);
}

VORNKelEntityPIDIter VORNKelPMIAnnotationSetData::GetConstructedGeometryPIDIterator() const {
  return VORNKelEntityPIDIter(geometry_.ids);
}

bool VORNKelPMIAnnotationSetData::GetAsmReference(VORNKelInputPSReference& reference) const {
  // Asked for late and then kept. If the store has no reference yet, nothing is bound, and the
  // next call asks again.
  if (!reference_ && store_) reference_ = vornkel::WeakLink(store_->GetRelatedReference());
  if (!reference_) return false;
  reference = VORNKelInputPSReference(reference_.get());
  return true;
}

bool VORNKelPMIAnnotationSetData::SetAsmReference(const VORNKelInputPSReference& reference) {
  const VORNKelInputPSReferenceImpl* offered = reference.GetImpl();
  if (!reference_) reference_ = vornkel::WeakLink(offered);
  // True also when the same reference is offered twice. A different one is refused, even if the
  // link was made by `GetAsmReference`.
  return reference_.get() == offered;
}
