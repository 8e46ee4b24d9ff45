#include "core/PolicyQueries.h"

#include <VORNBase/Environment.h>

namespace vornkel {

const VORNKelOptions* GeneralOptions(const VORNKelPolicy& policy) {
  VORNKelOptions* list = nullptr;
  policy.GetCurrentGeneralOptions(kAllFormats, list);
  return list;
}

bool WantsPMIAndManufacturing(const VORNKelPolicy& policy) {
  constexpr int kSkip = 2;
  VORNKelOptions* list = nullptr;
  policy.GetCurrentMechanicalOptions(kAllFormats, list);
  return OptionValue<int>(list, "*.*.Mechanical.ProcessFeatureToleranceReps") != kSkip;
}

VORNString ConfigNameOption(const VORNString& format) { return format + ".*.Reader.ConfigName"; }

bool IsBRepOnlySwitchOn() { return VORNEnvironment::IsSwitchedOn("VORNRepresentationBRepOnly"); }

}  // namespace vornkel
