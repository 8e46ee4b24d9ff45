/*
 * Serves a stored scene through the exporter interface, joins two scenes into one, and answers
 * what kinds of bodies a scene holds. GetScene collects the objects of an exporter into a Scene,
 * which a default exporter then hands out through its getters. The joining constructor starts from
 * the scene of the annotations and puts a new root over the children of both graphs. A node that
 * needs another placement is copied first, so the graph it came from keeps the old one.
 */
#include <utility>
#include <vector>

#include <VORNVisualizationRep/Exporter.h>

namespace {

using Node = VORNVisualizationSceneGraphNode;
using Transform = VORNDefaultVisualizationTransform;
using vorn::viz::Get;

// A null node gives no children, and a child that cannot be fetched is left out.
std::vector<Node*> ChildrenOf(const Node* node) {
  int count = 0;
  if (node) node->GetChildCount(count);
  std::vector<Node*> children;
  for (int i = 0; i < count; ++i) {
    if (Node* child = nullptr; node->GetChildAt(i, child).IsSuccess()) children.push_back(child);
  }
  return children;
}

// Letter case does not count, and a node without a name matches nothing.
bool IsNamed(const Node& node, const char* name) {
  VORNString own;
  return node.GetName(own).IsSuccess() && own.compareToIgnoreCase(name) == 0;
}

// The kinds of bodies found in a scene. Once geometry is true, annotations may be false merely
// because the search stopped early.
struct Contents {
  bool geometry = false;
  bool annotations = false;
};

// Walks the graph with a stack of its own instead of recursion. When the root cannot be fetched
// both flags stay false, so HasNoBRepViz then says true and HasPmiVizButNoBRepViz false.
Contents ContentsOf(VORNVisualizationExporter& exporter) {
  Node* root = nullptr;
  if (exporter.GetSceneRoot(root).IsFailure()) return {};

  Contents contents;
  std::vector<std::pair<const Node*, bool>> pending = {{root, false}};
  // Finding geometry settles the answer of both callers, so the rest of the graph is not visited.
  while (!pending.empty() && !contents.geometry) {
    // This must be a copy and not a reference, since pop_back destroys the entry.
    auto [node, in_annotations] = pending.back();
    pending.pop_back();
    // The mark is handed down: a mesh body at any depth below a PMI node counts as an annotation,
    // while the same body beside that node counts as geometry.
    in_annotations = in_annotations || IsNamed(*node, Node::VORN_VIS_NODE_PMI) ||
                     node->GetBodyType() == Node::BodyType::PMI;
    if (node->GetBodyType() != Node::BodyType::None) {
      (in_annotations ? contents.annotations : contents.geometry) = true;
    }
    for (const Node* child : ChildrenOf(node)) pending.emplace_back(child, in_annotations);
  }
  return contents;
}

Transform TransformOf(const Node* node) {
  VORNVisualizationTransform* own = nullptr;
  return node && node->GetTransform(own).IsSuccess() ? Transform(*own) : Transform();
}

Transform Scaling(float factor) {
  const float matrix[3][3] = {{factor, 0, 0}, {0, factor, 0}, {0, 0, factor}};
  const float origin[3] = {};
  Transform scaling;
  scaling.SetTransform(matrix, origin);
  return scaling;
}

/// `node`, or a copy of it, with `placement` applied after its own transform.
VORNVisualizationSceneGraphNodeHandle Placed(Node& node, const Transform& placement) {
  if (placement.IsIdentity()) return &node;
  const auto copy = VORNMakeHolder<VORNDefaultVisualizationSceneGraphNode>(node);
  // The copy starts out sharing the transform object of the node, so it is given a new one instead
  // of having the shared one changed.
  copy->SetTransform(new Transform(TransformOf(&node) * placement));
  return copy;
}

}  // namespace

VORNDefaultVisualizationExporter::VORNDefaultVisualizationExporter(VORNDocument* document,
                                                                   vorn::viz::Scene scene)
    : VORNVisualizationExporter(document), scene_(std::move(scene)) {}

VORNResult VORNDefaultVisualizationExporter::GetSceneRoot(Node*& root) {
  return Get(scene_.root, root);
}

VORNResult VORNDefaultVisualizationExporter::GetViews(VORNVisualizationViewArray*& views) {
  return Get(scene_.views, views);
}

VORNResult VORNDefaultVisualizationExporter::GetCaptures(VORNVisualizationCaptureArray*& captures) {
  return Get(scene_.captures, captures);
}

VORNResult VORNDefaultVisualizationExporter::GetMaterials(
    VORNVisualizationMaterialArray*& materials) {
  return Get(scene_.materials, materials);
}

