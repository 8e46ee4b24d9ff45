/*
 * Reads a source document into a product structure, and answers the log's path and the files that
 * cannot be found. ImportBase makes a converter from the policy, opens a log on it and hands both
 * to ReadSource. That opens the source as an assembly or, failing that type, as a lone part behind
 * a fake exporter, so the structure is given an exporter in either case. The converter is shared
 * by the document, the structure and the log, so it comes first. One result gathers the outcome,
 * and at the end decides between the filled import result and an empty one.
 */
#include <memory>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNBase/Logger.h>
#include <VORNBase/Q9System.h>
#include <VORNBase/ScopeExit.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/InputProductStructureEvents.h>
#include <VORNKel/InputProductStructureImpl.h>
#include <VORNKel/Log.h>
#include <VORNKel/PartFakeAssemblyExporter.h>
#include <VORNKel/Policy.h>
#include <VORNKel/ProductStructureImporter.h>
#include <VORNVeltrax/DocumentImpl.h>
#include <VORNVeltrax/EntityPIDMapping.h>
#include <VORNVeltrax/Events.h>
#include <VORNVeltrax/RequiredOptions.h>

#include "core/LogText.h"
#include "core/PolicyQueries.h"
#include "core/Report.h"

namespace {

using ExporterHandle = VORNReferenceHandle<VORNAssemblyExporter>;

VORNConverterHandle CreateConverter(const VORNKelPolicy& policy) {
  auto converter = VORNMakeHolder<VORNConverter>();
  // ProcessUserOptions takes no argument: it works on what the converter already holds, so the
  // options must be added before it.
  converter->AddUserOptions(vornkel::DefaultAndPolicyOptions(policy));
  converter->ProcessUserOptions();
  converter->SetRepresentations(vornkel::AssemblyRepresentations(policy));
  return converter;
}

// Only Ordo lets the policy choose its unit.
void ApplyModelerUnits(const VORNKelPolicy& policy, VORNKelInputProductStructureImpl& structure) {
  const bool is_ordo = VORNQ9System::GetSystemType() == VORNSystemType::Ordo;
  VORNUnit unit = VORNUnit::Unknown;
  policy.GetModelerUnits(is_ordo ? "Ordo" : "", unit);
  // A policy that names no unit leaves `unit` at Unknown, and the structure then keeps the unit it
  // had.
  if (unit != VORNUnit::Unknown) structure.SetModelerUnits(unit);
}

// Answers the log's path; empty when there is no log.
VORNString OpenLog(const VORNKelPolicy& policy, VORNConverter& converter) {
  VORNString path;
  // CreateLogger also fills `path`, so it must run before the path is passed on below. The
  // converter owns the logger from here.
  converter.SetLogger(std::unique_ptr<VORNLogger>(
      VORNKelLog::CreateLogger(policy, VORNKelLogKind::Assembly, path)));
  VORNLogger::SetLastKnownLogFilePath(path);
  return path;
}

VORNResult PrepareSource(VORNDocument& source, VORNConverter& converter) {
  source.SetTranslationContext(&converter);
  converter.SetInputDocument(&source);
  // Both options are set before ProcessUserOptions below, so that they are in place when the
  // document works through its options.
  source.SetInternalOption("EnableBrambletDefaultBehaviour", VORNValue(true));
  source.SetInternalOption("AddTopNodeForFreeParts", VORNValue(true));
  const VORNResult result = source.ProcessUserOptions();

  vornkel::DumpTranslationOptions(converter.GetUserOptions());
  // Leaving out PMI only causes a warning; it does not change the result, which is that of the
  // document's options alone.
  if (!converter.GetRepresentations().Contains(VORNRepType::PMI)) {
    vornkel::WarnPMIAndManufacturingSkipped();
  }
  return result;
}

VORNResult PreProcess(VORNDocument& source) {
  // A failure that CountsAsDone accepts becomes Success, because OpenAssembly would otherwise stop
  // at its test for failure. Other results pass through unchanged.
  const VORNResult result = source.PreProcess();
  return vornkel::CountsAsDone(result) && result.IsFailure() ? VORNResult::Success : result;
}

// `result` is that of the steps so far.
VORNResult OpenAssembly(VORNResult result, VORNDocument& source, VORNConverter& converter,
                        ExporterHandle& exporter) {
  result &= source.Load();
  // From here each step runs only while all before it have succeeded, so the first failure decides
  // the result and no exporter is asked for.
  if (result.IsSuccess()) result &= source.SetTranslationContext(&converter);
  if (result.IsSuccess()) result &= PreProcess(source);
  if (result.IsFailure()) return result;

  VORNExportRepresentation* representation = nullptr;
  result &= source.GetExportRep(VORNRepType::Assembly, representation);
  // The cast gives null both when the document made no representation and when it made one of
  // another class. Either is a failure, even if GetExportRep reported success.
  exporter = dynamic_cast<VORNAssemblyExporter*>(representation);
  if (!exporter) return VORNResult::Failure;

  if (result.IsSuccess()) result &= VORNQ9RequiredOptions::SetAssemblyExporterOptions(&*exporter);
  if (result.IsSuccess()) result &= exporter->ProcessUserOptions();
  if (result.IsSuccess()) result &= exporter->PreProcess();
  return result;
}

// The part is not loaded until it is imported.
VORNResult OpenLonePart(VORNDocument& source, ExporterHandle& exporter) {
  // The fake exporter wraps the document, so that ReadSource can treat a single part just as it
  // treats an assembly.
  exporter = VORNMakeHolder<VORNKelPartFakeAssemblyExporter>(source);
  exporter->ProcessUserOptions();
  return exporter->PreProcess();
}

// The unique IDs follow a depth-first walk, so this meets each reference once and in that order.
VORNHashList<VORNString> GetMissingFiles(const VORNKelInputProductStructureImpl& structure) {
  VORNHashList<VORNString> missing;
  // IDs start at 1, so the upper bound is included: with a count of 3 this asks for 1, 2 and 3.
  // The reference is dereferenced unchecked, which relies on every ID in that range having one.
  for (unsigned id = 1; id <= structure.GetUniqueIDCount(); ++id) {
    const VORNKelInputPSReferenceImpl& reference = *structure.GetReferenceFromId(id);
    if (reference.IsGenerated()) continue;
    bool is_file = true;
    const VORNString name = reference.GetStorageName(is_file);
    // A storage name that is not a file, or is empty, is not reported, since there is nothing on
    // disk to look for.
    if (is_file && !name.empty() && !VORNFilePath(name).DoesFileExist()) missing.Add(name);
  }
  return missing;
}

}  // namespace

