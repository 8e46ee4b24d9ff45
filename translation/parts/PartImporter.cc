#include <algorithm>
#include <memory>

#include <VORNBase/Logger.h>
#include <VORNBase/ScopeExit.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/InputProductStructureImpl.h>
#include <VORNKel/Log.h>
#include <VORNKel/PartConvertChildProcessJob.h>
#include <VORNKel/PartDocument.h>
#include <VORNKel/PartImportResult.h>
#include <VORNKel/PartImporter.h>
#include <VORNKel/String.h>
#include <VORNVeltrax/ConverterImpl.h>
#include <VORNVeltrax/DocumentImpl.h>
#include <VORNVeltrax/EntityPIDMapping.h>
#include <VORNVeltrax/Events.h>

#include "core/PolicyQueries.h"
#include "core/Report.h"

namespace {

bool OffersAPart(const VORNDocument& source) {
  constexpr VORNRepType kOfAPart[] = {VORNRepType::BRep, VORNRepType::PMI,
                                      VORNRepType::Manufacturing, VORNRepType::DocumentFeature,
                                      VORNRepType::ProceduralBody};
  VORNRepTypes offered;
  source.GetSupportedExportRepTypes(offered);
  return std::any_of(std::begin(kOfAPart), std::end(kOfAPart),
                     [&](VORNRepType type) { return offered.Contains(type); });
}

VORNString TypeOf(const VORIDocumentImpl& document) {
  VORNString type;
  document.GetType(type);
  return type;
}

void ApplyModelerUnit(const VORNKelPolicy& policy, VORIDocumentImpl& target) {
  VORNUnit unit = VORNUnit::Unknown;
  policy.GetModelerUnits(TypeOf(target), unit);
  if (unit != VORNUnit::Unknown) target.SetUnit(unit);
}

/// The conversion of a component goes on in the converter that its document was made with; that of
/// a lone part gets one of its own.
std::unique_ptr<VORIConverterImpl> PrepareConversion(const VORNKelPolicy& policy,
                                                     const VORNString& source_format,
                                                     VORNConverter* component_converter) {
  VORNOptions options = vornkel::DefaultAndPolicyOptions(policy);
  const VORNRepTypes representations =
      vornkel::PartRepresentations(policy, "+DocumentFeature+Geometry");
  if (component_converter) {
    component_converter->SetRepresentations(representations);
    component_converter->AddUserOptions(options);
    return std::make_unique<VORIConverterImpl>(component_converter);
  }

  const bool brep_only =
      source_format.compareToIgnoreCase("ProE") == 0 && vornkel::IsBRepOnlySwitchOn();
  options.AddOption(VORNConverter::kRepresentationOption,
                    VORNValue(brep_only ? "BRep" : representations.GetStringDescriptor()));
  auto conversion = std::make_unique<VORIConverterImpl>();
  conversion->AddOptions(options);
  return conversion;
}

/// A converter that was handed in leaves it to us to announce the translation.
VORNResult ConvertAndAnnounce(VORIConverterImpl& conversion, VORIDocumentImpl& source,
                              VORIDocumentImpl& target, bool appended) {
  VORNStartTranslationTaskEvent::Fire(VORNStringAsciiCharUtil(TypeOf(source)),
                                      VORNStringAsciiCharUtil(TypeOf(target)), appended);
  VORNResult result;
  try {
    result = conversion.Convert(source, target);
  } catch (...) {
    VORNEndTranslationTaskEvent::Fire(VORNResult::Failure, /*appended=*/false);
    throw;
  }
  VORNEndTranslationTaskEvent::Fire(result, appended);
  return result;
}

/// A job's policy asks for a log of its own; in this process, the caller's mode holds again.
void RestoreLoggingMode(VORNKelPolicy& policy, VORNKelLoggingModeType mode) {
  // Even the mode 0 would count as a logging option, and so switch logging on.
  if (mode == VORNKelLoggingModeType::None) return;
  vornkel::SetGeneralOption(policy, {vornkel::kLoggingModeOption, static_cast<int>(mode)});
}

}  // namespace

VORNKelPartImporter::~VORNKelPartImporter() {
  VORNEntityPIDMapping::ReleasePartEntityPIDMappping();
}

VORNResult VORNKelPartImporter::ImportBase(const VORNKelPolicy& policy,
                                           VORNKelPartDocument& document) {
  brep_document_ = nullptr;
  log_file_path_ = {};
  VORNKelInputPSReferenceImpl* reference = document.GetReferenceImpl();
  if (!reference) return VORNResult::Failure;
  if (auto* job = reference->GetChildJob()) return ImportSpoolerEx(document, *job);

  const VORNKelInputProductStructureImpl* structure = reference->GetInputPSImpl();
  if (!document.ImportSPOnly() && structure && structure->GetConverterManager()) {
    return ImportMP(*reference, *structure->GetConverterManager());
  }
  return ImportSP(policy, document);
}

void VORNKelPartImporter::CacheImportResult(VORNKelPartDocument& document,
                                            VORNKelPartImportResult* result) {
  VORNKelInputPSReferenceImpl* reference = document.GetReferenceImpl();
  if (reference) reference->CacheImportResult(result);
  if (result) result->SetRelatedReference(reference);
}

