#pragma once

#include <VORNKel/VisualizationImporter.h>
#include <VORNKel/VisualizationProductStructureImporter.h>
#include <VORNKelModeler/Export.h>

// The modeler's importers of visualization. Their failures go to the system object's reporter.

namespace vornkel::modeler {

/// Imports a part's own scene or, for want of one, the facets of its faces.
class VORNKELMODELER_API VisualizationImporter : public VORNKelVisualizationImporterImpl {
 public:
  /// Whether the last import failed, rather than found no scene.
  bool HasFailed() const { return reported_; }

 protected:
  VORNKelVizImportResultImpl* DoImport(const VORNKelPolicy& policy,
                                       VORNKelPartDocument& document) override;
  void ReportImportError(const VORNResult& result, const VORNString& name,
                         const VORNString& document_type) override;
  VORIDocumentImpl* NewTargetDocument() override;
  VORIDocumentImpl* GetConvertedDocument(VORNKelConverterMngr* manager,
                                         unsigned unique_id) override;

 private:
  bool reported_ = false;
};

class VORNKELMODELER_API AssemblyVisualizationImporter
    : public VORNKelVisualizationProductStructureImporterImpl {
 protected:
  VORNKelVizPSImportResultImpl* DoImport(const VORNKelPolicy& policy,
                                         VORNKelInputProductStructure& structure) override;
  void ReportImportError(const VORNResult& result, const VORNString& name,
                         const VORNString& document_type) override;
};

}  // namespace vornkel::modeler
