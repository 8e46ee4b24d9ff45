#include <VORNVisualizationRep/SceneGraph.h>

using vorn::viz::GetBlock;
using vorn::viz::Set;
using vorn::viz::SetBlock;

namespace {

using Node = VORNVisualizationSceneGraphNode;

template <class Part>
Part* PartOf(const Node& node, VORNResult (Node::*get)(Part*&) const) {
  Part* part = nullptr;
  return (node.*get)(part).IsSuccess() ? part : nullptr;
}

}  // namespace

VORNResult VORNDefaultVisualizationBoundingVolume::GetBoundingBox(float* low, float* high) const {
  if (!low || !high) return VORNResult::Failure;
  GetBlock(low_, low);
  return GetBlock(high_, high);
}

VORNResult VORNDefaultVisualizationBoundingVolume::SetBoundingBox(const float* low,
                                                                  const float* high) {
  if (!low || !high) return VORNResult::Failure;
  SetBlock(low_, low);
  return SetBlock(high_, high);
}

VORNResult VORNDefaultVisualizationBoundingVolume::GetBoundingSphere(float* center,
                                                                     float& radius) const {
  const VORNResult result = GetBlock(center_, center);
  return result.IsSuccess() ? Set(radius, radius_) : result;
}

VORNResult VORNDefaultVisualizationBoundingVolume::SetBoundingSphere(const float* center,
                                                                     float radius) {
  const VORNResult result = SetBlock(center_, center);
  return result.IsSuccess() ? Set(radius_, radius) : result;
}

VORNDefaultVisualizationSceneGraphNode::VORNDefaultVisualizationSceneGraphNode(const Node& other)
    : attributes_(PartOf(other, &Node::GetAttributes)),
      transform_(PartOf(other, &Node::GetTransform)),
      volume_(PartOf(other, &Node::GetBoundingVolume)) {
  if (VORNString name; other.GetName(name).IsSuccess()) name_ = name;
  if (VORNString name; other.GetGroupName(name).IsSuccess()) group_name_ = name;

  int count = 0;
  other.GetChildCount(count);
  for (int i = 0; i < count; ++i) {
    if (Node* child = nullptr; other.GetChildAt(i, child).IsSuccess()) AddChild(child);
  }

  // The bodies that `other` lacks are null, and refused.
  SetVisualizationMeshBody(PartOf(other, &Node::GetVisualizationMeshBody));
  SetVisualizationWireBody(PartOf(other, &Node::GetVisualizationWireBody));
  SetVisualizationPointBody(PartOf(other, &Node::GetVisualizationPointBody));
  SetVisualizationPMIBody(PartOf(other, &Node::GetVisualizationPMIBody));
}

VORNResult VORNDefaultVisualizationSceneGraphNode::SetBody(
    BodyType type, const VORNReferenceHandle<VORNVisualizationBody>& body) {
  if (!body) return VORNResult::Failure;
  body_type_ = type;
  return Set(body_, body);
}
