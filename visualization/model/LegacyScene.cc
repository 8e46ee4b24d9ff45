/*
 * Turns a scene whose bodies hang below Group nodes into one with a single Geometry node that
 * sorts them into Meshes, Wires and Points. The entry point picks out the root's children by type;
 * a collector then walks each group depth first, handing the transform and the attributes gathered
 * so far down the recursion. A leaf that needs no change is shared with the old scene, another is
 * copied with its placement worked into the coordinates. All leaves must be collected before the
 * Geometry node is made, since containers that are still empty are left out at that moment.
 */
#include "visualization/model/LegacyScene.h"

#include <vector>

#include <VORNKel/VizNodeTypesUtil.h>

namespace vornkel::viz {
namespace {

using Node = VORNVisualizationSceneGraphNode;
using NewNode = VORNDefaultVisualizationSceneGraphNode;
using NewNodeHandle = VORNDefaultVisualizationSceneGraphNodeHandle;
using NodeType = VORNKelVizNodeImpl::VORNKelVizNodeType;
using Transform = VORNDefaultVisualizationTransform;

NodeType TypeOf(const Node* node) {
  return VORNKelVizNodeTypesUtil::VORNVizRepNodeNameToVORNKelVizNodeType(
      Fetch(node, &Node::GetName));
}

std::vector<Node*> ChildrenOf(const Node* node) {
  // A null node counts zero children and so gives an empty list, which lets callers pass a missing
  // PMI node without a test.
  std::vector<Node*> children;
  for (int i = 0, count = Fetch(node, &Node::GetChildCount); i < count; ++i) {
    if (Node* child = Fetch(node, &Node::GetChildAt, i)) children.push_back(child);
  }
  return children;
}

Transform TransformOf(const Node* node) {
  const VORNVisualizationTransform* transform = Fetch(node, &Node::GetTransform);
  return transform ? Transform(*transform) : Transform();
}

NewNodeHandle MakeNode(const char* name) {
  const NewNodeHandle node = new NewNode;
  node->SetName(name);
  return node;
}

void AddUnlessEmpty(NewNode& parent, const NewNodeHandle& child) {
  // A container that still reports itself a leaf has received nothing.
  if (!Fetch(child, &Node::IsLeaf)) parent.AddChild(child);
}

/// Gives `leaf` a moved copy in place of the body that `get` finds on it, if any.
template <class Getter, class Setter>
void MoveBody(NewNode& leaf, Getter get, Setter set, const Transform& placement) {
  const auto* body = Fetch(&leaf, get);
  if (!body) return;
  // The move is done on a clone, because the source leaf may still hold the body found here.
  const auto copy = body->Clone();
  copy->ApplyTransformation(placement);
  (leaf.*set)(copy);
}

/// A copy of `leaf` whose coordinates have `placement` in them, so that it needs no transform.
NewNodeHandle PlacedCopy(const Node& leaf, const Transform& placement) {
  const NewNodeHandle copy = new NewNode(leaf);
  // The placement goes into the coordinates, so a transform left on the copy would move the body a
  // second time.
  copy->SetTransform(nullptr);
  if (placement.IsIdentity()) return copy;
  // The volume enclosed the body before the move. It is dropped, not recomputed.
  copy->SetBoundingVolume(nullptr);
  MoveBody(*copy, &Node::GetVisualizationMeshBody, &NewNode::SetVisualizationMeshBody, placement);
  MoveBody(*copy, &Node::GetVisualizationWireBody, &NewNode::SetVisualizationWireBody, placement);
  MoveBody(*copy, &Node::GetVisualizationPointBody, &NewNode::SetVisualizationPointBody, placement);
  return copy;
}

/// Sorts body leaves into Meshes, Wires and Points.
class GeometryCollector {
 public:
  /// `above` and `inherited`, which may be null, are what the node's ancestors add up to.
  void FindLegacyData(Node* node, const Transform& above,
                      const VORNVisualizationAttributesHandle& inherited) {
    const Transform own_transform = TransformOf(node);
    // The order matters, as matrix products do not commute: a leaf L in a group G under a root R
    // gets L * (G * R).
    const Transform placement = own_transform * above;
    const VORNVisualizationAttributes* own_attributes = Fetch(node, &Node::GetAttributes);
    // A node without attributes passes the inherited handle on as it is, null included.
    const auto attributes = own_attributes ? Merge(inherited, *own_attributes) : inherited;

    if (!Fetch(node, &Node::IsLeaf)) {
      for (Node* child : ChildrenOf(node)) FindLegacyData(child, placement, attributes);
      return;
    }
    NewNode* container = ContainerFor(node);
    // A leaf that is no mesh, wire or point set is left out of the new scene.
    if (!container) return;
    // Testing the placement alone is not enough. If the groups shift by -5 and the leaf by +5, the
    // placement is the identity, but the shared leaf would still carry its +5 without the groups
    // that cancel it.
    if (!own_attributes && placement.IsIdentity() && own_transform.IsIdentity()) {
      container->AddChild(node);
      return;
    }
    const NewNodeHandle copy = PlacedCopy(*node, placement);
    // Only a leaf with attributes of its own inherits those of its groups.
    if (own_attributes) copy->SetAttributes(attributes);
    container->AddChild(copy);
  }

