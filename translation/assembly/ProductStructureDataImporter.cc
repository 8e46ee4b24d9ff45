/*
 * Imports assembly-level PMI for a structure that has already been read. A structure that is no
 * assembly gets an empty result, and one restored from a saved result gets that result back after
 * solving it against the structure. Otherwise the policy's options and a logger are put on the
 * assembly's context, the import runs between start and end events, and the log path is stored in
 * the result. A determined failure is thrown as an exception once the end events have been fired.
 */
#include <memory>

#include <VORNBase/Exception.h>
#include <VORNBase/Logger.h>
#include <VORNBase/Messages.h>
#include <VORNBase/ScopeExit.h>
#include <VORNKel/AsmPMIImporter.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/InputProductStructureEvents.h>
#include <VORNKel/Log.h>
#include <VORNKel/Policy.h>
#include <VORNKel/ProductStructureDataImporter.h>
#include <VORNKel/RestoredAsmPMISolver.h>
#include <VORNVeltrax/Events.h>

#include "core/LogText.h"
#include "core/PolicyQueries.h"

namespace {

// Callers may dereference the input document after a true answer. With two roots the answer is
// true at once; with one root the first unique reference is asked, but only after the count shows
// that it exists.
bool IsAssembly(const VORNKelInputProductStructure& structure) {
  const int roots = structure.GetRootInstancesCount();
  if (roots < 1 || !structure.GetInputDocument()) return false;
  // An assembly whose one instance is an empty sub-assembly has no part to ask.
  return roots > 1 || structure.GetUniqueReferencesCount() < 1 ||
         !structure.GetUniqueReference(0).IsFakeAssembly();
}

/// The result that came back with a saved structure; null for any other source.
const VORNKelPSDataImportResult* FindRestoredResult(const VORNDocument& source) {
  constexpr const char* kType = "VORNKelPSDataImportResult";
  void* native = nullptr;
  // The type goes in as a request and is compared on return. The pointer is cast only if the type
  // still matches; if the source changed neither variable, the cast just yields null.
  VORNString type = kType;
  source.GetNativeDocument(native, type);
  return type == kType ? static_cast<const VORNKelPSDataImportResult*>(native) : nullptr;
}

VORNString FileNameOf(const VORNDocument& source) {
  VORNFileHandle file;
  source.GetFileHandle(file);
  return file ? file->GetFileName() : VORNString();
}

// Nothing is read from the file here; the events only tell listeners about it. The end event needs
// a header, so it is fired only if the source has one.
void AnnounceStart(const VORNKelInputProductStructure& structure, const VORNDocument& source,
                   VORNConverter& context) {
  VORNStartTranslationTaskEvent::Fire(VORNStringAsciiCharUtil(source.GetTypeName()),
                                      "ASSEMBLY DATA", /*appended=*/false);
  vornkel::PrintSeparator();
  vornkel::DumpTranslationOptions(context.GetUserOptions());
  vornkel::PrintSeparator();
  VORCEventBus::Fire(VORNKelStartInputProductStructureDataEvent(structure));

  VORNStartReadFileTaskEvent::Fire(FileNameOf(source));
  VORNFileHeader* header = nullptr;
  source.GetFileHeader(header);
  if (header) VORNEndReadFileTaskEvent::Fire(VORNResult::Success, *header);
}

VORNResult ImportPMI(VORNKelInputProductStructure& structure, VORNDocument& source,
                     VORNConverter& context, VORNKelPSDataImportResult& import_result) {
  VORNExportRepresentation* exporter = nullptr;
  const VORNResult opened = source.GetExportRep(VORNRepType::PMI, exporter);
  // Without an exporter the status of the request is returned and import_result keeps its empty
  // store.
  if (!exporter) return opened;

  VORNKelAsmDataDocument target(/*for_reading=*/false, /*for_writing=*/true);
  target.SetTranslationContext(&context);
  VORNKelAsmPMIImporter importer(target);
  importer.ResolveComponentEntities(structure);
  const VORNResult result = importer.Import(exporter);
  // Replaces the whole result, including its log path holder, even when the import failed. A log
  // path set before this point would be lost.
  import_result = VORNKelPSDataImportResult(target.GetPMIDataImpl());
  return result;
}

VORNResult ImportRequestedData(const VORNKelPolicy& policy, VORNKelInputProductStructure& structure,
                               VORNDocument& source, VORNConverter& context,
                               VORNKelPSDataImportResult& import_result) {
  // Data the policy does not ask for counts as success, with a warning.
  if (!vornkel::WantsPMIAndManufacturing(policy)) {
    vornkel::WarnPMIAndManufacturingSkipped();
    return VORNResult::Success;
  }

  VORNRepTypes offered;
  source.GetSupportedExportRepTypes(offered);
  const bool has_pmi = offered.Contains(VORNRepType::PMI);
  const VORNResult result =
      has_pmi ? ImportPMI(structure, source, context, import_result) : VORNResult::Success;
  // One warning serves two cases: a source that offers no PMI, which still returns success, and an
  // import that failed, whose status is returned.
  if (!has_pmi || result.IsFailure()) {
    VORNWarningEvent::Fire("Source file does not support assembly-level PMI data.");
    vornkel::PrintSeparator();
  }
  return result;
}

}  // namespace

VORNKelPSDataImportResult VORNKelProductStructureDataImporter::Import(
    VORNKelInputProductStructure& structure) {
  return ImportWithPolicy(VORNKelPolicy(), structure);
}

VORNKelPSDataImportResult VORNKelProductStructureDataImporter::ImportWithPolicy(
    const VORNKelPolicy& policy, VORNKelInputProductStructure& structure) {
  VORNKelPSDataImportResult import_result;
  if (!IsAssembly(structure)) return import_result;

  VORNDocument& source = *structure.GetInputDocument();
  // A restored result needs no translation, so this path sets up no logger and fires none of the
  // events below.
  if (const VORNKelPSDataImportResult* restored = FindRestoredResult(source)) {
    import_result = *restored;
    VORNKelRestoredAsmPMISolver(structure, import_result).Solve();
    return import_result;
  }

  const VORNConverterHandle context = structure.GetAssemblyContext();
  VORNOptions options;
  policy.TransferAllOptionsTo(options);
  // Must come before AnnounceStart, which dumps the context's options.
  context->AddUserOptions(options);

  VORNString log_path;
  // CreateLogger also fills log_path, which is stored in the result after the import.
  context->SetLogger(std::unique_ptr<VORNLogger>(
      VORNKelLog::CreateLogger(policy, VORNKelLogKind::Assembly, log_path)));
  // Closes the log on every way out from here on, including the throw at the end.
  const vorn::ScopeExit close_log([&] { context->FinalizeLogger(); });

  AnnounceStart(structure, source, *context);
  const VORNResult result = ImportRequestedData(policy, structure, source, *context, import_result);
  // Set only now because ImportPMI may have replaced import_result.
  import_result.GetLogFilePath()->SetManagedString(log_path);
  VORCEventBus::Fire(VORNKelEndInputProductStructureDataEvent(result, import_result, structure));
  VORNEndTranslationTaskEvent::Fire(result, /*appended=*/false);

  // Other unsuccessful results do not throw. The caller gets import_result as it stands, and the
  // status is visible only in the end events.
  if (result.IsDeterminedFailure()) {
    throw VORNException(result, FileNameOf(source), source.GetTypeName(), {});
  }
  return import_result;
}
