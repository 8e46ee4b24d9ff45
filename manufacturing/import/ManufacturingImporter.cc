/*
 * Walks the manufacturing features of a source document and files them in the store, as features
 * or, with the flatten option, as technological results. `DoImport` wraps the exporter in a
 * `Source` and hands the features one by one to the chosen function. `ProcessUserOptions` sets
 * `preserve_`, on which both `DoImport` and `DoPostProcess` depend for the native import, so it
 * has to come before them.
 */
#include <VORNKel/ManufacturingImporter.h>
#include <VORNVeltrax/Converter.h>

#include "manufacturing/import/Features.h"

// Defined here too, so that a host of the library can bind them by reference.
constexpr const char* VORNKelManufacturingImporter::kFlattenOption;

namespace vornkel::mfg {
namespace {

VORNResult ImportManufacturing(const Source& source, bool flatten, VORNKelMfgDataImpl& store) {
  // The two share a signature, so the choice is made once, before the loop.
  const auto process = flatten ? ProcessTechnologicalResult : ProcessFeature;
  int count = 0;
  VORNResult result = source->GetNumberOfFeatures(count);
  for (int i = 0; i < count; ++i) {
    VORNIdentifier feature;
    result = source->GetFeatureAt(i, feature);
    if (result.IsSuccess()) result |= process(source, feature, store);
  }
  return result;
}

/// Leaves `flag` alone when the user has not set the option.
VORNResult ReadFlag(const VORNRepresentation& representation, const char* name, bool& flag) {
  const VORNOption* option = nullptr;
  const VORNResult result = representation.GetUserOption(name, option);
  if (result.IsFailure()) return result;
  return option ? option->GetValue(flag) : VORNResult::Success;
}

}  // namespace
}  // namespace vornkel::mfg

VORNKelManufacturingImporter::VORNKelManufacturingImporter(VORNDocument* document)
    : VORNDefaultManufacturingImporter(document) {}

VORNResult VORNKelManufacturingImporter::ProcessUserOptions() {
  return vornkel::mfg::ReadFlag(*this, VORNOptionName::PreserveMfgMode, preserve_);
}

VORNResult VORNKelManufacturingImporter::SetExporterOptions(VORNExportRepresentation* exporter) {
  if (!exporter) return VORNResult::Failure;
  return exporter->SetOption(VORNOptionName::XUg_Export_ManufacturingAnglesInDegrees, true);
}

VORNResult VORNKelManufacturingImporter::DoImport(VORNExportRepresentation* exporter) {
  VORNDocument* document = GetDocument();
  if (!document) return VORNResult::NoImplementation;
  // The cast to `VORNManufacturingExporter` further down relies on this check.
  if (!exporter || exporter->GetType() != VORNRepType::Manufacturing) {
    return VORNResult::NotInitialized;
  }
  // This option is looked up on the exporter, whereas `preserve_` is read from the importer
  // itself.
  vornkel::mfg::ReadFlag(*exporter, kFlattenOption, flatten_);
  VORNKelMfgDataImpl* store = GetMfgData();
  if (!store) return VORNResult::Failure;
  const VORNConverter* context = GetTranslationContext();
  // Set before `Source` is given `*this`. Without a context or a factor, `unit_factor_` keeps the
  // value it has.
  if (double factor = 1; context && context->GetScaleFactor(factor).IsSuccess()) {
    unit_factor_ = factor;
  }

  const vornkel::mfg::Source source(static_cast<VORNManufacturingExporter&>(*exporter), *this);
  VORNResult result = vornkel::mfg::ImportManufacturing(source, flatten_, *store);
  if (preserve_) result &= ImportNative(document, exporter);
  return result;
}

VORNResult VORNKelManufacturingImporter::DoPostProcess() {
  return preserve_ ? PostProcessNative() : VORNResult::Success;
}