  /// These leaves are taken as they are.
  void MoveZNTConstructedGeometry(const Node* pmi) {
    // Only direct children of a constructed geometry node are taken; nothing here descends
    // further.
    for (const Node* child : ChildrenOf(pmi)) {
      if (TypeOf(child) != NodeType::ZNTConstructedGeometry) continue;
      for (Node* leaf : ChildrenOf(child)) {
        if (NewNode* container = ContainerFor(leaf)) container->AddChild(leaf);
      }
    }
  }

  NewNodeHandle MakeGeometryNode() const {
    const NewNodeHandle geometry = MakeNode(Node::VORN_VIS_NODE_GEOMETRY);
    for (const auto& container : {meshes_, wires_, points_}) AddUnlessEmpty(*geometry, container);
    return geometry;
  }

 private:
  static VORNVisualizationAttributesHandle Merge(const VORNVisualizationAttributesHandle& inherited,
                                                 const VORNVisualizationAttributes& own) {
    const auto merged = VORNMakeHolder<VORNDefaultVisualizationAttributes>();
    if (inherited) merged->OverrideWith(*inherited);
    // This comes second so that the node's own values win over the inherited ones.
    merged->OverrideWith(own);
    return merged;
  }

  // The pointer is borrowed from the collector's handles.
  NewNode* ContainerFor(const Node* leaf) const {
    switch (TypeOf(leaf)) {
      case NodeType::Mesh:
        return meshes_.get();
      case NodeType::Wire:
        return wires_.get();
      case NodeType::PointSet:
        return points_.get();
      default:
        return nullptr;
    }
  }

  NewNodeHandle meshes_ = MakeNode(Node::VORN_VIS_NODE_MESHES);
  NewNodeHandle wires_ = MakeNode(Node::VORN_VIS_NODE_WIREFRAMES);
  NewNodeHandle points_ = MakeNode(Node::VORN_VIS_NODE_POINTS);
};

NewNodeHandle WithoutConstructedGeometry(const Node* pmi) {
  // For a null `pmi` this node stays without children, and the caller then leaves it out.
  const NewNodeHandle rest = MakeNode(Node::VORN_VIS_NODE_PMI);
  rest->SetAttributes(Fetch(pmi, &Node::GetAttributes));
  for (Node* child : ChildrenOf(pmi)) {
    if (TypeOf(child) != NodeType::ZNTConstructedGeometry) rest->AddChild(child);
  }
  return rest;
}

}  // namespace

VORNVisualizationSceneGraphNodeHandle RewrapLegacyScene(const Node& root) {
  std::vector<Node*> groups;
  const Node* pmi = nullptr;
  for (Node* child : ChildrenOf(&root)) {
    const NodeType type = TypeOf(child);
    if (type == NodeType::Geometry) return nullptr;
    if (type == NodeType::Group) groups.push_back(child);
    if (type == NodeType::PMI) pmi = child;
  }

  GeometryCollector collector;
  // The new root gets no transform, so the old root's is the starting point for the leaves.
  for (Node* group : groups) collector.FindLegacyData(group, TransformOf(&root), nullptr);
  collector.MoveZNTConstructedGeometry(pmi);
  const NewNodeHandle geometry = collector.MakeGeometryNode();
  // This is tested after the constructed geometry has been moved, so a scene whose only bodies are
  // of that kind is still rewrapped.
  if (Fetch(geometry, &Node::IsLeaf)) return nullptr;

  const NewNodeHandle new_root = MakeNode(Node::VORN_VIS_NODE_ROOT);
  new_root->AddChild(geometry);
  AddUnlessEmpty(*new_root, WithoutConstructedGeometry(pmi));
  return new_root;
}

}  // namespace vornkel::viz
