/*
 * Builds the output scene graph: a root, children of a given type, and the attributes, transform
 * and body of each node. MakeSceneRoot gives an empty wrapper its node, and AddChild grows the
 * tree from there. A node's type is kept as its name, which is written when the node is made and
 * translated back when the type is asked for. New parts are attached to the node and returned as
 * wrappers to be filled in.
 */
#include <cstring>

#include <VORNKel/VizNodeTypesUtil.h>
#include <VORNKel/VizOutputNode.h>

#include "visualization/model/Attach.h"

using vornkel::viz::Ask;
using vornkel::viz::Attach;
using vornkel::viz::Fetch;

namespace {

using Node = VORNVisualizationSceneGraphNode;
using NodeType = VORNKelVizNodeImpl::VORNKelVizNodeType;

/// Whether a node of this type stands for one body or one annotation.
bool IsSingleItem(NodeType type) {
  // Both ends count as inside. The ranges below depend on the order of the enumeration, so a type
  // inserted between two ends becomes a single item, and moving an end changes which types are
  // covered.
  const auto within = [type](NodeType first, NodeType last) {
    return type >= first && type <= last;
  };
  return type == NodeType::Mesh || type == NodeType::Wire || type == NodeType::PointSet ||
         within(NodeType::Note, NodeType::PLVNote) ||
         within(NodeType::SimpleDatum, NodeType::UnknownDatum) ||
         within(NodeType::BasicDimension, NodeType::UnknownDimension) ||
         within(NodeType::StraightnessGeomTol, NodeType::UnknownGeomTol) ||
         type == NodeType::Roughness;
}

}  // namespace

bool VORNKelVizOutputTransformImpl::SetData(const float* matrix, const float* translation) {
  // The matrix must hold nine floats. A null matrix returns false and leaves the transform as it
  // was.
  if (!matrix) return false;
  float rows[3][3];
  // SetTransform takes a 3 by 3 array, which a plain float pointer cannot stand in for, so the
  // numbers are copied over. Floats 0 to 2 become the first row, 3 to 5 the second and 6 to 8 the
  // third.
  std::memcpy(rows, matrix, sizeof rows);
  return Tell(&Object::SetTransform, rows, translation);
}

bool VORNKelVizOutputNodeImpl::MakeSceneRoot() {
  // Works only on a wrapper without a node, so an existing tree cannot be replaced by accident. A
  // second call returns false.
  if (handle_) return false;
  handle_ = new Object;
  return Tell(&Object::SetName, VORNKelVizNodeTypesUtil::AsString(NodeType::Root));
}

// Goes through the reading wrapper so that names are turned into types by the same rule for input
// and output nodes.
NodeType VORNKelVizOutputNodeImpl::GetType() const { return VORNKelVizNodeImpl(handle_).GetType(); }

bool VORNKelVizOutputNodeImpl::IsLeaf() const { return Fetch(handle_, &Node::IsLeaf); }

bool VORNKelVizOutputNodeImpl::SetGroupName(const VORNString& name) {
  return Tell(&Object::SetGroupName, name);
}

VORNKelVizOutputNodeImpl* VORNKelVizOutputNodeImpl::AddChild(NodeType type) {
  using Util = VORNKelVizNodeTypesUtil;
  // Both conditions must hold for a refusal. A leaf of type Mesh gives null, while a leaf whose
  // type is not a single item can take its first child.
  if (IsLeaf() && IsSingleItem(GetType())) return nullptr;
  const auto child = VORNMakeHolder<Object>();
  // The type is turned into its text and then into the name used in the scene graph. GetType has
  // nothing but this name to go by later.
  child->SetName(Util::VORNKelVizNodeNameToVORNVizRepNodeName(Util::AsString(type)));
  return Attach<VORNKelVizOutputNodeImpl>(handle_, &Object::AddChild, child);
}

VORNKelVizOutputAttributesImpl* VORNKelVizOutputNodeImpl::AddAttributes() {
  return Attach<VORNKelVizOutputAttributesImpl>(
      handle_, &Object::SetAttributes, VORNMakeHolder<VORNDefaultVisualizationAttributes>());
}

VORNKelVizOutputTransformImpl* VORNKelVizOutputNodeImpl::AddTransform() {
  return Attach<VORNKelVizOutputTransformImpl>(handle_, &Object::SetTransform,
                                               VORNMakeHolder<VORNDefaultVisualizationTransform>());
}

VORNKelVizOutputMeshImpl* VORNKelVizOutputNodeImpl::AddMeshBody() {
  // A node carries at most one body. Once it has one of any kind, this method and the other three
  // that add a body return null and leave the first in place.
  if (!TakesBody()) return nullptr;
  return Attach<VORNKelVizOutputMeshImpl>(handle_, &Object::SetVisualizationMeshBody,
                                          VORNMakeHolder<VORNDefaultVisualizationMeshBody>());
}

VORNKelVizOutputWireImpl* VORNKelVizOutputNodeImpl::AddWireBody() {
  if (!TakesBody()) return nullptr;
  return Attach<VORNKelVizOutputWireImpl>(handle_, &Object::SetVisualizationWireBody,
                                          VORNMakeHolder<VORNDefaultVisualizationWireBody>());
}

VORNKelVizOutputPointSetImpl* VORNKelVizOutputNodeImpl::AddPointsBody() {
  if (!TakesBody()) return nullptr;
  return Attach<VORNKelVizOutputPointSetImpl>(handle_, &Object::SetVisualizationPointBody,
                                              VORNMakeHolder<VORNDefaultVisualizationPointBody>());
}

VORNKelVizOutputPMIImpl* VORNKelVizOutputNodeImpl::AddPMIBody() {
  if (!TakesBody()) return nullptr;
  return Attach<VORNKelVizOutputPMIImpl>(handle_, &Object::SetVisualizationPMIBody,
                                         VORNMakeHolder<VORNDefaultVisualizationPMIBody>());
}

// Copies the name, group name, attributes and transform of one input node. Children and bodies are
// not copied and have to be added separately.
bool VORNKelVizOutputNodeImpl::CopyInput(const VORNKelVizNodeImpl* input) {
  VORNVisualizationSceneGraphNodeHandle source;
  if (input) input->GetSceneNode(source);
  // source is still empty if input was null, so this one test covers both a null input and an
  // input without a scene node.
  if (!handle_ || !source) return false;

  // This replaces the name given by AddChild, and with it the node's type. A name that cannot be
  // read leaves the present one standing, and the same goes for the group name.
  if (const auto name = Ask(source, &Node::GetName)) handle_->SetName(*name);
  if (const auto name = Ask(source, &Node::GetGroupName)) handle_->SetGroupName(*name);
  if (const auto* attributes = Fetch(source, &Node::GetAttributes)) {
    // The output gets a new object constructed from the input's attributes, not the input's own
    // pointer. The transform below is handled alike.
    handle_->SetAttributes(new VORNDefaultVisualizationAttributes(*attributes));
  }
  if (const auto* transform = Fetch(source, &Node::GetTransform)) {
    handle_->SetTransform(new VORNDefaultVisualizationTransform(*transform));
  }
  return true;
}

// The null test must come first, since the body type is read straight through the handle.
bool VORNKelVizOutputNodeImpl::TakesBody() const {
  return handle_ && handle_->GetBodyType() == Node::BodyType::None;
}
