#include <atomic>

#include <VORNBase/Q9System.h>

namespace {

std::atomic<VORNSystemType> active_type = VORNSystemType::None;
std::atomic<bool> is_sub_process = false;

}  // namespace

void VORNQ9System::Activate(VORNSystemType type) { active_type = type; }
void VORNQ9System::DeActivate() { active_type = VORNSystemType::None; }
bool VORNQ9System::IsActivated() { return active_type != VORNSystemType::None; }
VORNSystemType VORNQ9System::GetSystemType() { return active_type; }

const char* VORNQ9System::GetSystemName(VORNSystemType type) {
  switch (type) {
    case VORNSystemType::Ordo:
      return "Ordo";
    case VORNSystemType::QMX:
      return "QMX";
    case VORNSystemType::Parasolid:
      return "Parasolid";
    default:
      return "";
  }
}

void VORNQ9System::SetMPSubProcess() { is_sub_process = true; }
bool VORNQ9System::IsMPSubProcess() { return is_sub_process; }
