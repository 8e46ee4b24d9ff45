/*
 * Reads the assembly-level visualization of a product structure's source document into an import
 * result. The public entry points differ in policy and saved mode and go through DoImport;
 * ImportBase settles the trivial cases, then runs one AssemblyImport. That object sets its
 * converter as the document's translation context, asks for a visualization exporter, and puts
 * either the saved scene or the references into the result. The caller gets a result only on
 * success.
 */
#include <memory>

#include <VORNBase/Logger.h>
#include <VORNBase/Messages.h>
#include <VORNBase/ScopeExit.h>
#include <VORNKel/InputPSReference.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/Log.h>
#include <VORNKel/VisualizationProductStructureImporter.h>
#include <VORNKel/VizPSData.h>
#include <VORNKel/VizRepEvents.h>
#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/Events.h>

#include "core/LogText.h"
#include "core/PolicyQueries.h"

namespace {

using Importer = VORNKelVisualizationProductStructureImporterImpl;

VORNString FileNameOf(const VORNDocument& document) {
  VORNFileHandle file;
  return document.GetFileHandle(file).IsSuccess() ? file->GetFileName() : VORNString();
}

/// One import from the document of a product structure.
class AssemblyImport {
 public:
  AssemblyImport(const VORNKelPolicy& policy, const VORNKelInputProductStructure& structure,
                 bool saved_mode, VORNKelVizPSImportResultImpl& result)
      : policy_(policy), structure_(structure), saved_mode_(saved_mode), result_(result) {
    converter_->AddUserOptions(options_);
    converter_->SetRepresentation(VORNRepType::Visualization);
    converter_->ProcessUserOptions();
  }

  // No step returns early: failures gather in `outcome`, so the start events fired here get their
  // end events even when loading fails.
  VORNResult Run(VORNDocument& source) {
    converter_->SetLogger(std::unique_ptr<VORNLogger>(
        VORNKelLog::CreateLogger(policy_, VORNKelLogKind::Assembly, log_path_)));
    // Taken before OpenExporter puts the converter in its place. Being declared ahead of
    // `restore`, it is still alive when the scope exit hands it back, also after an exception.
    const VORNConverterHandle own_context = source.GetTranslationContext();
    const vorn::ScopeExit restore([&] {
      converter_->FinalizeLogger();
      if (own_context) source.SetTranslationContext(own_context.get());
    });

    VORNStartTranslationTaskEvent::Fire(VORNStringAsciiCharUtil(source.GetTypeName()),
                                        "ASSEMBLY GRAPHICAL", /*appended=*/false);
    converter_->SetInputDocument(&source);
    source.SetInternalOption("EnableBrambletDefaultBehaviour", true);
    VORNResult outcome = source.ProcessUserOptions();
    vornkel::PrintSeparator();
    vornkel::DumpTranslationOptions(options_);
    vornkel::PrintSeparator();

    VORCEventBus::Fire(VORNKelStartInputPSVizRepEvent());
    VORNRepTypes offered;
    outcome &= source.GetSupportedExportRepTypes(offered);
    VORNVisualizationAsmExporter* exporter = nullptr;
    if (offered.Contains(VORNRepType::Visualization)) {
      outcome &= OpenExporter(source, exporter);
    } else {
      // A document that offers no visualization is no error: this discards even a failure from the
      // options or the type query, and the import succeeds with a result that holds no data.
      outcome = VORNResult::Success;
    }
    // A null exporter means either that none was offered, with success, or that OpenExporter
    // failed. The warning fires in both cases, and `outcome` tells them apart.
    if (exporter) {
      outcome &= Read(*exporter);
    } else {
      WarnThatThereIsNone(source, outcome);
    }

    // Fired after Read, because its description counts the references in the result. A failure of
    // PostProcess comes later and shows only in the translation event below.
    VORCEventBus::Fire(VORNKelEndInputPSVizRepEvent(outcome, result_));
    outcome &= source.PostProcess();
    VORNEndTranslationTaskEvent::Fire(outcome, /*appended=*/false);
    return outcome;
  }

 private:
  VORNResult OpenExporter(VORNDocument& source, VORNVisualizationAsmExporter*& exporter) {
    VORNResult outcome = source.Load();
    if (outcome.IsFailure()) return outcome;
    outcome &= source.SetTranslationContext(converter_.get());
    outcome &= source.PreProcess();
    VORNExportRepresentation* representation = nullptr;
    outcome &= source.GetExportRep(VORNRepType::Visualization, representation);
    exporter = dynamic_cast<VORNVisualizationAsmExporter*>(representation);
    return exporter ? outcome : VORNResult::Failure;
  }

  VORNResult Read(VORNVisualizationAsmExporter& exporter) {
    VORNResult outcome = exporter.ProcessUserOptions();
    outcome &= exporter.PreProcess();
    // The saved scene is read whatever the two steps above gave, the references only after both
    // succeeded. Neither reader reports back, so missing data leaves the result empty without
    // failing the import.
    if (saved_mode_) {
      ReadSavedScene(exporter);
    } else if (outcome.IsSuccess()) {
      ReadReferences(exporter);
    }
    result_.GetLogFilePath()->SetManagedString(log_path_);
    exporter.PostProcess();
    return outcome;
  }

