#pragma once

#include <memory>

#include <VORNBase/Options.h>
#include <VORNKel/Converter.h>
#include <VORNKel/Export.h>
#include <VORNVeltrax/Document.h>

class VORIConverterImpl;
class VORIDocumentImpl;
class VORNKelConverterMngr;
class VORNKelInputPSReference;
class VORNKelInputPSReferenceImpl;
class VORNKelPartConvertChildProcessJob;
class VORNKelPartDocument;
class VORNKelPolicy;
class VORNKelVizImportResultImpl;
class VORNVisualizationExporter;

/// The values of the option "*.*.Graphical.TessellationMode". By default a part without geometry in
/// its own scene gets a scene that is generated from its bodies.
enum class VORNKelTessellationMode : int {
  Default = 0,
  /// Such a part gives nothing. One whose scene has only annotations still gets its geometry
  /// generated, and gives nothing when that fails.
  NativeOnly = 2,
  /// When generating fails, a scene that has only annotations is given as it is.
  NativeOrGenerated = 3,
};

/// The values of the option "*.*.Graphical.VisuPurgeMode". Any value but 0 and 1 purges.
enum class VORNKelVisuPurgeMode : int {
  None = 1,
  Scene = 2,
  /// Also the bodies, if they were converted only to generate the scene.
  SceneAndBodies = 3,
};

/// The base of a modeler's importer of a part's visualization. It takes the scene from the child
/// process or the converter manager that converted the part, or else imports it in this process.
class VORNKEL_API VORNKelVisualizationImporterImpl : public VORNKelConverter {
 public:
  ~VORNKelVisualizationImporterImpl() override;

  /// Both answer a result that the caller owns; null when there is no scene, or after a failure.
  VORNKelVizImportResultImpl* Import(VORNKelPartDocument& document);
  VORNKelVizImportResultImpl* ImportWithPolicy(const VORNKelPolicy& policy,
                                               VORNKelPartDocument& document);

  /// Frees a part's scene, if the policy has a purge mode: releases `result`, gives the caller an
  /// empty one with one reference held, and drops what the part's documents kept of the scene.
  VORNResult Purge(const VORNKelPolicy& policy, VORNKelInputPSReference* reference,
                   VORNKelVizImportResultImpl*& result);

 protected:
  VORNKelVisualizationImporterImpl();

  /// `result` is the caller's, and null unless a scene was imported. For a part of a child-process
  /// batch the code is always `Failure`, and only `result` tells; a child's exception is rethrown.
  VORNResult ImportBase(const VORNKelPolicy& policy, VORNKelPartDocument& document,
                        VORNKelVizImportResultImpl*& result);

  /// The subclass's import, which normally is `ImportBase`.
  virtual VORNKelVizImportResultImpl* DoImport(const VORNKelPolicy& policy,
                                               VORNKelPartDocument& document) = 0;
  virtual void ReportImportError(const VORNResult& result, const VORNString& name,
                                 const VORNString& document_type) = 0;
  /// Both answer a document that the caller owns, or null: an empty one of the modeler's, and the
  /// one that the manager converted.
  virtual VORIDocumentImpl* NewTargetDocument() = 0;
  virtual VORIDocumentImpl* GetConvertedDocument(VORNKelConverterMngr* manager,
                                                 unsigned unique_id) = 0;

  // The two sources of a generated scene. The exporter is pre-processed, and belongs to the bodies
  // that the part's reference keeps.
  virtual VORNResult GetExportRepFromLoadedBRepDoc(VORNKelPartDocument& part,
                                                   VORNVisualizationExporter*& exporter);
  virtual VORNResult GetVizRepGeneratedFromSourceDoc(VORNKelPartDocument& part,
                                                     VORNDocument* source,
                                                     VORNVisualizationExporter*& exporter,
                                                     bool for_annotations);

  /// The document's own exporter; null when it has none.
  VORNVisualizationExporter* GetVizRepFromDoc(VORNDocument* document, bool is_source);

  /// A new document, owned by the caller, that points at the job's result. Always succeeds.
  VORNResult LoadChildProcessVisualizationDocument(VORNKelPartConvertChildProcessJob& job,
                                                   VORNDocument*& document);

 private:
  using ResultPtr = std::unique_ptr<VORNKelVizImportResultImpl>;

  // The three roads: in this process, through the converter manager, from a child process.
  VORNResult ImportSP(const VORNKelPolicy& policy, VORNKelPartDocument& part, ResultPtr& result);
  VORNResult ImportMP(const VORNKelInputPSReferenceImpl& reference, VORNKelConverterMngr& manager,
                      ResultPtr& result);
  ResultPtr ImportSpoolerEx(const VORNKelPolicy& policy, VORNKelPartDocument& part);

  VORNResult ImportLoadedPart(const VORNKelPolicy& policy, VORNKelPartDocument& part,
                              VORIDocumentImpl& source, ResultPtr& result);
  /// Chooses between the source's scene and a generated one. Succeeds with null where the
  /// tessellation mode wants no scene.
  VORNResult GetVizRep(VORNKelPartDocument& part, VORNDocument& source,
                       VORNVisualizationExporter*& exporter);
  VORNResult GetVizRepFromSourceDoc(VORNDocument& source, VORNVisualizationExporter*& exporter);
  VORNResult GetGeneratedVizRep(VORNKelPartDocument& part, VORNDocument& source,
                                VORNVisualizationExporter*& exporter, bool for_annotations);
  void InitializeConverter(const VORNKelInputPSReferenceImpl& reference, bool visualization);

  VORNOptions user_options_;
  VORNConverterHandle assembly_context_;  // Of the running import; may be empty.
  VORNConverterHandle converter_;
};
