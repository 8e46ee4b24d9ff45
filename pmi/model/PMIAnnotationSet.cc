#include <VORNKel/InputPSReference.h>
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
  if (!reference_ && store_.get()) reference_ = store_.get()->GetRelatedReference();
  if (reference_) reference = VORNKelInputPSReference(reference_);
  return reference_ != nullptr;
}

bool VORNKelPMIAnnotationSetData::SetAsmReference(const VORNKelInputPSReference& reference) {
  if (!reference_) reference_ = reference.GetImpl();
  return reference_ == reference.GetImpl();
}
