#include "core/PolicyQueries.h"

#include <VORNBase/Environment.h>
#include <VORNVeltrax/RequiredOptions.h>

namespace vornkel {

const VORNKelOptions* GeneralOptions(const VORNKelPolicy& policy) {
  VORNKelOptions* list = nullptr;
  policy.GetCurrentGeneralOptions(kAllFormats, list);
  return list;
}

void SetGeneralOption(VORNKelPolicy& policy, const VORNKelOption& option) {
  const VORNKelOptions* stored = GeneralOptions(policy);
  VORNKelOptions list = stored ? *stored : VORNKelOptions();
  list.AddOption(option);
  policy.AddOrUpdateGeneralOptions(kAllFormats, &list);
}

bool WantsPMIAndManufacturing(const VORNKelPolicy& policy) {
  constexpr int kSkip = 2;
  VORNKelOptions* list = nullptr;
  policy.GetCurrentMechanicalOptions(kAllFormats, list);
  return OptionValue<int>(list, "*.*.Mechanical.ProcessFeatureToleranceReps") != kSkip;
}

VORNString ConfigNameOption(const VORNString& format) { return format + ".*.Reader.ConfigName"; }

VORNOptions DefaultAndPolicyOptions(const VORNKelPolicy& policy) {
  VORNOptions options;
  VORNQ9RequiredOptions::GetDefaultUserOptions(options);
  policy.TransferAllOptionsTo(options);
  return options;
}

bool IsBRepOnlySwitchOn() { return VORNEnvironment::IsSwitchedOn("VORNRepresentationBRepOnly"); }

}  // namespace vornkel
