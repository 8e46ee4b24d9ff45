#include <VORNKel/PMIRoughness.h>

VORNString VORNKelPMIRoughnessData::GetRoughnessFieldAt(int i) const {
  return i >= 0 && i < GetRoughnessFieldCount() ? fields_.value[i] : VORNString();
}

void VORNKelPMIRoughness::SetSpecs(QMXPMIRoughnessObtentionType obtention,
                                   QMXPMIRoughnessApplicabilityType applicability) {
  obtention_ = obtention;
  applicability_ = applicability;
}
