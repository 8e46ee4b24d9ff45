#pragma once

#include <functional>
#include <memory>

#include <VORNBase/Q9System.h>
#include <VORNBase/Result.h>
#include <VORNKel/System.h>
#include <VORNKelModeler/Export.h>

namespace vornkel::modeler {

class MultiProcess;

/// The modeler's system object. A host makes one before it translates, and keeps it for as long as
/// it uses anything that was translated:
///
///     vornkel::modeler::System system(VORNSystemType::QMX, [](const VORNResult& failure) {...});
///
/// The three kernels differ in their unit (metres for Parasolid, else millimetres) and in the form
/// of their persistent IDs.
class VORNKELMODELER_API System final : public VORNKelSystem {
 public:
  /// Hears of every failed import and of every misuse of a handle; the message of a failed import
  /// names the file. The library goes on when the handler returns.
  using FailureHandler = std::function<void(const VORNResult& failure)>;

  /// Activates `kernel`. Without a handler, failures are printed as errors.
  explicit System(VORNSystemType kernel = VORNSystemType::QMX, FailureHandler on_failure = {});
  ~System() override;

  VORNKelMultiProcess* GetMultiProcess() override;
  VORNKelProductStructureImporter* CreateProductStructureImporter() override;
  VORNKelAsmPSReference* CreateAsmPSReference() override;
  VORNKelConverterMngr* CreateConverterManager(VORNAssemblyExporter* source_assembly) override;
  void ReportResult(VORNResult result) override;

 private:
  FailureHandler on_failure_;
  std::unique_ptr<MultiProcess> multi_process_;
};

}  // namespace vornkel::modeler
