#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/PMIDataImpl.h>

VORNKelPMIDataImpl::AnnotationDeleteCallBack VORNKelPMIDataImpl::_pStaticDeleteCB = nullptr;

VORNKelPMIAnnotationSetDataIter VORNKelPMIDataImpl::GetSetIterator() const {
  return VORNKelPMIAnnotationSetDataIter(sets_);
}

int VORNKelPMIDataImpl::GetAnnotationTotalCount() const {
  int count = 0;
  for (const auto& set : GetSetIterator()) {
    for (const auto& view : set.GetViewIterator()) {
      for (auto annotations = view.GetAnnotationIterator(); annotations.Next();) ++count;
    }
  }
  return count;
}

void VORNKelPMIDataImpl::SetAnnotationSetCount(int count) {
  if (count > 0) sets_.Reset(count);
}

void VORNKelPMIDataImpl::SetRelatedReference(const VORNKelInputPSReferenceImpl* reference) {
  reference_ = vornkel::WeakLink(reference);
}

VORNKelPMIDataImpl::AnnotationDeleteCallBack VORNKelPMIDataImpl::GetPMIAnnotationDeleteCallBack() {
  return _pStaticDeleteCB;
}

void VORNKelPMIDataImpl::SetPMIAnnotationDeleteCallBack(AnnotationDeleteCallBack callback) {
  _pStaticDeleteCB = callback;
}