VORNResult VORNDefaultVisualizationExporter::GetVisualizationUnit(VORNUnit& unit) {
  unit = scene_.unit;
  // The unit is written even when it is unknown and the call fails.
  return vorn::viz::SuccessIf(unit != VORNUnit::Unknown);
}

VORNResult VORNDefaultVisualizationExporter::GetBackGroundColor(unsigned short& r,
                                                                unsigned short& g,
                                                                unsigned short& b) {
  if (!scene_.background) return VORNResult::Failure;
  r = (*scene_.background)[0];
  g = (*scene_.background)[1];
  b = (*scene_.background)[2];
  return VORNResult::Success;
}

VORNResult VORNDefaultVisualizationExporter::GetNativeData(VORNIdentifier&, bool&) {
  return VORNResult::Failure;
}

// Success means that the question was answered. The answer is no, in line with GetNativeData,
// which fails.
VORNResult VORNDefaultVisualizationExporter::HasNativeVisualization(bool& has) {
  has = false;
  return VORNResult::Success;
}

// The annotations supply the views, captures, materials, unit and background; the generated
// exporter adds only what hangs below its root. Without a generated exporter the scene of the
// annotations is served as it is.
VORNPMIGeneratedBRepVizExporter::VORNPMIGeneratedBRepVizExporter(
    VORNDocument* source, VORNVisualizationExporter* generated,
    VORNVisualizationExporter& annotations)
    : VORNDefaultVisualizationExporter(source, VORNVizUtils::GetScene(annotations)) {
  if (!generated) return;
  const vorn::viz::Scene geometry = VORNVizUtils::GetScene(*generated);
  // The joined scene keeps the unit of the annotations, so the geometry is scaled to it. The
  // child's own transform comes first, then that of its old root, then the scaling: with a factor
  // of 1000, a child shifted by 2 below a root shifted by 3 lands at (2 + 3) * 1000 = 5000.
  const auto factor =
      static_cast<float>(VORNUnitValue::GetScalingFactor(geometry.unit, scene_.unit));

  const auto root = VORNMakeHolder<VORNDefaultVisualizationSceneGraphNode>();
  root->SetName(Node::VORN_VIS_NODE_ROOT);
  if (VORNVisualizationAttributes* attributes = nullptr;
      scene_.root && scene_.root->GetAttributes(attributes).IsSuccess()) {
    root->SetAttributes(attributes);
  }

  // The two old roots may be placed differently, so their transforms go down to their children.
  const Transform for_geometry = TransformOf(geometry.root.get()) * Scaling(factor);
  for (Node* child : ChildrenOf(geometry.root.get())) root->AddChild(Placed(*child, for_geometry));
  const Transform for_annotations = TransformOf(scene_.root.get());
  for (Node* child : ChildrenOf(scene_.root.get())) {
    // The generated geometry takes the place of this branch; with both, the scene would hold two
    // sets of geometry. Only direct children of the root are tested.
    if (IsNamed(*child, Node::VORN_VIS_NODE_GEOMETRY)) continue;
    root->AddChild(Placed(*child, for_annotations));
  }
  // The root is replaced last, because the steps above still read the old one.
  scene_.root = root;
}

VORNResult VORNVizUtils::PreProcess(VORNVisualizationExporter& exporter) {
  exporter.ProcessUserOptions();
  return exporter.PreProcess();
}

vorn::viz::Scene VORNVizUtils::GetScene(VORNVisualizationExporter& exporter) {
  const auto fetch = [&]<class T>(VORNResult (VORNVisualizationExporter::*getter)(T*&)) {
    T* object = nullptr;
    // Anything short of complete success leaves the field null, even if the getter wrote a
    // pointer.
    return (exporter.*getter)(object).IsCompleteSuccess() ? object : nullptr;
  };
  vorn::viz::Scene scene;
  scene.root = fetch(&VORNVisualizationExporter::GetSceneRoot);
  scene.views = fetch(&VORNVisualizationExporter::GetViews);
  scene.captures = fetch(&VORNVisualizationExporter::GetCaptures);
  scene.materials = fetch(&VORNVisualizationExporter::GetMaterials);
  if (VORNUnit unit{}; exporter.GetVisualizationUnit(unit).IsCompleteSuccess()) scene.unit = unit;
  if (unsigned short r = 0, g = 0, b = 0;
      exporter.GetBackGroundColor(r, g, b).IsCompleteSuccess()) {
    scene.background = {r, g, b};
  }
  return scene;
}

bool VORNVizUtils::HasNoBRepViz(VORNVisualizationExporter& exporter) {
  return !ContentsOf(exporter).geometry;
}

bool VORNVizUtils::HasPmiVizButNoBRepViz(VORNVisualizationExporter& exporter) {
  const Contents contents = ContentsOf(exporter);
  return contents.annotations && !contents.geometry;
}
