#include <utility>
#include <vector>

#include <VORNBase/Logger.h>
#include <VORNBase/Messages.h>
#include <VORNBase/Progress.h>
#include <VORNVeltrax/Converter.h>
#include <VORNVeltrax/Document.h>
#include <VORNVeltrax/Events.h>

// Defined here too, so that a host of the library can bind them by reference.
constexpr const char* VORNConverter::kRepresentationOption;

namespace {

// What fills the linker comes before what reads it.
constexpr VORNRepType kImportOrder[] = {
    VORNRepType::Header,        VORNRepType::Assembly,       VORNRepType::BRep,
    VORNRepType::Geometry,      VORNRepType::ProceduralBody, VORNRepType::Mesh,
    VORNRepType::PMI,           VORNRepType::Manufacturing,  VORNRepType::DocumentFeature,
    VORNRepType::Visualization, VORNRepType::XMpLant,
};

VORNResult PrepareSource(VORNDocument& source) {
  source.ProcessUserOptions();
  if (VORNResult loaded = source.Load(); loaded.IsFailure()) return loaded;
  const VORNResult prepared = source.PreProcess();
  const bool harmless =
      prepared == VORNResult::AlreadyPreProcessed || prepared == VORNResult::NothingToPreProcess;
  return harmless ? VORNResult::Success : prepared;
}

std::vector<VORNRepType> TypesToImport(const VORNRepTypes& requested, const VORNDocument& source,
                                       const VORNDocument& target) {
  VORNRepTypes offered;
  source.GetSupportedExportRepTypes(offered);
  VORNRepTypes accepted;
  target.GetSupportedImportRepTypes(offered, accepted);

  std::vector<VORNRepType> types;
  for (VORNRepType type : kImportOrder) {
    if (requested.Contains(type) && offered.Contains(type) && accepted.Contains(type)) {
      types.push_back(type);
    }
  }
  return types;
}

VORNResult ImportRepresentation(VORNRepType type, VORNDocument& source, VORNDocument& target) {
  VORNExportRepresentation* exporter = nullptr;
  VORNImportRepresentation* importer = nullptr;
  VORNResult result = source.GetExportRep(type, exporter);
  if (result.IsSuccess()) result = target.GetImportRep(type, importer);
  if (result.IsFailure()) return result;

  VORCEventBus::Fire(VORNStartRepresentationEvent(type));
  result = importer->Import(exporter);
  VORNDefaultImporterSummary* summary = nullptr;
  importer->GetSummary(summary);
  VORCEventBus::Fire(VORNEndRepresentationEvent(result, type, summary));
  return result;
}

VORNResult SaveIfFile(VORNDocument& target) {
  VORNFileHandle file;
  return target.GetFileHandle(file).IsSuccess() ? target.Save() : VORNResult::Success;
}

}  // namespace

VORNConverter::VORNConverter() = default;

VORNConverter::~VORNConverter() = default;

VORNResult VORNConverter::Convert(VORNDocument& source, VORNDocument& target) {
  source.SetTranslationContext(this);
  target.SetTranslationContext(this);
  SetInputDocument(&source);
  SetOutputDocument(&target);
  if (!VORNReportProgress(0)) return VORNResult::Aborted;

  if (VORNResult prepared = PrepareSource(source); prepared.IsFailure()) return prepared;
  target.ProcessUserOptions();
  SetScaleFactorBetween(source, target);
  VORNDefaultRepLinker* linker = nullptr;
  target.GetRepLinker(linker, /*create=*/true);

  VORNResult result = ImportRepresentations(source, target);
  source.PostProcess();
  if (result.IsSuccess()) result &= target.PostProcess();
  if (result.IsSuccess()) result &= SaveIfFile(target);
  // The work is done: it is too late to cancel.
  if (result.IsSuccess()) VORNReportProgress(1);
  return result;
}

VORNResult VORNConverter::ImportRepresentations(VORNDocument& source, VORNDocument& target) {
  const std::vector<VORNRepType> types = TypesToImport(representations_, source, target);
  const double steps = static_cast<double>(types.size()) + 1;  // The last one finishes the target.
  int done = 0;
  for (VORNRepType type : types) {
    const VORNResult result = ImportRepresentation(type, source, target);
    if (result.IsDeterminedFailure()) return result;
    if (result.IsFailure()) {
      VORNWarningEvent::Fire(
          VORNStringFormat("Some %s data could not be translated.", type.GetName()));
    }
    if (!VORNReportProgress(++done / steps)) return VORNResult::Aborted;
  }
  return VORNResult::Success;
}

VORNResult VORNConverter::AddUserOption(const VORNString& name, const VORNValue& value) {
  return options_.AddOption(name, value);
}

void VORNConverter::AddUserOptions(const VORNOptions& options) { options_.AddOptions(options); }

VORNResult VORNConverter::ProcessUserOptions(bool top_level, SourceKind kind) {
  source_kind_ = kind;
  if (VORNString descriptor; options_.GetValue(kRepresentationOption, descriptor)) {
    representations_ = VORNRepTypes(descriptor);
  } else if (!top_level && assembly_context_) {
    representations_ = assembly_context_->representations_;
  }
  return VORNResult::Success;
}

void VORNConverter::SetAssemblyContext(const VORNConverterHandle& context) {
  assembly_context_ = context;
  if (!context) return;
  VORNOptions merged;
  for (const VORNOption& option : context->options_) {
    if (option.GetName() != kRepresentationOption) merged.AddOption(option);
  }
  merged.AddOptions(options_);
  options_ = std::move(merged);
}

VORNResult VORNConverter::GetScaleFactor(double& factor) const {
  factor = scale_factor_;
  return VORNResult::Success;
}

void VORNConverter::SetScaleFactorBetween(const VORNDocument& source, const VORNDocument& target) {
  VORNUnit from = VORNUnit::Unknown;
  VORNUnit to = VORNUnit::Unknown;
  source.GetUnit(from);
  target.GetUnit(to);
  if (from == VORNUnit::Unknown || to == VORNUnit::Unknown) return;
  scale_factor_ = VORNUnitValue::GetScalingFactor(from, to);
}

void VORNConverter::SetLogger(std::unique_ptr<VORNLogger> logger) { logger_ = std::move(logger); }

void VORNConverter::FinalizeLogger() { logger_.reset(); }
