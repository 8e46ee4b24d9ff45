/*
 * Gives read access to one scene graph node: its type, names, children, attributes, transform and
 * bodies. Each accessor asks the node through the handle, and Wrap turns a fetched part into its
 * wrapper type. The node type is not stored but worked out from the node's name.
 */
#include <VORNKel/VizNode.h>
#include <VORNKel/VizNodeTypesUtil.h>

using vornkel::viz::Call;
using vornkel::viz::Fetch;
using vornkel::viz::Wrap;

// The name decides the type, so a node that is renamed also changes type for callers of this
// method.
VORNKelVizNodeImpl::VORNKelVizNodeType VORNKelVizNodeImpl::GetType() const {
  return VORNKelVizNodeTypesUtil::VORNVizRepNodeNameToVORNKelVizNodeType(
      Fetch(handle_, &Object::GetName));
}

bool VORNKelVizNodeImpl::GetGroupName(VORNString& name) const {
  return Call(handle_, &Object::GetGroupName, name);
}

bool VORNKelVizNodeImpl::IsLeaf() const { return Fetch(handle_, &Object::IsLeaf); }

int VORNKelVizNodeImpl::GetChildCount() const { return Fetch(handle_, &Object::GetChildCount); }

VORNKelVizNodeImpl* VORNKelVizNodeImpl::GetChildAt(int index) const {
  return Wrap<VORNKelVizNodeImpl>(Fetch(handle_, &Object::GetChildAt, index));
}

VORNKelVizChildIterImpl* VORNKelVizNodeImpl::GetChildIterator() const {
  return new VORNKelVizChildIterImpl(this);
}

VORNKelVizAttributesImpl* VORNKelVizNodeImpl::GetAttributes() const {
  return Wrap<VORNKelVizAttributesImpl>(Fetch(handle_, &Object::GetAttributes));
}

const VORNVisualizationTransform* VORNKelVizNodeImpl::GetTransform() const {
  return Fetch(handle_, &Object::GetTransform);
}

// An identity transform is reported like a missing one: the result is false and neither pointer is
// written. A caller can therefore read false as nothing to apply.
bool VORNKelVizNodeImpl::GetTransform(const float** matrix, const float** translation) const {
  const VORNVisualizationTransform* transform = GetTransform();
  if (!matrix || !translation || !transform || transform->IsIdentity()) return false;
  // Hands out pointers to the numbers rather than copies, and only the status tells whether they
  // may be used.
  return transform->GetTransform(*matrix, *translation).IsSuccess();
}

VORNKelVizMeshImpl* VORNKelVizNodeImpl::GetMesh() const {
  return Wrap<VORNKelVizMeshImpl>(Fetch(handle_, &Object::GetVisualizationMeshBody));
}

VORNKelVizWireImpl* VORNKelVizNodeImpl::GetWire() const {
  return Wrap<VORNKelVizWireImpl>(Fetch(handle_, &Object::GetVisualizationWireBody));
}

VORNKelVizPointSetImpl* VORNKelVizNodeImpl::GetPointSet() const {
  return Wrap<VORNKelVizPointSetImpl>(Fetch(handle_, &Object::GetVisualizationPointBody));
}

VORNKelVizPMIImpl* VORNKelVizNodeImpl::GetPMI() const {
  return Wrap<VORNKelVizPMIImpl>(Fetch(handle_, &Object::GetVisualizationPMIBody));
}
