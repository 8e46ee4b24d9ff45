/*
 * Gets the visualization of one part and packs its scene, unit and native data into an import
 * result. `ImportBase` gathers the options and picks a road: the part's child process job, the
 * converter manager, or a conversion in this process. In this process a scene of the source's own
 * is preferred, then one from bodies already loaded, then one from bodies converted for the
 * purpose. The roads share `user_options_`, `assembly_context_` and `converter_`; the first two
 * must be set before `InitializeConverter`, which builds the third from them. `Purge` undoes an
 * import by dropping the scene and, if asked, the bodies made for it.
 */
#include <string_view>

#include <VORNBase/Environment.h>
#include <VORNBase/Logger.h>
#include <VORNBase/Messages.h>
#include <VORNBase/ScopeExit.h>
#include <VORNKel/InputPSReference.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/InputProductStructureImpl.h>
#include <VORNKel/Log.h>
#include <VORNKel/PartConvertChildProcessJob.h>
#include <VORNKel/PartDocument.h>
#include <VORNKel/VisualizationDocument.h>
#include <VORNKel/VisualizationImporter.h>
#include <VORNKel/VizImportResult.h>
#include <VORNKel/VizRepEvents.h>
#include <VORNVeltrax/ConverterImpl.h>
#include <VORNVeltrax/DocumentFactory.h>
#include <VORNVeltrax/DocumentImpl.h>
#include <VORNVeltrax/Events.h>

#include "core/LogText.h"
#include "core/PolicyQueries.h"
#include "core/Report.h"

namespace {

using Importer = VORNKelVisualizationImporterImpl;
using Exporter = VORNVisualizationExporter;

bool OffersVisualization(const VORNDocument& document) {
  VORNRepTypes offered;
  return document.GetSupportedExportRepTypes(offered).IsCompleteSuccess() &&
         offered.Contains(VORNRepType::Visualization);
}

VORNResult Start(Exporter& exporter) {
  // Fired before the pre-processing, so listeners hear of a start even when that step fails.
  VORCEventBus::Fire(VORNKelStartPartVizRepEvent());
  return VORNVizUtils::PreProcess(exporter);
}

void EndWithoutScene(const char* warning, const VORNResult& outcome) {
  VORNWarningEvent::Fire(warning);
  // The end event wants a result, so an empty one stands in. It is a local, gone when this
  // function returns.
  const VORNKelVizImportResultImpl empty;
  VORCEventBus::Fire(VORNKelEndPartVizRepEvent(outcome, empty));
}

/// Null when the exporter has neither a scene nor native data.
std::unique_ptr<VORNKelVizImportResultImpl> GetVisualizationResult(Exporter& exporter) {
  auto result = std::make_unique<VORNKelVizImportResultImpl>();
  VORNKelVizDataImpl& data = *result->GetVisualizationData();

  VORNIdentifier native;
  bool held = false;
  const bool has_native = exporter.GetNativeData(native, held).IsSuccess();
  if (has_native && native.IsValid()) data.SetNativeData(native, held);

  const vorn::viz::Scene scene = VORNVizUtils::GetScene(exporter);
  // Without a root there is no unit, view, capture or material to add. An exporter that has native
  // data still gets a result for it; one without gets null.
  if (!scene.root) return has_native ? std::move(result) : nullptr;
  data.SetSceneRoot(new VORNKelVizNodeImpl(scene.root));
  data.SetUnits(scene.unit);
  if (const auto& rgb = scene.background) data.SetBackGroundColor((*rgb)[0], (*rgb)[1], (*rgb)[2]);
  if (scene.views) data.SetViews(new VORNKelVizViewIterImpl(scene.views));
  if (scene.captures) data.SetCaptures(new VORNKelVizCaptureIterImpl(scene.captures));
  if (scene.materials) data.SetMaterials(new VORNKelVizMaterialIterImpl(scene.materials));
  return result;
}

bool WantsHistory() {
  VORNString value;
  VORNEnvironment::GetVariable("DO_SAVE_HISTORY", value);
  // Only the first character counts: "yes" and "1" switch it on, "on" and "0" do not. The test for
  // an empty value comes first, because there is no first character to read then.
  return !value.empty() && std::string_view("1TtYy").find(value.str()[0]) != std::string_view::npos;
}

/// A job's policy names the configuration of its own part, which the other parts must not inherit.
VORNOptions WithoutConfiguration(const VORNOptions& options) {
  VORNOptions kept;
  for (const VORNOption& option : options) {
    // Names are compared by their ending, so configuration options that differ only in what stands
    // before it are all left out.
    if (!option.GetName().str().ends_with(vornkel::ConfigNameOption("").str())) {
      kept.AddOption(option);
    }
  }
  return kept;
}

VORNResult DropScene(VORNKelInputPSReferenceImpl& reference, VORNDocument* source,
                     VORNKelVisuPurgeMode mode) {
  if (!source) return VORNResult::NotInitialized;
  source->ReleaseExportRep(VORNRepType::Visualization);

  bool by_part_import = true;
  const VORNDocumentHandle bodies = reference.GetLoadedBRepDocument(by_part_import);
  if (!bodies) return VORNResult::Success;
  // Bodies that were made only to draw the part may go altogether. Bodies from a part import stay
  // loaded in either mode, and at most lose their visualization, when the source's type is known
  // and differs from theirs.
  if (mode == VORNKelVisuPurgeMode::SceneAndBodies && !by_part_import) {
    reference.SetLoadedBRepDocument(nullptr, true);
  } else if (const VORNString type = source->GetTypeName();
             !type.empty() && type != bodies->GetTypeName()) {
    bodies->ReleaseExportRep(VORNRepType::Visualization);
  }
  return VORNResult::Success;
}

}  // namespace

