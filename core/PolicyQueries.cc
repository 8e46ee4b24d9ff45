#include "core/PolicyQueries.h"

#include <VORNBase/Environment.h>
#include <VORNBase/Q9System.h>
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

VORNRepTypes AssemblyRepresentations(const VORNKelPolicy& policy) {
  return VORNRepTypes(WantsPMIAndManufacturing(policy) ? "Assembly+PMI+Manufacturing" : "Assembly");
}

VORNRepTypes PartRepresentations(const VORNKelPolicy& policy, const VORNString& others) {
  VORNString text = "BRep";
  if (WantsPMIAndManufacturing(policy)) text += "+PMI+Manufacturing";
  text += others;
  if (VORNQ9System::IsActivated() && VORNQ9System::GetSystemType() != VORNSystemType::QMX) {
    text += "+ProceduralBody";
  }
  return VORNRepTypes(text);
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
