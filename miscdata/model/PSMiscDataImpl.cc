/*
 * Holds user-property lists in a series of fillings, of which only the newest, at the front, is
 * read or filled.
 */
#include <VORNKel/PSMiscDataImpl.h>

#include "miscdata/model/Properties.h"

namespace vornkel {

// Begins a new filling and leaves the earlier ones in place. Until the first call there is none,
// and the methods below answer with 0, null or an empty iterator.
void PSMiscData::SetUserPropertiesCount(int count) { fillings_.emplace_front().Reset(count); }

int PSMiscData::GetUserPropertiesCount() const {
  return fillings_.empty() ? 0 : fillings_.front().size();
}

VORNKelMiscUserProperties* PSMiscData::GetOrCreateUserProperties(int i) {
  return fillings_.empty() ? nullptr : fillings_.front().GetOrCreate(i);
}

VORNKelMiscUserPropertiesDataIter PSMiscData::GetUserPropertiesIterator() const {
  if (fillings_.empty()) return {};
  return VORNKelMiscUserPropertiesDataIter(fillings_.front());
}

}  // namespace vornkel

VORNResult VORNKelPSInstanceMiscDataImpl::GetConfigurationName(VORNString& name) const {
  name = configuration_name_;
  return VORNResult::Success;
}

// A null `output` leaves the lists empty.
VORNKelPSReferenceMiscDataImpl::VORNKelPSReferenceMiscDataImpl(
    const VORNKelMiscOutputAsmData* output) {
  vornkel::CopyUserProperties(output, *this);
}
