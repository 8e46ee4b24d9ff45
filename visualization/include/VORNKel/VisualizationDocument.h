#pragma once

#include <VORNKel/Export.h>
#include <VORNVeltrax/Document.h>
#include <VORNVisualizationRep/Exporter.h>

class VORNKelVisualizationDataImpl;
class VORNKelVizImportResultImpl;

/// A document of the type "Visualization": visualization data in memory, for the framework to read.
class VORNKEL_API VORNKelVisualizationDocument : public VORNDocument {
 public:
  /// The type under which a native document is given and taken.
  static constexpr const char* kSourceDocumentType = "VORNSourceDocument";

  VORNKelVisualizationDocument(bool for_reading, bool for_writing);

  VORNResult GetType(VORNString& type) const override;
  bool IsThreadSafe() const override { return true; }
  VORNResult GetNativeDocument(void*& native, VORNString& type) const override;
  VORNResult SetNativeDocument(void* native, const VORNString& type) override;
  VORNResult GetSupportedExportRepTypes(VORNRepTypes& types) const override;
  VORNResult GetSupportedImportRepTypes(const VORNRepTypes& offered,
                                        VORNRepTypes& types) const override;

  /// The result is not owned. Null is ignored.
  void SetVisualizationImportResult(VORNKelVizImportResultImpl* result);
  VORNKelVizImportResultImpl* GetVisualizationImportResult() const { return import_result_; }

 protected:
  VORNResult GetNorvaneExportRep(VORNRepType type, VORNExportRepresentation*& exporter) override;
  VORNResult DoSave() override { return VORNResult::Failure; }

 private:
  VORNKelVizImportResultImpl* import_result_ = nullptr;
  void* native_document_ = nullptr;
};

/// Presents the visualization data of any document (`VORNDocument::GetVisualization`) to the
/// framework. It takes scene, views and captures once, when it is first pre-processed.
class VORNKEL_API VORNKelVisualizationExporterImpl : public VORNDefaultVisualizationExporter {
 public:
  explicit VORNKelVisualizationExporterImpl(VORNDocument* document);

  /// That of the data or, if that has none, of the document.
  VORNResult GetVisualizationUnit(VORNUnit& unit) override;
  VORNResult GetNativeData(VORNIdentifier& data, bool& held) override;
  VORNResult HasNativeVisualization(bool& has) override;

 protected:
  VORNResult DoPreProcess() override;

 private:
  /// Null without a document, or without data.
  VORNKelVisualizationDataImpl* GetData() const;

  bool pre_processed_ = false;
};
