#include <VORNKel/MultiProcess.h>
#include <VORNKel/System.h>

namespace {

VORNKelMultiProcess& Settings() { return *VORNKelSystem::GetTheSystem().GetMultiProcess(); }

}  // namespace

unsigned VORNKelMultiProcess::GetNumberOfPhysicalProcessors() {
  return Settings().DoGetNumberOfPhysicalProcessors();
}

void VORNKelMultiProcess::SetNumberOfProcessorsToUse(unsigned count) {
  Settings().DoSetNumberOfProcessorsToUse(count);
}

unsigned VORNKelMultiProcess::GetNumberOfProcessorsToUse() {
  return Settings().DoGetNumberOfProcessorsToUse();
}

bool VORNKelMultiProcess::IsMultiProcessAllowed() { return Settings().DoIsMultiProcessAllowed(); }

VORNKelMultiProcess* VORNKelMultiProcess::GetQMXMPFromSystemKernelUtils() {
  VORNKelSystemKernelUtils::InitializeQMXKernelUtils();
  auto* utils = VORNKelSystemKernelUtils::GetTheSystemKernelUtils();
  return utils ? utils->GetQMXMultiProcess() : nullptr;
}
