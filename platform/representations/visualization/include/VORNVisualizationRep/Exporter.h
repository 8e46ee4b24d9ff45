#pragma once

#include <array>
#include <optional>

#include <VORNBase/Unit.h>
#include <VORNVeltrax/Representation.h>
#include <VORNVisualizationRep/Material.h>
#include <VORNVisualizationRep/SceneGraph.h>
#include <VORNVisualizationRep/Views.h>

namespace vorn::viz {

/// All that an exporter has to show. Each part may be missing.
struct Scene {
  VORNVisualizationSceneGraphNodeHandle root;
  VORNVisualizationViewArrayHandle views;
  VORNVisualizationCaptureArrayHandle captures;
  VORNVisualizationMaterialArrayHandle materials;
  VORNUnit unit = VORNUnit::Unknown;
  std::optional<std::array<unsigned short, 3>> background;
};

}  // namespace vorn::viz

/// Reads the visualization of a document. What it hands out is borrowed; a getter fails when there
/// is nothing to give.
class VORN_API VORNVisualizationExporter : public VORNExportRepresentation {
 public:
  /// Whether the placements of a definition show one scene or each their own.
  enum class VORNVisualizationDataSharing : int { None = 0, Shared = 1, PerInstance = 2 };

  VORNRepType GetType() const override { return VORNRepType::Visualization; }

  /// Whether this is a `VORNVisualizationAsmExporter`.
  virtual bool GetIsAssemblyExporter() const { return false; }

  virtual VORNResult GetSceneRoot(VORNVisualizationSceneGraphNode*& root) = 0;
  virtual VORNResult GetViews(VORNVisualizationViewArray*& views) = 0;
  virtual VORNResult GetCaptures(VORNVisualizationCaptureArray*& captures) = 0;
  virtual VORNResult GetMaterials(VORNVisualizationMaterialArray*& materials) = 0;
  virtual VORNResult GetVisualizationUnit(VORNUnit& unit) = 0;
  virtual VORNResult GetBackGroundColor(unsigned short& r, unsigned short& g,
                                        unsigned short& b) = 0;

  /// The source's own form of its visualization; with `held`, the caller is to delete it.
  virtual VORNResult GetNativeData(VORNIdentifier& data, bool& held) = 0;
  virtual VORNResult HasNativeVisualization(bool& has) = 0;

 protected:
  using VORNExportRepresentation::VORNExportRepresentation;
};

/// An exporter over a scene in memory, without native data.
class VORN_API VORNDefaultVisualizationExporter : public VORNVisualizationExporter {
 public:
  explicit VORNDefaultVisualizationExporter(VORNDocument* document, vorn::viz::Scene scene = {});

  VORNResult GetSceneRoot(VORNVisualizationSceneGraphNode*& root) override;
  VORNResult GetViews(VORNVisualizationViewArray*& views) override;
  VORNResult GetCaptures(VORNVisualizationCaptureArray*& captures) override;
  VORNResult GetMaterials(VORNVisualizationMaterialArray*& materials) override;
  VORNResult GetVisualizationUnit(VORNUnit& unit) override;
  VORNResult GetBackGroundColor(unsigned short& r, unsigned short& g, unsigned short& b) override;
  VORNResult GetNativeData(VORNIdentifier& data, bool& held) override;
  VORNResult HasNativeVisualization(bool& has) override;

 protected:
  vorn::viz::Scene scene_;
};

/// The annotations of a source's scene beside the geometry of a scene that was generated from its
/// bodies. All but the geometry is the source's, its unit included.
class VORN_API VORNPMIGeneratedBRepVizExporter : public VORNDefaultVisualizationExporter {
 public:
  /// Both exporters must be pre-processed; `generated` may be null. It keeps neither.
  VORNPMIGeneratedBRepVizExporter(VORNDocument* source, VORNVisualizationExporter* generated,
                                  VORNVisualizationExporter& annotations);
};

class VORN_API VORNVizUtils {
 public:
  /// Has the exporter read its options and make its scene.
  static VORNResult PreProcess(VORNVisualizationExporter& exporter);
  /// All that a pre-processed exporter shows.
  static vorn::viz::Scene GetScene(VORNVisualizationExporter& exporter);

  /// Whether the scene has no body outside its annotations.
  static bool HasNoBRepViz(VORNVisualizationExporter& exporter);
  static bool HasPmiVizButNoBRepViz(VORNVisualizationExporter& exporter);
};
