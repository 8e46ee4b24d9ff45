#include <VORNKel/PMIData.h>
#include <VORNKel/PMIDataImpl.h>

VORNKelPMIData::VORNKelPMIData(VORNKelPMIDataImpl* store) : store_(store) {}

VORNKelPMIAnnotationSetDataIter VORNKelPMIData::GetSetIterator() const {
  return store_ ? store_->GetSetIterator() : VORNKelPMIAnnotationSetDataIter();
}

int VORNKelPMIData::GetAnnotationTotalCount() const {
  return store_ ? store_->GetAnnotationTotalCount() : 0;
}
