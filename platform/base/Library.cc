#include <utility>

#include <VORNBase/Library.h>

#include "platform/os/System.h"

namespace {

bool IsBaseName(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\:") == std::string::npos;
}

}  // namespace

VORNLibrary::VORNLibrary(VORNString base_name, VORNString init_function,
                         VORNString shutdown_function)
    : base_name_(std::move(base_name)),
      init_function_(std::move(init_function)),
      shutdown_function_(std::move(shutdown_function)) {}

VORNLibrary::~VORNLibrary() {
  if (!initialized_ || !unloadable_) return;
  if (const AnyFunction shut_down = FindFunction(shutdown_function_)) shut_down();
}

VORNResult VORNLibrary::LoadAndInitialize(bool initialize) {
  if (!handle_ && IsBaseName(base_name_.str())) {
    handle_ = vorn::os::OpenToolkitLibrary(base_name_.str());
  }
  if (!handle_) return VORNResult::Failure;
  if (!initialize || initialized_) return VORNResult::Success;

  if (!init_function_.empty()) {
    const AnyFunction init = FindFunction(init_function_);
    if (!init) return VORNResult::Failure;
    init();
  }
  initialized_ = true;
  return VORNResult::Success;
}

VORNLibrary::AnyFunction VORNLibrary::FindFunction(const VORNString& name) const {
  if (!handle_ || name.empty()) return nullptr;
  return vorn::os::FindFunction(handle_, name.str());
}
