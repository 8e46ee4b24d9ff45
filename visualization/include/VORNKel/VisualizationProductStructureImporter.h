#pragma once

#include <VORNBase/Result.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>

class VORNKelInputProductStructure;
class VORNKelPolicy;
class VORNKelVizPSImportResultImpl;

/// The base of a modeler's importer of the visualization that an assembly has above its parts.
///
/// Each import answers a result that the caller owns: an empty one for a source without such
/// visualization, and null after a failure.
class VORNKEL_API VORNKelVisualizationProductStructureImporterImpl : public VORNUseCounted {
 public:
  VORNKelVizPSImportResultImpl* Import(VORNKelInputProductStructure& structure);
  VORNKelVizPSImportResultImpl* ImportWithPolicy(const VORNKelPolicy& policy,
                                                 VORNKelInputProductStructure& structure);
  /// Imports the one scene that the source saved of the whole assembly, in place of references.
  VORNKelVizPSImportResultImpl* ImportSavedVisualization(const VORNKelPolicy& policy,
                                                         VORNKelInputProductStructure& structure);

 protected:
  /// The subclass's import, which normally is `ImportBase`.
  virtual VORNKelVizPSImportResultImpl* DoImport(const VORNKelPolicy& policy,
                                                 VORNKelInputProductStructure& structure) = 0;
  virtual void ReportImportError(const VORNResult& result, const VORNString& name,
                                 const VORNString& document_type) = 0;

  /// Fails without a report for a structure that has no instances.
  VORNResult ImportBase(const VORNKelPolicy& policy, VORNKelInputProductStructure& structure,
                        VORNKelVizPSImportResultImpl*& result);

 private:
  bool saved_mode_ = false;
};