Importer::VORNKelVisualizationImporterImpl() = default;

Importer::~VORNKelVisualizationImporterImpl() = default;

VORNKelVizImportResultImpl* Importer::Import(VORNKelPartDocument& document) {
  return DoImport(VORNKelPolicy(), document);
}

VORNKelVizImportResultImpl* Importer::ImportWithPolicy(const VORNKelPolicy& policy,
                                                       VORNKelPartDocument& document) {
  return DoImport(policy, document);
}

VORNResult Importer::Purge(const VORNKelPolicy& policy, VORNKelInputPSReference* reference,
                           VORNKelVizImportResultImpl*& result) {
  if (!reference || !result) return VORNResult::NotInitialized;
  if (!reference->IsPart()) {
    vornkel::Report(VORNResult::NotInitialized);
    return VORNResult::NotInitialized;
  }

  user_options_.Clear();
  policy.TransferAllOptionsTo(user_options_);
  int value = 0;
  user_options_.GetValue("*.*.Graphical.VisuPurgeMode", value);
  const auto mode = static_cast<VORNKelVisuPurgeMode>(value);
  // The value starts at 0, and 0 purges nothing, just as `None` does.
  if (value == 0 || mode == VORNKelVisuPurgeMode::None) return VORNResult::Success;

  // Somebody else holds the result, so its memory will not come free.
  if (result->GetUseCount() > 1) vornkel::Report(VORNResult::NotInitialized);
  // The new, empty result is in the caller's pointer before the old one is released, so that
  // pointer does not dangle. `AddRef` then gives the caller a reference to the new one in exchange
  // for the one given up.
  std::exchange(result, new VORNKelVizImportResultImpl)->Release();
  result->AddRef();

  // The handle is a temporary that lives to the end of this statement, so the raw pointer taken
  // from it is good for the whole of `DropScene`.
  VORNResult outcome =
      DropScene(*reference->GetImpl(), reference->GetDocument().GetHandle().get(), mode);
  if (outcome.IsFailure()) vornkel::Report(outcome);
  return outcome;
}

