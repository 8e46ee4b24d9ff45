#include <VORNKel/InputPSOccurrenceData.h>

VORNKelInputPSOccurrence* VORNKelInputPSOccurrenceDataImpl::GetOrCreateOccurrence(int i) {
  return occurrences_.GetOrCreate(i);
}

VORNKelInputPSOccurrenceInfoIter VORNKelInputPSOccurrenceDataImpl::GetOccurrenceIterator() const {
  return VORNKelInputPSOccurrenceInfoIter(occurrences_);
}

VORNKelInputPSOccurrenceInfoIter VORNKelInputPSOccurrenceData::GetOccurrenceIterator() const {
  return impl_ ? impl_->GetOccurrenceIterator() : VORNKelInputPSOccurrenceInfoIter();
}
