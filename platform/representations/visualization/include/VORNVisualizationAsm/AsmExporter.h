#pragma once

#include <optional>
#include <utility>

#include <VORNVisualizationRep/Exporter.h>

/// The visualization that one definition of an assembly has of its own, beside that of its parts.
struct VORN_API VORNVisualizationAsmReference : VORNReferenceCount {
  ~VORNVisualizationAsmReference() override;

  VORNString name;
  VORNString pid;
  std::optional<bool> is_part;
  VORNVisualizationExporter::VORNVisualizationDataSharing sharing = {};
  vorn::viz::Scene scene;
};

using VORNVisualizationAsmReferenceHandle = VORNReferenceHandle<VORNVisualizationAsmReference>;

class VORN_API VORNVisualizationAsmReferenceArray : public VORNReferenceCount {
 public:
  ~VORNVisualizationAsmReferenceArray() override;

  VORNResult GetReferenceCount(int& count) const { return references_.GetCount(count); }
  VORNResult GetReference(int index, VORNVisualizationAsmReference*& reference) const {
    return references_.GetAt(index, reference);
  }
  VORNResult AddReference(const VORNVisualizationAsmReferenceHandle& reference) {
    return references_.Add(reference);
  }

 private:
  vorn::viz::List<VORNVisualizationAsmReference> references_;
};

using VORNVisualizationAsmReferenceArrayHandle =
    VORNReferenceHandle<VORNVisualizationAsmReferenceArray>;

/// Reads the visualization of an assembly itself.
class VORN_API VORNVisualizationAsmExporter : public VORNDefaultVisualizationExporter {
 public:
  ~VORNVisualizationAsmExporter() override;

  bool GetIsAssemblyExporter() const final { return true; }

  /// A new array each time, whose links the caller may resolve in place.
  virtual VORNResult GetReferences(VORNVisualizationAsmReferenceArrayHandle& references) = 0;
  /// One scene for the whole assembly, if the source saved one.
  virtual VORNResult GetSavedSceneRoot(VORNVisualizationSceneGraphNode*& root) = 0;

 protected:
  using VORNDefaultVisualizationExporter::VORNDefaultVisualizationExporter;
};
