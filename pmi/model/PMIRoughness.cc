#include <VORNKel/PMIRoughness.h>

// Defined here too, so that a host of the library can bind them by reference.
constexpr QMXPMIAnnotationType VORNKelPMIRoughnessData::kType;

VORNString VORNKelPMIRoughnessData::GetRoughnessFieldAt(int i) const {
  return i >= 0 && i < GetRoughnessFieldCount() ? fields_.value[i] : VORNString();
}

void VORNKelPMIRoughness::SetSpecs(QMXPMIRoughnessObtentionType obtention,
                                   QMXPMIRoughnessApplicabilityType applicability) {
  obtention_ = obtention;
  applicability_ = applicability;
}