VORNResult Importer::ImportBase(const VORNKelPolicy& policy, VORNKelPartDocument& document,
                                VORNKelVizImportResultImpl*& result) {
  result = nullptr;
  // The importer may serve several parts; a context left from the part before would otherwise lend
  // its logger and options to this one.
  assembly_context_ = nullptr;
  user_options_ = vornkel::DefaultAndPolicyOptions(policy);

  const VORNKelInputPSReferenceImpl* reference = document.GetReferenceImpl();
  if (reference && reference->GetChildJob()) {
    result = ImportSpoolerEx(policy, document).release();
    // The code is the same whether or not the child's scene arrived, so on this road only `result`
    // tells.
    return VORNResult::Failure;
  }

  VORNKelConverterMngr* manager = nullptr;
  if (reference && reference->GetInputPSImpl() && !document.ImportSPOnly()) {
    manager = reference->GetInputPSImpl()->GetConverterManager();
    // Taken even when there is no manager: `ImportSP` then runs with the assembly's context and
    // logs through it.
    assembly_context_ = reference->GetInputPSImpl()->GetAssemblyContext();
    if (assembly_context_) assembly_context_->AddUserOptions(user_options_);
  }
  // Holds the result until the road has returned. If the road throws, it is freed and the caller's
  // pointer stays null.
  ResultPtr made;
  VORNResult outcome =
      manager ? ImportMP(*reference, *manager, made) : ImportSP(policy, document, made);
  result = made.release();
  return outcome;
}

VORNResult Importer::ImportSP(const VORNKelPolicy& policy, VORNKelPartDocument& part,
                              ResultPtr& result) {
  if (VORNResult loaded = part.LoadDocument(); !loaded.IsCompleteSuccess()) return loaded;

  VORIDocumentImpl* source = GetDocumentImpl(part);
  VORNResult outcome = VORNResult::Failure;
  {
    // Runs on every way out of the block, an exception included, so that a successful load is
    // followed by a release.
    const vorn::ScopeExit release([&] { part.ReleaseDocument(); });
    // `ImportLoadedPart` uses the reference without a test of its own, so it is checked here. If
    // the source or the reference is missing, the outcome stays a failure.
    if (source && part.GetReferenceImpl())
      outcome = ImportLoadedPart(policy, part, *source, result);
  }
  if (outcome.IsDeterminedFailure()) {
    VORNFilePath path;
    VORNString type;
    if (source) {
      source->GetFilePath(path);
      source->GetType(type);
    }
    ReportImportError(outcome, path.GetPath(), type);
  }
  return outcome;
}

VORNResult Importer::ImportLoadedPart(const VORNKelPolicy& policy, VORNKelPartDocument& part,
                                      VORIDocumentImpl& source, ResultPtr& result) {
  // Must come first, because the source document is made with the converter that this creates.
  InitializeConverter(*part.GetReferenceImpl(), /*visualization=*/true);
  VORNDocument* document = nullptr;
  if (source.GetSourceDocument(converter_.get(), document).IsFailure()) return VORNResult::Failure;
  // A later import of the part's bodies goes on in the context that the document was made with.
  const VORNConverterHandle own_context = document->GetTranslationContext();
  // `GetVizRepFromSourceDoc` moves the document to this importer's converter; this puts the
  // earlier context back, after an exception too.
  const vorn::ScopeExit restore([&] { document->SetTranslationContext(own_context.get()); });

  VORNString log_path;
  // Without an assembly context no logger is made here, and the result below records an empty log
  // path.
  if (assembly_context_) {
    assembly_context_->SetLogger(std::unique_ptr<VORNLogger>(
        VORNKelLog::CreateLogger(policy, VORNKelLogKind::Part, log_path)));
    VORNLogger::SetLastKnownLogFilePath(log_path);
  }
  // Scope guards run in reverse order, so the logger closes before the document's context is
  // restored, and after the end events below have been fired.
  const vorn::ScopeExit close_log([this] {
    if (assembly_context_) assembly_context_->FinalizeLogger();
  });
  const bool appended =
      VORNKelLog::GetLoggingModeFromPolicy(policy) != VORNKelLoggingModeType::Atomic;
  VORNStartTranslationTaskEvent::Fire(VORNStringAsciiCharUtil(document->GetTypeName()), "GRAPHICAL",
                                      appended);

  // An earlier import may have left a combined exporter with the reference. It is used again as it
  // is, and the choice of an exporter is skipped.
  Exporter* exporter = part.GetReferenceImpl()->GetCombinedVizExporter();
  VORNResult outcome;
  if (!exporter) {
    const VORNResult chosen = GetVizRep(part, *document, exporter);
    if (exporter) exporter->PostProcess();
    // A failure counts only when no exporter came with it. `NativeOnly` for a source without a
    // scene of its own gives success and no exporter, so the import succeeds with a null result.
    if (!exporter && chosen.IsFailure()) outcome = {VORNResult::Failure, chosen.GetMessage()};
  }
  if (exporter) result = GetVisualizationResult(*exporter);
  if (result) {
    result->GetLogFilePath()->SetManagedString(log_path);
    VORCEventBus::Fire(VORNKelEndPartVizRepEvent(outcome, *result));
  }

  document->PostProcess();
  VORNEndTranslationTaskEvent::Fire(outcome, appended);
  return outcome;
}

