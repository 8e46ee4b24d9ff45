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
