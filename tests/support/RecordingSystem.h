#pragma once

#include <vector>

#include <VORNKel/MultiProcess.h>
#include <VORNKel/System.h>

namespace vornkel::test {

/// A system object that is registered while it lives, and keeps what is reported to it. Its
/// factories give null; override those that a test needs.
class RecordingSystem : public VORNKelSystem {
 public:
  struct Settings final : VORNKelMultiProcess {
    unsigned DoGetNumberOfPhysicalProcessors() override { return physical_processors; }
    void DoSetNumberOfProcessorsToUse(unsigned count) override { processors_to_use = count; }
    unsigned DoGetNumberOfProcessorsToUse() override { return processors_to_use; }
    bool DoIsMultiProcessAllowed() override { return allowed; }

    unsigned physical_processors = 1;
    unsigned processors_to_use = 1;
    bool allowed = false;
  };

  VORNKelMultiProcess* GetMultiProcess() override { return &multi_process; }
  VORNKelProductStructureImporter* CreateProductStructureImporter() override { return nullptr; }
  VORNKelAsmPSReference* CreateAsmPSReference() override { return nullptr; }
  VORNKelConverterMngr* CreateConverterManager(VORNAssemblyExporter*) override { return nullptr; }
  void ReportResult(VORNResult result) override { reports.push_back(result); }

  Settings multi_process;
  std::vector<VORNResult> reports;
};

}  // namespace vornkel::test
