#include <cstdio>

#include <VORNBase/Library.h>
#include <VORNBase/Q9System.h>
#include <VORNKel/MultiProcess.h>
#include <VORNKel/System.h>

#include "core/Report.h"

namespace {

VORNKelSystem* the_system = nullptr;
VORNKelSystemKernelUtils* the_kernel_utils = nullptr;

}  // namespace

namespace vornkel {

class BuiltInSystem final : public VORNKelSystem, private VORNKelMultiProcess {
 public:
  BuiltInSystem() : VORNKelSystem(Unregistered()) {}

  VORNKelMultiProcess* GetMultiProcess() override { return this; }
  VORNKelProductStructureImporter* CreateProductStructureImporter() override { return nullptr; }
  VORNKelAsmPSReference* CreateAsmPSReference() override { return nullptr; }
  VORNKelConverterMngr* CreateConverterManager(VORNAssemblyExporter*) override { return nullptr; }

  void ReportResult(VORNResult result) override {
    std::fprintf(stderr, "VORNKel: result 0x%x: %s\n", result.GetCode(),
                 result.GetMessage().c_str());
  }

 private:
  unsigned DoGetNumberOfPhysicalProcessors() override { return 1; }
  void DoSetNumberOfProcessorsToUse(unsigned) override {}
  unsigned DoGetNumberOfProcessorsToUse() override { return 1; }
  bool DoIsMultiProcessAllowed() override { return false; }
};

void Report(const VORNResult& result) { VORNKelSystem::GetTheSystem().ReportResult(result); }

void ReportNoImplementation() { Report(VORNResult::NoImplementation); }

}  // namespace vornkel

VORNKelSystem::VORNKelSystem() { the_system = this; }

VORNKelSystem::~VORNKelSystem() {
  if (the_system == this) the_system = nullptr;
  VORNQ9System::DeActivate();
}

VORNKelSystem& VORNKelSystem::GetTheSystem() {
  if (the_system) return *the_system;
  // Never destroyed, so that a host's static destructors can still report.
  static auto* const built_in = new vornkel::BuiltInSystem;
  return *built_in;
}

VORNKelSystemKernelUtils::VORNKelSystemKernelUtils() { the_kernel_utils = this; }

VORNKelSystemKernelUtils::~VORNKelSystemKernelUtils() {
  if (the_kernel_utils == this) the_kernel_utils = nullptr;
}

VORNKelSystemKernelUtils* VORNKelSystemKernelUtils::GetTheSystemKernelUtils() {
  return the_kernel_utils;
}

void VORNKelSystemKernelUtils::InitializeQMXKernelUtils() {
  VORNLibrary library("VORNQMXInitialize", "QMXVeltraxSystemInitializeQMX", "");
  library.SetUnloadable(false);
  library.LoadAndInitialize(true);
}