VORNResult Importer::ImportMP(const VORNKelInputPSReferenceImpl& reference,
                              VORNKelConverterMngr& manager, ResultPtr& result) {
  const std::unique_ptr<VORIDocumentImpl> converted(
      GetConvertedDocument(&manager, reference.GetUniqueID()));
  if (!converted) return VORNResult::Failure;

  InitializeConverter(reference, /*visualization=*/true);
  VORIConverterImpl dump(converter_);
  if (VORNFilePath path;
      VORNEnvironment::IsSwitchedOn("VORNQ9LogDump") && converted->GetFilePath(path).IsSuccess()) {
    dump.StartLog(VORNFilePath(path.GetName() + ".log"));
  }

  VORNDocument* source = nullptr;
  Exporter* exporter = nullptr;
  VORNResult outcome = converted->GetSourceDocument(converter_.get(), source);
  // Only the source's own exporter is tried on this road; the tessellation mode is not consulted
  // and no bodies are converted.
  if (outcome.IsSuccess()) outcome = GetVizRepFromSourceDoc(*source, exporter);
  // The exporter may be set although its start failed, so a result can accompany a failure.
  if (exporter) result = GetVisualizationResult(*exporter);
  dump.StopLog();

  if (outcome.IsDeterminedFailure()) {
    ReportImportError(outcome, reference.GetNameForReports(),
                      reference.GetDefinitionDocumentType());
  }
  return outcome;
}

Importer::ResultPtr Importer::ImportSpoolerEx(const VORNKelPolicy& policy,
                                              VORNKelPartDocument& part) {
  VORNKelInputPSReferenceImpl& reference = *part.GetReferenceImpl();
  VORNKelPartConvertChildProcessJob* job = reference.GetChildJob();
  // `ImportBase` comes here only after it has found a job, so a missing one means that the call
  // came by another way.
  if (!job) {
    throw VORNException("Logic Error in VORNKelVisualizationImporterImpl::ImportSpoolerEx",
                        "The reference did not have a pJob", "Contact customer support");
  }

  if (job->MustBeConvertedInParent()) {
    if (job->GetMetaData().policy && reference.GetInputPSImpl()) {
      assembly_context_ = reference.GetInputPSImpl()->GetAssemblyContext();
      if (assembly_context_) assembly_context_->AddUserOptions(WithoutConfiguration(user_options_));
    }
    // This road answers no code, so its caller cannot tell of a file that does not load.
    if (const VORNResult loaded = part.LoadDocument(); loaded.IsFailure()) {
      ReportImportError(loaded, reference.GetNameForReports(),
                        reference.GetDefinitionDocumentType());
      return nullptr;
    }
    ResultPtr result;
    // A result that came with a failed import is dropped, since the caller gets no code that would
    // tell it apart.
    return ImportSP(policy, part, result).IsSuccess() ? std::move(result) : nullptr;
  }
  if (job->HasTimedOut()) {
    ReportImportError(job->GetTimeOutFailure(), reference.GetNameForReports(),
                      reference.GetDefinitionDocumentType());
    return nullptr;
  }
  if (job->GetImportErrorType() ==
      VORNKelPartConvertChildProcessJob::ImportErrorType_t::Exception) {
    // Thrown again in this process, so that the caller meets the same error as if the part had
    // been converted here.
    throw job->GetKelError();
  }

  VORNDocument* document = nullptr;
  LoadChildProcessVisualizationDocument(*job, document);
  reference.SetVisualizationDocument(document);
  ResultPtr result(job->GetPartVizImportResult());
  // The job may forget the result only now, because both the visualization document and the
  // returned pointer were taken from it above.
  job->ClearPartVisImportResult();
  if (result) job->AppendToAssemblyLog(result->GetLogFilePath()->GetManagedString());
  return result;
}