  void ReadSavedScene(VORNVisualizationAsmExporter& exporter) {
    VORNVisualizationSceneGraphNode* root = nullptr;
    if (exporter.GetSavedSceneRoot(root).IsFailure() || !root) return;
    const auto data = VORNMakeHolder<VORNKelVizDataImpl>();
    data->SetSceneRoot(new VORNKelVizNodeImpl(root));
    if (VORNUnit unit{}; exporter.GetVisualizationUnit(unit).IsSuccess()) data->SetUnits(unit);
    result_.SetSavedVisualizationData(data.get());
  }

  void ReadReferences(VORNVisualizationAsmExporter& exporter) {
    VORNVisualizationAsmReferenceArrayHandle references;
    if (exporter.GetReferences(references).IsFailure() || !references) return;
    const auto data = VORNMakeHolder<VORNKelVizPSDataImpl>();
    data->SetPSReferences(new VORNKelVizPSReferenceIterImpl(references));
    // Must follow SetPSReferences: the linking walks the references that the data holds, and
    // returns at once when there are none.
    data->ResolvePSLinkages(structure_);
    result_.SetVisualizationPSData(data.get());
  }

  static void WarnThatThereIsNone(const VORNDocument& source, const VORNResult& outcome) {
    VORNStartReadFileTaskEvent::Fire(FileNameOf(source));
    if (VORNFileHeader* header = nullptr; source.GetFileHeader(header).IsSuccess()) {
      VORNEndReadFileTaskEvent::Fire(outcome, *header);
    }
    VORNWarningEvent::Fire("Source file does not support assembly-level graphical data.");
    vornkel::PrintSeparator();
  }

  const VORNKelPolicy& policy_;
  const VORNKelInputProductStructure& structure_;
  const bool saved_mode_;
  VORNKelVizPSImportResultImpl& result_;
  // Must stay declared after `policy_`: members are initialized in declaration order, and this one
  // reads it.
  const VORNOptions options_ = vornkel::DefaultAndPolicyOptions(policy_);
  // Made by a function: g++ does not free the memory of a new-expression in a member's initializer
  // when the object's constructor throws.
  const VORNConverterHandle converter_ = VORNMakeHolder<VORNConverter>();
  VORNString log_path_;
};

// The count is checked before index 0 is read, so a structure without unique references is not a
// lone part.
bool IsLonePart(const VORNKelInputProductStructure& structure) {
  return structure.GetRootInstancesCount() == 1 && structure.GetUniqueReferencesCount() > 0 &&
         structure.GetUniqueReference(0).IsFakeAssembly();
}

}  // namespace

VORNKelVizPSImportResultImpl* Importer::Import(VORNKelInputProductStructure& structure) {
  return DoImport(VORNKelPolicy(), structure);
}

VORNKelVizPSImportResultImpl* Importer::ImportWithPolicy(const VORNKelPolicy& policy,
                                                         VORNKelInputProductStructure& structure) {
  return DoImport(policy, structure);
}

VORNKelVizPSImportResultImpl* Importer::ImportSavedVisualization(
    const VORNKelPolicy& policy, VORNKelInputProductStructure& structure) {
  // ImportBase reads the mode from this member, so it has to hold until DoImport returns. The
  // scope exit resets it even after an exception; otherwise the next ordinary import would read a
  // saved scene.
  saved_mode_ = true;
  const vorn::ScopeExit leave_mode([this] { saved_mode_ = false; });
  return DoImport(policy, structure);
}

VORNResult Importer::ImportBase(const VORNKelPolicy& policy,
                                VORNKelInputProductStructure& structure,
                                VORNKelVizPSImportResultImpl*& result) {
  result = nullptr;
  if (structure.GetRootInstancesCount() < 1) return VORNResult::Failure;
  auto made = std::make_unique<VORNKelVizPSImportResultImpl>();
  // A lone part gets an empty result, without its document being opened or an event fired. Saved
  // mode skips this shortcut.
  if (!saved_mode_ && IsLonePart(structure)) {
    result = made.release();
    return VORNResult::Success;
  }

  // Fired before the document is looked up, so a structure without one also gives a matching pair
  // of events, the second with Failure.
  VORNStartTranslationTaskEvent::Fire("", "", /*appended=*/false);
  VORNDocument* source = structure.GetInputDocument();
  VORNResult outcome = source ? AssemblyImport(policy, structure, saved_mode_, *made).Run(*source)
                              : VORNResult::Failure;
  VORNEndTranslationTaskEvent::Fire(outcome, /*appended=*/false);

  if (outcome.IsFailure()) {
    ReportImportError(outcome, source ? FileNameOf(*source) : "",
                      source ? source->GetTypeName() : "");
  } else {
    result = made.release();
  }
  return outcome;
}
