#pragma once

#include <VORNKel/OutputPart.h>
#include <VORNKel/OutputProductStructureBuilder.h>
#include <VORNKel/ProductStructureExporter.h>
#include <VORNKelModeler/Export.h>
#include <VORNKelModeler/Model.h>

class VORNKelPartImportResult;

// The modeler's side of an export.

namespace vornkel::modeler {

/// The type tag of a `Model*`, for `VORNKelOutputPSReference::SetPart`.
inline constexpr const char* kModelTypeTag = "vornkel::modeler::Model";

/// A part to be written. It keeps its model alive.
class VORNKELMODELER_API OutputPart final : public VORNKelOutputPart {
 public:
  /// `model` may be null.
  explicit OutputPart(Model* model = nullptr);
  /// The bodies, the coordinate systems and the user properties of an imported part.
  explicit OutputPart(const VORNKelPartImportResult& imported);

 private:
  void ResolvePartBRepData(void*& data, const char* type_tag) override;

  VORNUseCountedHolder<Model> model_;
};

/// Builds an output product structure whose parts are the modeler's.
class VORNKELMODELER_API Builder : public VORNKelOutputProductStructureBuilder {
 public:
  using VORNKelOutputProductStructureBuilder::VORNKelOutputProductStructureBuilder;

 protected:
  VORNResult ImportPart(unsigned unique_id, const VORNKelPolicy& policy) override;
  VORNKelVisualizationImporterImpl* CreateVisualizationImporter() override;
  VORNKelVisualizationProductStructureImporterImpl* CreateVisualizationPSImporter() override;
};

/// Also imports the parts that are still undefined, before it writes.
class VORNKELMODELER_API ProductStructureExporter : public VORNKelProductStructureExporter {
 protected:
  VORNResult ImportPartReference(const VORNKelPolicy& policy, const VORNKelInputPSReference& input,
                                 VORNKelAsmPSReference* output) const override;
};

}  // namespace vornkel::modeler