VORNResult Importer::LoadChildProcessVisualizationDocument(VORNKelPartConvertChildProcessJob& job,
                                                           VORNDocument*& document) {
  // Opened neither for reading nor for writing, since it only carries a scene that is ready. A job
  // without a result still gets a document, which then has no data.
  auto* made = new VORNKelVisualizationDocument(/*for_reading=*/false, /*for_writing=*/false);
  made->SetVisualizationImportResult(job.GetPartVizImportResult());
  document = made;
  return VORNResult::Success;
}

VORNResult Importer::GetVizRep(VORNKelPartDocument& part, VORNDocument& source,
                               Exporter*& exporter) {
  int mode_value = 0;
  user_options_.GetValue(VORNString("*.*.Graphical.") + VORNOptionName::TessellationMode,
                         mode_value);
  const auto mode = static_cast<VORNKelTessellationMode>(mode_value);

  Exporter* native = nullptr;
  // Success means that `native` is set, so the second test may use it. An assembly's exporter does
  // not count as the part's own.
  const bool usable =
      GetVizRepFromSourceDoc(source, native).IsSuccess() && !native->GetIsAssemblyExporter();
  if (usable && !VORNVizUtils::HasNoBRepViz(*native)) {
    exporter = native;
    return VORNResult::Success;
  }

  Exporter* generated = nullptr;
  // The source has a scene for its annotations but none for its bodies, so the bodies' scene is
  // generated and the two are joined in one exporter.
  if (usable && VORNVizUtils::HasPmiVizButNoBRepViz(*native)) {
    const bool failed = GetGeneratedVizRep(part, source, generated, true) == VORNResult::Failure;
    if (failed && mode == VORNKelTessellationMode::NativeOnly) return VORNResult::Success;
    // Here the annotations alone are better than nothing.
    if (failed && mode == VORNKelTessellationMode::NativeOrGenerated) {
      exporter = native;
      return VORNResult::Success;
    }
    VORNKelInputPSReferenceImpl& reference = *part.GetReferenceImpl();
    // The exporter is kept with the reference, where the next import of this part looks first.
    reference.SetCombinedVizExporter(
        new VORNPMIGeneratedBRepVizExporter(&source, generated, *native));
    exporter = reference.GetCombinedVizExporter();
    return Start(*exporter);
  }

  // The source's exporter was started above, so its start event is answered with an end event
  // before another exporter is started.
  if (usable) {
    EndWithoutScene("Source file did not contain native geometry visualization data.",
                    VORNResult::Failure);
  }
  if (mode == VORNKelTessellationMode::NativeOnly) return VORNResult::Success;
  VORNResult outcome = GetGeneratedVizRep(part, source, generated, false);
  // With nothing generated, the source's exporter, if there is one, goes back beside the failure.
  // `ImportLoadedPart` then goes by the exporter and not by the code.
  exporter = generated ? generated : native;
  return outcome;
}

VORNResult Importer::GetVizRepFromSourceDoc(VORNDocument& source, Exporter*& exporter) {
  exporter = nullptr;
  // The context carries the options, so it must be in place before the document processes them and
  // loads. The three steps that follow all run even if one fails, and their results are judged
  // together.
  source.SetTranslationContext(converter_.get());
  if (OffersVisualization(source)) vornkel::DumpTranslationOptions(user_options_);
  VORNResult outcome = source.ProcessUserOptions();
  outcome &= source.Load();
  outcome &= source.PreProcess();
  if (outcome.IsFailure()) return outcome;

  exporter = GetVizRepFromDoc(&source, /*is_source=*/true);
  return exporter ? outcome &= Start(*exporter) : VORNResult::Failure;
}

VORNResult Importer::GetGeneratedVizRep(VORNKelPartDocument& part, VORNDocument& source,
                                        Exporter*& exporter, bool for_annotations) {
  VORNResult outcome = GetExportRepFromLoadedBRepDoc(part, exporter);
  // An exporter from loaded bodies settles the matter, even if its start failed; a new conversion
  // is tried only when there is none.
  if (exporter) return outcome;
  return GetVizRepGeneratedFromSourceDoc(part, &source, exporter, for_annotations);
}

