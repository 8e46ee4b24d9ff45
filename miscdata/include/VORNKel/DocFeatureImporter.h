#pragma once

#include <VORNBase/Containers.h>
#include <VORNDocumentFeatureRep/DocumentFeatureImporter.h>
#include <VORNKel/Export.h>
#include <VORNVeltrax/PersistentID.h>

class VORNAttributeExporter;
class VORNDocumentFeatureExporter;
class VORNKelMiscDataImpl;
class VORNKelMiscLayerData;

/// Reads the miscellaneous data of a part from its source into a store. A modeler derives from it
/// and supplies the store. The bodies must be imported first, since items refer to their entities.
class VORNKEL_API VORNKelDocFeatureImporter : public VORNDocumentFeatureImporter {
 public:
  explicit VORNKelDocFeatureImporter(VORNDocument* document)
      : VORNDocumentFeatureImporter(document) {}

  /// Reads the option "<document type>.Miscellaneous.Writer.PreserveMiscMode", which switches the
  /// two native hooks on.
  VORNResult ProcessUserOptions() override;

  using VORNDocumentFeatureImporter::DoPreProcess;
  /// There is nothing to prepare.
  VORNResult DoPreProcess() { return VORNResult::Success; }
  /// Fails only for an exporter of another type, or without a store. An item that the source cannot
  /// give is left out or stays incomplete, and shows in no result.
  VORNResult DoImport(VORNExportRepresentation* exporter) override;
  VORNResult DoPostProcess() override;

 protected:
  /// The store to fill, which stays the subclass's. Null refuses the import.
  virtual VORNKelMiscDataImpl* GetMiscDataImplA() = 0;
  /// The modeler's own work in preserve mode, after all kinds are in the store.
  virtual VORNResult DoNativeImportA(VORNExportRepresentation* exporter) = 0;
  virtual VORNResult DoNativePostProcessA() = 0;

  /// Appends the IDs of the entities that were made from `source`. One of them without an ID makes
  /// the result a failure; the others are still appended.
  virtual VORNResult GetTagIdsCreatedFromA(VORNRepLinker& linker, const VORNIdentifier& source,
                                           VORNDynamicArray<VORNPersistentID>& ids);
  /// Lets a modeler fill in the layers that came with the bodies. Not handled by default.
  virtual VORNResult AcquireLayersFromBrepImport();
  /// Runs after that. A layer that has entities by then keeps them, and gets no others.
  virtual VORNResult ImportLayersFromExporter();
  /// Adds the count of each kind, unless the store is empty.
  virtual void UpdateConversionSummary();

 private:
  void ImportWCS();
  void ImportSelectionSets();
  void ImportLayers();
  void ImportLayerEntities(VORNKelMiscLayerData& layer);
  void ImportLayerFilters();
  void ImportGroups();
  void ImportUserProperties();
  void ImportMaterials();
  void ImportNoteParameters();
  void ImportSymmetryData();
  void ImportDisplaySets();

  /// Each is null when there is none.
  VORNAttributeExporter* GetSourceAttributes() const;
  VORNRepLinker* GetTargetLinker() const;

  VORNDynamicArray<VORNPersistentID> GetTargetIDs(VORNRepLinker& linker,
                                                  const VORNIdentifier& source);

  VORNKelMiscDataImpl* store_ = nullptr;
  VORNDocumentFeatureExporter* source_ = nullptr;
  bool preserve_ = false;
};
