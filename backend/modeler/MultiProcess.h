#pragma once

#include <VORNBase/MProcSystemBase.h>
#include <VORNKel/MultiProcess.h>

namespace vornkel::modeler {

/// The modeler's multi-process settings.
class MultiProcess final : public VORNKelMultiProcess {
 public:
  unsigned DoGetNumberOfPhysicalProcessors() override {
    return VORNMProcSystemBase::GetNumberOfProcessors();
  }
  /// 0, as at the start, stands for all of them.
  void DoSetNumberOfProcessorsToUse(unsigned count) override { processors_to_use_ = count; }
  unsigned DoGetNumberOfProcessorsToUse() override {
    return processors_to_use_ ? processors_to_use_ : DoGetNumberOfPhysicalProcessors();
  }
  /// A child process does not spread its own work further.
  bool DoIsMultiProcessAllowed() override { return !VORNMProcSystemBase::IsSlaveProcess(); }

 private:
  unsigned processors_to_use_ = 0;
};

}  // namespace vornkel::modeler
