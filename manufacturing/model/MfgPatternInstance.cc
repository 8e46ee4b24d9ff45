#include <VORNKel/MfgPatternInstance.h>

using vornkel::MfgPIDs;

namespace {

const MfgPIDs& OrEmpty(const std::shared_ptr<const MfgPIDs>& ids) {
  static const MfgPIDs kEmpty;
  return ids ? *ids : kEmpty;
}

}  // namespace

VORNKelEntityPIDIter VORNKelMfgPatternInstanceData::GetTopLimitingLinkedElementPIDIterator() const {
  return Iterate(OrEmpty(top_limiting_));
}

VORNKelEntityPIDIter VORNKelMfgPatternInstanceData::GetDefiningLinkedElementPIDIterator() const {
  return Iterate(OrEmpty(defining_));
}

bool VORNKelMfgPatternInstance::SetTopLimitingLinkedElementPIDs(const MfgPIDs& ids) {
  return Set(data().top_limiting_, std::make_shared<const MfgPIDs>(ids));
}

bool VORNKelMfgPatternInstance::SetDefiningLinkedElementPIDs(const MfgPIDs& ids) {
  return Set(data().defining_, std::make_shared<const MfgPIDs>(ids));
}

void VORNKelMfgPatternInstance::ShareLinkedElementPIDs(const VORNKelMfgPatternInstanceData& other) {
  data().top_limiting_ = other.top_limiting_;
  data().defining_ = other.defining_;
}

VORNKelMfgPatternInstanceType VORNKelMfgPatternCircularInstanceIndexData::GetPatternInstanceType()
    const {
  return VORNKelMfgPatternInstanceType::CircularIndex;
}

VORNKelMfgPatternInstanceType
VORNKelMfgPatternRectangularInstanceIndexData::GetPatternInstanceType() const {
  return VORNKelMfgPatternInstanceType::RectangularIndex;
}

VORNKelMfgPatternInstanceType VORNKelMfgPatternInstancePositionData::GetPatternInstanceType()
    const {
  return VORNKelMfgPatternInstanceType::Position;
}