VORNResult VORNKelPartImporter::ImportSP(const VORNKelPolicy& policy,
                                         VORNKelPartDocument& document) {
  VORNKelInputPSReferenceImpl& reference = *document.GetReferenceImpl();
  if (ReuseLoadedPart(reference)) return VORNResult::Success;
  if (VORNResult loaded = document.LoadDocument(); loaded.IsFailure()) return loaded;

  VORIDocumentImpl* source = GetDocumentImpl(document);
  VORNDocumentHandle source_document;
  if (!source || source->GetDocument(source_document).IsFailure()) {
    ReportImportFailure(VORNResult::Failure, "", "");
    return VORNResult::Failure;
  }
  // What is left may be a scene, for which the definition stays loaded.
  if (!OffersAPart(*source_document)) return VORNResult::NothingToImport;

  const VORNResult result = [&] {
    const vorn::ScopeExit release([&] { document.ReleaseDocument(); });
    return Convert(policy, *source, reference);
  }();
  if (vornkel::MustBeReported(result)) {
    VORNFilePath path;
    source->GetFilePath(path);
    ReportImportFailure(result, path.GetPath(), TypeOf(*source));
  }
  return result;
}

VORNResult VORNKelPartImporter::ImportMP(VORNKelInputPSReferenceImpl& reference,
                                         VORNKelConverterMngr& manager) {
  if (ReuseLoadedPart(reference)) return VORNResult::Success;
  VORNResult result = ImportFromConverterManager(&manager, reference.GetUniqueID());
  if (result.IsCompleteSuccess()) reference.SetLoadedBRepDocument(brep_document_, true);
  ReportFailureOf(reference, result);
  return result;
}

VORNResult VORNKelPartImporter::ImportSpoolerEx(VORNKelPartDocument& document,
                                                VORNKelPartConvertChildProcessJob& job) {
  using ErrorType = VORNKelPartConvertChildProcessJob::ImportErrorType_t;
  const auto record = job.GetMetaData();
  const auto convert_here = [&] {
    RestoreLoggingMode(*record.policy, record.logging_mode);
    return ImportSP(*record.policy, document);
  };
  if (job.MustBeConvertedInParent() && record.policy) return convert_here();
  VORNKelInputPSReferenceImpl& reference = *document.GetReferenceImpl();
  if (job.HasTimedOut()) {
    const VORNResult result = job.GetTimeOutFailure();
    ReportFailureOf(reference, result);
    return result;
  }
  if (!job.HasRun()) return VORNResult::Failure;
  if (ReuseLoadedPart(reference)) return VORNResult::Success;

  if (job.GetImportErrorType() == ErrorType::Exception) {
    job.AppendToAssemblyLog(job.GetKelError().GetLogFilePath());
    throw job.GetKelError();
  }
  if (job.GetImportErrorType() == ErrorType::LogOnly) {
    job.AppendToAssemblyLog(job.GetLogFilePath());
    return VORNResult::NothingToImport;
  }

  VORNResult result = ImportFromChildJob(&job);
  // The child's log joins the assembly's also when its part cannot be used and is converted here.
  if (const VORNKelPartImportResult* part = job.GetPartImportResult()) {
    job.AppendToAssemblyLog(part->GetLogFilePath()->GetManagedString());
  }
  if (result == VORNResult::NotAvailable && record.policy) return convert_here();
  if (result.IsSuccess()) reference.SetLoadedBRepDocument(brep_document_, true);
  ReportFailureOf(reference, result);
  return result;
}

bool VORNKelPartImporter::ReuseLoadedPart(const VORNKelInputPSReferenceImpl& reference) {
  bool mechanical = false;
  brep_document_ = reference.GetLoadedBRepDocument(mechanical);
  return brep_document_.IsValid();
}

VORNResult VORNKelPartImporter::Convert(const VORNKelPolicy& policy, VORIDocumentImpl& source,
                                        VORNKelInputPSReferenceImpl& reference) {
  const std::unique_ptr<VORIDocumentImpl> target(CreateTargetDocumentImpl());
  if (!target) return VORNResult::Failure;
  ApplyModelerUnit(policy, *target);

  VORNConverter* component_converter = reference.GetComponentDefConverter();
  const auto conversion = PrepareConversion(policy, TypeOf(source), component_converter);
  VORNConverter& converter = *conversion->GetConverter();
  converter.SetLogger(std::unique_ptr<VORNLogger>(
      VORNKelLog::CreateLogger(policy, VORNKelLogKind::Part, log_file_path_)));
  VORNLogger::SetLastKnownLogFilePath(log_file_path_);
  const vorn::ScopeExit close_log([&] { converter.FinalizeLogger(); });

  const bool appended =
      VORNKelLog::GetLoggingModeFromPolicy(policy) != VORNKelLoggingModeType::Atomic;
  VORNResult result = component_converter
                          ? ConvertAndAnnounce(*conversion, source, *target, appended)
                          : conversion->Convert(source, *target);
  if (!vornkel::CountsAsDone(result)) return result;

  if (TypeOf(*target) != "Ordo") target->DetachNativeData();
  target->GetDocument(brep_document_);
  reference.SetLoadedBRepDocument(brep_document_, true);
  return result;
}

void VORNKelPartImporter::ReportFailureOf(const VORNKelInputPSReferenceImpl& reference,
                                          const VORNResult& result) {
  if (!vornkel::MustBeReported(result)) return;
  ReportImportFailure(result, reference.GetNameForReports(), reference.GetDefinitionDocumentType());
}