VORNResult Importer::GetExportRepFromLoadedBRepDoc(VORNKelPartDocument& part, Exporter*& exporter) {
  bool by_part_import = false;
  const VORNKelInputPSReferenceImpl* reference = part.GetReferenceImpl();
  const auto bodies = reference ? reference->GetLoadedBRepDocument(by_part_import) : nullptr;
  exporter = GetVizRepFromDoc(bodies.get(), /*is_source=*/false);
  return exporter ? Start(*exporter) : VORNResult::Failure;
}

VORNResult Importer::GetVizRepGeneratedFromSourceDoc(VORNKelPartDocument& part,
                                                     VORNDocument* source, Exporter*& exporter,
                                                     bool /*for_annotations*/) {
  exporter = nullptr;
  if (!source || !part.GetReferenceImpl()) return VORNResult::Failure;
  const std::unique_ptr<VORIDocumentImpl> target_impl(NewTargetDocument());
  if (!target_impl) return VORNResult::Failure;
  VORNDocument* target = nullptr;
  VORNResult outcome = target_impl->GetTargetDocument(converter_.get(), target);
  if (outcome.IsFailure()) return outcome;

  // Replaces the converter made for visualization by one that asks for bodies, because the scene
  // will be drawn from the converted target.
  InitializeConverter(*part.GetReferenceImpl(), /*visualization=*/false);
  VORNWarningEvent::Fire(
      "Source file does not support native visualization data. Visualization data will be "
      "generated from the translated BRep.");
  vornkel::PrintSeparator();
  outcome = converter_->Convert(*source, *target);
  if (vornkel::CountsAsDone(outcome)) exporter = GetVizRepFromDoc(target, /*is_source=*/false);
  if (WantsHistory() && !VORNDocumentFactory::IsOrdoBasedDocumentType(source->GetTypeName())) {
    target->SetUseHistoryStream(true);
  }
  // A conversion that was done but left no exporter is a failure too; otherwise the conversion's
  // own code is passed on.
  if (!exporter) return vornkel::CountsAsDone(outcome) ? VORNResult::Failure : outcome;

  // Marked as not made by a part import, which is what lets `Purge` drop these bodies later. Until
  // then, further imports find them loaded and need no new conversion.
  part.GetReferenceImpl()->SetLoadedBRepDocument(target, /*by_part_import=*/false);
  return Start(*exporter);
}

Exporter* Importer::GetVizRepFromDoc(VORNDocument* document, bool is_source) {
  if (!document || !OffersVisualization(*document)) return nullptr;
  VORNExportRepresentation* representation = nullptr;
  const VORNResult outcome = document->GetExportRep(VORNRepType::Visualization, representation);
  auto* exporter = dynamic_cast<Exporter*>(representation);
  if (!exporter) {
    // A document that does not offer visualization was turned away silently above; this one
    // offered it but gave no usable exporter, so listeners are told.
    EndWithoutScene("Source file did not contain native visualization data.", outcome);
    return nullptr;
  }

  const VORNString type = document->GetTypeName();
  // These two formats hold bodies only, so the user is told that the scene is generated. The
  // exporter is returned all the same, and bodies converted here as a target give no such warning.
  if (is_source && type.compareToIgnoreCase("Ordo") == 0) {
    VORNWarningEvent::Fire(
        "Ordo does not support native visualization data. Visualization data will be generated "
        "from the native Ordo BRep data.");
  } else if (is_source && type.compareToIgnoreCase("Parasolid") == 0) {
    VORNWarningEvent::Fire(
        "Parasolid does not support native visualization data. Visualization data will be "
        "generated from the native Parasolid BRep data.");
  } else {
    vornkel::DumpTranslationOptions(user_options_);
  }
  return exporter;
}

void Importer::InitializeConverter(const VORNKelInputPSReferenceImpl& reference,
                                   bool visualization) {
  // A new converter for each call, so that options of an earlier call do not linger in it. They
  // are processed last, once the reference's, the user's and the wanted representation are all in.
  converter_ = new VORNConverter;
  if (assembly_context_) converter_->SetAssemblyContext(assembly_context_);
  // The part's configuration prevails over the assembly's, as it does for its bodies.
  reference.GetOptions(converter_->GetUserOptions());
  converter_->AddUserOptions(user_options_);
  converter_->AddUserOption(VORNConverter::kRepresentationOption,
                            visualization ? "Visualization" : "BRep+PMI+Manufacturing");
  converter_->ProcessUserOptions();
}
