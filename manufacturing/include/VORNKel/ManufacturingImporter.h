#pragma once

#include <VORNKel/Export.h>
#include <VORNManufacturingRep/ManufacturingImporter.h>
#include <VORNVeltrax/PersistentID.h>

class VORNKelMappingDataImpl;
class VORNKelMfgDataImpl;

namespace vornkel::mfg {
class Source;
}

/// Fills a part's manufacturing store from the source's features. A modeler derives from it.
///
/// A pattern arrives as its base feature, and only a hole carries the pattern. Each imported
/// feature is announced with a `VORNEndTranslateEntityEvent`, whose target is the
/// `VORNKelMfgFeatureData`. With the source's option `kFlattenOption`, every feature becomes a
/// technological result instead; then patterns stay empty, and nothing is announced.
///
/// A feature that fails does not stop the import. Its result is that of the last feature.
class VORNKEL_API VORNKelManufacturingImporter : public VORNDefaultManufacturingImporter {
 public:
  static constexpr const char* kFlattenOption = "FlattenManufacturingFeatures";

  explicit VORNKelManufacturingImporter(VORNDocument* document);

  VORNResult ProcessUserOptions() override;
  VORNResult SetExporterOptions(VORNExportRepresentation* exporter) override;
  VORNResult DoImport(VORNExportRepresentation* exporter) override;
  VORNResult DoPostProcess() override;

 protected:
  /// The store to fill. Without one the import fails.
  virtual VORNKelMfgDataImpl* GetMfgData() = 0;
  /// Without a mapping no feature is linked to any entity.
  virtual VORNKelMappingDataImpl* GetMappingData() = 0;
  /// Finds or makes the target of a limiting entity that the mapping does not know. `source` is
  /// invalid when a thread lacks a limit.
  virtual VORNResult CreateTargetPID(const VORNIdentifier& source, VORNPersistentID& target) = 0;

  /// With the option `VORNOptionName::PreserveMfgMode`, these let the modeler keep the features in
  /// its own form as well. They run at the end of `DoImport` and in `DoPostProcess`.
  virtual VORNResult ImportNative(VORNDocument* document, VORNExportRepresentation* exporter) = 0;
  virtual VORNResult PostProcessNative() = 0;

 private:
  friend class vornkel::mfg::Source;

  double unit_factor_ = 1;
  bool flatten_ = false;
  bool preserve_ = false;
};
