/*
 * Sets up the modeler for a program: constructing the system object activates the chosen kernel,
 * and its factory methods then give out the modeler's own importers, references and converter
 * managers. Construct it before any new model is made, because a model takes its kernel and unit
 * from the active one. Results reported to it go to the handler given at construction.
 */
#include <utility>

#include <VORNBase/Messages.h>
#include <VORNKel/ProductStructureImporter.h>
#include <VORNKelModeler/System.h>

#include "backend/modeler/ConverterManager.h"
#include "backend/modeler/Failures.h"
#include "backend/modeler/MultiProcess.h"
#include "backend/modeler/PartSource.h"

namespace vornkel::modeler {
namespace {

class ProductStructureImporter final : public VORNKelProductStructureImporter {
  VORNKelPSImportResult ImportA(const VORNKelPolicy& policy, VORNKelDocument& document,
                                VORNKelInputProductStructure& structure) override {
    return ImportBase(policy, document, structure);
  }

  void ReportImportFailure(const VORNResult& result, const VORNString& source_path,
                           const VORNString&) override {
    ReportFailure(result, source_path);
  }
};

}  // namespace

System::System(VORNSystemType kernel, FailureHandler on_failure)
    : on_failure_(std::move(on_failure)), multi_process_(std::make_unique<MultiProcess>()) {
  VORNQ9System::Activate(kernel);
}

System::~System() = default;

// The system keeps ownership, so the pointer is valid only as long as the system object.
VORNKelMultiProcess* System::GetMultiProcess() { return multi_process_.get(); }

VORNKelProductStructureImporter* System::CreateProductStructureImporter() {
  return new ProductStructureImporter;
}

VORNKelAsmPSReference* System::CreateAsmPSReference() { return NewAsmPSReference(); }

VORNKelConverterMngr* System::CreateConverterManager(VORNAssemblyExporter* source_assembly) {
  // Without a source assembly there is nothing to convert from, so the caller must expect null.
  return source_assembly ? new ConverterManager(*source_assembly) : nullptr;
}

void System::ReportResult(VORNResult result) {
  if (on_failure_) {
    on_failure_(result);
  } else {
    // Printed only when there is no handler. The message is passed as an argument, so a percent
    // sign in it is not read as a format.
    VORNError::Printf("%s", result.GetMessage().c_str());
  }
}

}  // namespace vornkel::modeler
