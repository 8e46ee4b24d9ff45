#pragma once

#include <map>
#include <memory>

#include <VORNKel/Export.h>
#include <VORNKel/InputProductStructure.h>
#include <VORNKel/OutputProductStructure.h>
#include <VORNKel/PSImportResult.h>
#include <VORNKel/Rep.h>

class VORNKelPolicy;
class VORNKelVisualizationImporterImpl;
class VORNKelVisualizationProductStructureImporterImpl;

/// Turns an imported assembly into one that can be written: `Initialize` mirrors its tree, and
/// `Finalize` translates its parts. The modeler supplies the subclass.
class VORNKEL_API VORNKelOutputProductStructureBuilder : public VORNUseCounted {
 public:
  /// Shares both, so they need not outlive the builder.
  VORNKelOutputProductStructureBuilder(const VORNKelInputProductStructure& input,
                                       const VORNKelPSImportResult& import_result);
  ~VORNKelOutputProductStructureBuilder() override;

  void Initialize();

  /// Translates each part whose file is there, as `Mechanical` data or as `Visualization`; any
  /// other value translates nothing. A part that fails stays undefined. The caller owns the
  /// structure, which is null without an `Initialize`.
  VORNKelOutputProductStructure* Finalize(const VORNKelPolicy& policy, VORNKelRep rep);

 protected:
  /// Translates the input's part with this ID, and gives it to the output reference of the same ID.
  virtual VORNResult ImportPart(unsigned unique_id, const VORNKelPolicy& policy) = 0;
  /// Both answer a new importer that the caller owns, or null.
  virtual VORNKelVisualizationImporterImpl* CreateVisualizationImporter() = 0;
  virtual VORNKelVisualizationProductStructureImporterImpl* CreateVisualizationPSImporter() = 0;

  const VORNKelInputProductStructure& GetInput() const { return input_; }
  /// Between `Initialize` and the end of `Finalize`.
  VORNKelOutputProductStructure& GetOutput() const { return *output_; }

 private:
  using ReferencesByPID = std::map<VORNString, VORNKelAsmPSReference*>;

  bool IsLeftToTheWriter(VORNKelRep rep) const;
  void TranslatePart(VORNKelAsmPSReference& part, const VORNKelPolicy& policy, VORNKelRep rep);
  VORNResult ImportPartVisu(unsigned unique_id, const VORNKelPolicy& policy);
  void ImportAssemblyVisualization(const VORNKelPolicy& policy, const ReferencesByPID& references);

  VORNKelInputProductStructure input_;
  VORNKelPSImportResult import_result_;
  std::unique_ptr<VORNKelOutputProductStructure> output_;
};
