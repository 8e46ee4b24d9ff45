#include <atomic>

#include <VORNBase/MProcSystemBase.h>

#include "platform/os/System.h"

namespace {

std::atomic<bool> non_windows_allowed = false;
std::atomic<bool> is_slave = false;
std::atomic<bool> multi_process_mode = false;

}  // namespace

void VORNMProcSystemBase::AllowNonWindowsPlatform() { non_windows_allowed = true; }
bool VORNMProcSystemBase::IsNonWindowsPlatformAllowed() { return non_windows_allowed; }

void VORNMProcSystemBase::SetAsSlaveProcess() { is_slave = true; }
bool VORNMProcSystemBase::IsSlaveProcess() { return is_slave; }

void VORNMProcSystemBase::SetMultiProcessMode(bool on) { multi_process_mode = on; }
bool VORNMProcSystemBase::IsMultiProcessMode() { return multi_process_mode; }

int VORNMProcSystemBase::GetProcessID() { return vorn::os::ProcessId(); }
int VORNMProcSystemBase::GetNumberOfProcessors() { return vorn::os::ProcessorCount(); }
