#include "backend/modeler/ChildImporters.h"

#include <VORNBase/Logger.h>
#include <VORNKel/MappingDataImpl.h>
#include <VORNKel/PartConvertChildProcessJob.h>
#include <VORNKel/PartDocument.h>
#include <VORNKelModeler/PartImporter.h>
#include <VORNKelModeler/VisualizationImporter.h>

#include "backend/modeler/ModelFile.h"

namespace vornkel::modeler {
namespace {

/// A child has no host to report to. The parent meets the same fault when it converts the part
/// itself, and then the host hears of it in full.
[[noreturn]] void LeaveToParent(const VORNString& log) {
  if (!log.empty()) VORNKelLog::RemoveLog(log);
  throw VORNException("The part could not be converted in a child process.", "", "",
                      VORNKelPartConvertChildProcessJob::kConvertInParentError);
}

class ChildPartImporter final : public VORNKelMPPartImporterAbstraction, private PartImporter {
 public:
  ChildPartImporter() { importer_ = this; }

  VORNKelPartImportResult* Import(const VORNKelPolicy& policy, VORNKelPartDocument& document,
                                  const VORNString& output_file,
                                  VORNString& output_brep_file_name) override {
    const auto result = ImportWithPolicy(policy, document);
    if (HasFailed()) LeaveToParent(GetLogFilePath());
    // A result without a file says that the source holds no part.
    if (!result) return new VORNKelPartImportResult;

    const Model* model = Model::From(result->GetMappingDataImpl()->GetImportedBrepContainer());
    if (!WriteModel(*model, VORNFilePath(output_file))) LeaveToParent(GetLogFilePath());
    output_brep_file_name = output_file;
    return new VORNKelPartImportResult(*result);
  }
};

class ChildSceneImporter final : public VORNKelMPPartVizImporterAbstraction {
 public:
  ChildSceneImporter() { importer_ = &scenes_; }

  VORNKelVizImportResultImpl* Import(const VORNKelPolicy& policy,
                                     VORNKelPartDocument& document) override {
    VORNKelVizImportResultImpl* result = scenes_.ImportWithPolicy(policy, document);
    if (!result && scenes_.HasFailed()) LeaveToParent(VORNLogger::GetLastKnownLogFilePath());
    return result;
  }

 private:
  VisualizationImporter scenes_;
};

}  // namespace

VORNKelMPPartVizImporterAbstraction* NewChildSceneImporter() { return new ChildSceneImporter; }

VORNKelMPPartImporterAbstraction* NewChildPartImporter() { return new ChildPartImporter; }

}  // namespace vornkel::modeler
