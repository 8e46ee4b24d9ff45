#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include <VORNKel/Export.h>
#include <VORNKel/HashIndex.h>
#include <VORNKel/PMIDataImpl.h>
#include <VORNPMIRep/Importer.h>
#include <VORNVeltrax/Identifier.h>

class VORNKelMappingDataImpl;

/// Fills a PMI store from a source, and links each annotation to the entities that were made from
/// its owners. A modeler's subclass supplies the store. An importer serves one conversion.
///
/// An object that cannot be read is printed as an error and shows as a partial failure; the import
/// goes on with the next one.
class VORNKEL_API VORNKelPMIImporter : public VORNDefaultPMIImporter {
 public:
  explicit VORNKelPMIImporter(VORNDocument& document) : VORNDefaultPMIImporter(document) {}

  /// Reads `VORNOptionName::PreservePMIMode`, which switches the two native hooks on.
  VORNResult ProcessUserOptions() override;
  VORNResult SetExporterOptions(VORNExportRepresentation* exporter) override;
  VORNResult DoImport(VORNExportRepresentation* exporter) override;
  VORNResult DoPostProcess() override;

  /// Asks the linker. An entity that it does not know is imported as construction geometry, once.
  VORNResult GetEntitiesCreatedFrom(const VORNIdentifier& source,
                                    VORNIdentifiers& targets) override;

 protected:
  /// The store to fill; the import fails without one.
  virtual VORNKelPMIDataImpl* GetPMIDataImplA() = 0;
  /// Where pairs of source and target IDs are recorded; may be null.
  virtual VORNKelMappingDataImpl* GetMappingDataImplA() = 0;

  virtual VORNResult ImportAnnotationSetGeometry(const VORNIdentifier& id,
                                                 VORNKelPMIAnnotationSet& set);
  virtual VORNResult ImportAnnotationOwners(const VORNIdentifier& id,
                                            VORNKelPMIAnnotationData& annotation);

  /// Makes an entity of the target document for an owner that is no part of a body.
  virtual VORNResult ImportConstructionGeometry(const VORNIdentifier& source,
                                                VORNIdentifier& target) = 0;
  /// The modeler's own import of the PMI, after that into the store.
  virtual VORNResult DoNativeImportA(VORNExportRepresentation* exporter) = 0;
  virtual VORNResult DoNativePostProcessA() = 0;

 private:
  /// Where an annotation of the source goes.
  struct Place {
    VORNIdentifier annotation;
    VORNKelPMIAnnotationView* view;
    int index;
    bool visited = false;
  };

  using EntityQuery = VORNResult (VORNPMIExporter::*)(const VORNIdentifier& owner, int index,
                                                      VORNIdentifier& entity);

  // Sets, views and names: PMIImporter.cc.
  VORNResult ImportSetAt(int index);
  VORNResult ImportAnnotationSet(const VORNIdentifier& id, VORNKelPMIAnnotationSet& set);
  VORNResult ImportAnnotationView(const VORNIdentifier& id, VORNKelPMIAnnotationView& view);
  VORNResult ImportAnnotations(int set_count);
  VORNResult ListAnnotations(const VORNIdentifier& id, VORNKelPMIAnnotationSet& set);
  VORNResult ListAnnotations(const VORNIdentifier& id, VORNKelPMIAnnotationView& view);
  VORNResult ImportAnnotationOnce(Place& place);
  /// Where an annotation was first listed, or null.
  Place* FindPlace(const VORNIdentifier& annotation);
  void ImportPMIObjectAttributes(const VORNIdentifier& id, VORNKelPMIObjectData& object,
                                 const VORNString& type_name, int number);
  void RegisterAnnotation(const VORNIdentifier& id, VORNKelPMIAnnotationData& annotation);
  VORNKelPMIAnnotationData* FindAnnotation(const VORNIdentifier& id) const;

  // Entities: ImportEntities.cc.
  bool CanResolveEntities() const;
  VORNResult ImportAssociateOwners(const VORNIdentifier& id, VORNKelPMIAnnotationData& annotation);
  VORNResult AddOwners(const VORNIdentifier& source, const VORNIdentifiers& targets,
                       VORNKelPMIAnnotationData& annotation);
  VORNResult GetTargetEntityPIDs(EntityQuery query, const VORNIdentifier& owner, int count,
                                 std::vector<VORNPersistentID>& pids);
  VORNResult GetTargetEntityPID(const VORNIdentifier& source, VORNPersistentID& pid);
  void RecordMapping(const VORNPersistentID& source, const VORNPersistentID& target);

  // The kinds of annotation: ImportAnnotations.cc, ImportDimensions.cc, ImportTolerances.cc.
  VORNResult ImportAnnotation(const VORNIdentifier& id, int index, VORNKelPMIAnnotationView& view);
  VORNResult ImportOwnersAndDisplay(const VORNIdentifier& id, VORNKelPMIAnnotationData& annotation);
  VORNResult ImportAnnotationDisplay(const VORNIdentifier& id,
                                     VORNKelPMIAnnotationData& annotation);
  VORNResult ImportLeader(const VORNIdentifier& id, VORNKelPMILeader& leader);
  VORNResult ImportNote(const VORNIdentifier& id, VORNKelPMINote& note);
  VORNResult ImportRoughness(const VORNIdentifier& id, VORNKelPMIRoughness& roughness);
  VORNResult ImportDatum(const VORNIdentifier& id, VORNKelPMIDatum& datum);
  VORNResult ImportDatumTarget(const VORNIdentifier& id, VORNKelPMIDatumTarget& target);
  VORNResult ImportDimension(const VORNIdentifier& id, VORNKelPMIDimension& dimension);
  VORNResult ImportGDT(const VORNIdentifier& id, VORNKelPMIGDT& gdt);
  VORNResult ImportGDTRefFrame(const VORNIdentifier& gdt_id, bool composite, VORNKelPMIGDT& gdt);
  VORNResult ImportDatumRef(const VORNIdentifier& id, VORNKelPMIDatumRef& reference);
  VORNResult ImportReferencedDatum(const VORNIdentifier& id);

  // Captures: ImportCaptures.cc.
  VORNResult ImportSetCaptures(int set_index);
  VORNResult ImportCapture(const VORNIdentifier& id, VORNKelPMICapture& capture);
  VORNResult ImportCaptureCamera(const VORNIdentifier& id, VORNKelPMICapture& capture);
  VORNResult ImportCaptureAnnotations(const VORNIdentifier& id, VORNKelPMICapture& capture);
  VORNResult ImportCaptureEntities(const VORNIdentifier& id, VORNKelPMICapture& capture);

  VORNKelPMIDataImpl* store_ = nullptr;
  double unit_factor_ = 1;
  bool preserve_ = false;

  // The annotations of all views in the source's order, and the first place of each.
  std::vector<Place> places_;
  vornkel::HashIndex<VORNIdentifier> place_index_;

  // Those imported, and where each lies among them.
  std::vector<std::pair<VORNIdentifier, VORNKelPMIAnnotationData*>> annotations_;
  vornkel::HashIndex<VORNIdentifier> annotation_index_;
  std::unordered_map<VORNIdentifier, VORNIdentifier> construction_geometry_;  // Source to target.

  // These number the objects that have neither a persistent ID nor a name.
  int annotation_count_ = 0;
  int view_count_ = 0;
  int capture_count_ = 0;
};
