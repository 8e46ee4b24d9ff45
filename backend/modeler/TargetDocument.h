#pragma once

#include <VORNKel/PartImportResult.h>
#include <VORNKelModeler/Model.h>
#include <VORNVeltrax/Document.h>

namespace vornkel::modeler {

/// The kind of a `VORNKelBRepContainer` that holds a `Model`.
inline constexpr int kModelContainerKind = 1;

/// What a part is converted into: the model, and the stores that the importers fill. They stay
/// with the document, so a part that is loaded already gives the same data again.
class TargetDocument : public VORNDocument {
 public:
  /// Empty, for the kernel that is active.
  TargetDocument();
  /// A part that was converted elsewhere; it shares the stores of `result`.
  TargetDocument(const VORNUseCountedHolder<Model>& model, const VORNKelPartImportResult& result);

  Model& model() const { return *model_; }
  VORNKelPartImportResult& result() { return result_; }

  VORNResult GetType(VORNString& type) const override;
  VORNResult SetUnit(const VORNUnit& unit) override;
  bool GetPersistentID(const VORNIdentifier& entity, VORNPersistentID& id) const override;
  VORNResult GetSupportedExportRepTypes(VORNRepTypes& types) const override;
  VORNResult GetSupportedImportRepTypes(const VORNRepTypes& offered,
                                        VORNRepTypes& types) const override;

  /// Makes an entity for a `source` that lies in no body, and links the two.
  VORNResult AddConstructionGeometry(const VORNIdentifier& source, VORNRepresentation& maker,
                                     VORNIdentifier& target);

  /// The class name of the identifiers that point at an `Entity` of a model.
  static constexpr char kEntityClassName[] = "Entity";

 protected:
  VORNResult GetNorvaneExportRep(VORNRepType type, VORNExportRepresentation*& exporter) override;
  VORNResult GetNorvaneImportRep(VORNRepType type, VORNImportRepresentation*& importer) override;

 private:
  VORNUseCountedHolder<Model> model_;
  VORNKelPartImportResult result_;
};

// The importers of a target document, each in the file of its name.
VORNImportRepresentation* NewBRepImporter(TargetDocument& target);
VORNImportRepresentation* NewDocFeatureImporter(TargetDocument& target);
VORNImportRepresentation* NewManufacturingImporter(TargetDocument& target);
VORNImportRepresentation* NewPMIImporter(TargetDocument& target);

/// Presents the facets of `model` as the visualization of `document`.
VORNExportRepresentation* NewSceneExporter(VORNDocument& document, const Model& model);

}  // namespace vornkel::modeler