VORNKelProductStructureImporter::~VORNKelProductStructureImporter() {
  // The call names no object, so what it releases is not a member of this importer. Destroying one
  // importer can therefore matter to other users of the mapping.
  VORNEntityPIDMapping::Release();
}

VORNKelPSImportResult VORNKelProductStructureImporter::Import(
    VORNKelDocument& document, VORNKelInputProductStructure& structure) {
  return ImportA(VORNKelPolicy(), document, structure);
}

VORNKelPSImportResult VORNKelProductStructureImporter::ImportWithPolicy(
    const VORNKelPolicy& policy, VORNKelDocument& document,
    VORNKelInputProductStructure& structure) {
  return ImportA(policy, document, structure);
}

VORNKelPSImportResult VORNKelProductStructureImporter::ImportBase(
    const VORNKelPolicy& policy, VORNKelDocument& document,
    VORNKelInputProductStructure& structure) {
  const VORNConverterHandle converter = CreateConverter(policy);
  ApplyModelerUnits(policy, *structure.GetImpl());

  VORNKelPSImportResult import_result;
  // Starts as a failure, so a document without an implementation is reported as one, with an empty
  // path and type.
  VORNResult result = VORNResult::Failure;
  VORNFilePath source_path;
  VORNString source_type;
  {
    import_result.GetLogFilePath()->SetManagedString(OpenLog(policy, *converter));
    // The source document keeps the converter, whose log must not go on listening.
    const vorn::ScopeExit close_log([&] { converter->FinalizeLogger(); });

    if (VORIDocumentImpl* source = GetDocumentImpl(document)) {
      // The type and path are kept outside this block because the failure report further down
      // needs them too.
      source->GetType(source_type);
      source->GetFilePath(source_path);
      VORNStartTranslationTaskEvent::Fire(VORNStringAsciiCharUtil(source_type),
                                          vornkel::KernelName(), /*appended=*/false, source_path);
      VORCEventBus::Fire(VORNKelStartInputProductStructureEvent(structure));
      result = ReadSource(*source, *converter, structure, import_result);
    }
    // The end events fire while the log is still open: `close_log` runs at the closing brace
    // below, before any failure is reported.
    VORCEventBus::Fire(VORNKelEndInputProductStructureEvent(result, import_result, structure));
    VORNEndTranslationTaskEvent::Fire(result, /*appended=*/false);
  }

  if (result.IsSuccess()) return import_result;
  ReportImportFailure(result, source_path.GetPath(), source_type);
  // A failed import gives up the log path and missing files gathered so far; the caller gets a
  // default result.
  return {};
}

VORNResult VORNKelProductStructureImporter::ReadSource(VORIDocumentImpl& source,
                                                       VORNConverter& converter,
                                                       VORNKelInputProductStructure& structure,
                                                       VORNKelPSImportResult& import_result) {
  VORNDocument* document = nullptr;
  VORNResult result = source.GetSourceDocument(&converter, document);
  if (result.IsFailure()) return result;
  // Success without a document still counts as a failure, because everything below dereferences
  // it.
  if (!document) return VORNResult::Failure;

  result &= PrepareSource(*document, converter);
  VORNRepTypes supported;
  result &= document->GetSupportedExportRepTypes(supported);
  ExporterHandle exporter;
  result = supported.Contains(VORNRepType::Assembly)
               ? OpenAssembly(result, *document, converter, exporter)
               : OpenLonePart(*document, exporter);
  if (result.IsFailure()) return result;

  // The structure gets its exporter, converter and log path before GetMissingFiles walks its
  // references. Missing files are only listed; they do not fail the import.
  structure.SetAssemblyRep(exporter.get());
  VORNKelInputProductStructureImpl& impl = *structure.GetImpl();
  impl.SetAssemblyContext(&converter);
  impl.SetLogFilePath(import_result.GetLogFilePath()->GetManagedString());
  import_result.GetMissingFileIterator()->SetMissingFileHashList(GetMissingFiles(impl));
  return exporter->PostProcess();
}
