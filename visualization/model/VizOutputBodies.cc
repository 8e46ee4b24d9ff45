/*
 * Builds mesh, wire, point set and annotation bodies for output. The body holds points, normals
 * and a color, and passes them to each face, edge or point group as that element is created.
 * Points and normals must therefore be set on the body before the elements that are to use them
 * are added. Each new element is attached to the body and returned as a wrapper, through which it
 * can be given its own data.
 */
#include <VORNKel/VizOutputBodies.h>

#include "visualization/model/Attach.h"

using vornkel::viz::Attach;
using vornkel::viz::Call;

void VORNKelVizOutputBodyImpl::SetPoints(int count, const float* points) {
  // Null or empty input is ignored and keeps the points set before. New input makes a new array,
  // so elements added earlier are not changed by it.
  if (points && count > 0) points_ = MakePoints(count, points);
}

void VORNKelVizOutputBodyImpl::SetGeometryType(int type) {
  using Type = VORNVisualizationBody::VizGeometryType_t;
  const auto given = static_cast<Type>(type);
  // Accepts everything from Solid to Wire, which relies on the valid types lying next to each
  // other in the enumeration. Any other number becomes Undefined.
  geometry_type_ = given >= Type::Solid && given <= Type::Wire ? given : Type::Undefined;
}

// Mesh, wire and annotation edges all start from this polyline, so they take the body's points and
// color in the same way.
VORNDefaultVisualizationPolylineHandle VORNKelVizOutputBodyImpl::MakePolyline() const {
  const auto polyline = VORNMakeHolder<VORNDefaultVisualizationPolyline>();
  polyline->SetPoints(points_);
  polyline->SetWireColor(color_);
  return polyline;
}

void VORNKelVizOutputMeshImpl::SetNormals(int count, const float* normals) {
  if (normals && count > 0) normals_ = MakeNormals(count, normals);
}

VORNKelVizOutputFaceImpl* VORNKelVizOutputMeshImpl::AddFace() {
  const auto face = VORNMakeHolder<VORNDefaultVisualizationMesh>();
  face->SetPoints(points_);
  face->SetNormals(normals_);
  face->SetMeshColor(color_);
  return Attach<VORNKelVizOutputFaceImpl>(handle_, &Object::AddFace, face);
}

VORNKelVizOutputEdgeImpl* VORNKelVizOutputMeshImpl::AddEdge() {
  return Attach<VORNKelVizOutputEdgeImpl>(handle_, &Object::AddEdge, MakePolyline());
}

VORNKelVizOutputEdgeImpl* VORNKelVizOutputWireImpl::AddEdge() {
  return Attach<VORNKelVizOutputEdgeImpl>(handle_, &Object::AddWire, MakePolyline());
}

VORNKelVizOutputPointsImpl* VORNKelVizOutputPointSetImpl::AddPoints() {
  const auto set = VORNMakeHolder<VORNDefaultVisualizationPoints>();
  set->SetPoints(points_);
  set->SetPointsColor(color_);
  return Attach<VORNKelVizOutputPointsImpl>(handle_, &Object::AddPointSet, set);
}

VORNKelVizOutputEdgeImpl* VORNKelVizOutputPMIImpl::AddEdge() {
  return Attach<VORNKelVizOutputEdgeImpl>(handle_, &Object::AddWire, MakePolyline());
}

VORNKelVizOutputTextImpl* VORNKelVizOutputPMIImpl::AddText() {
  const auto text = VORNMakeHolder<VORNDefaultVisualizationText>();
  // A text takes only the color from the body; its place and direction come later, through SetText
  // on the returned wrapper.
  text->SetTextColor(color_);
  return Attach<VORNKelVizOutputTextImpl>(handle_, &Object::AddText, text);
}

void VORNKelVizOutputPMIImpl::SetLinkPIDs(const VORNDynamicArray<VORNPersistentID>& links) {
  for (const VORNPersistentID& link : links) Call(handle_, &Object::AddLinkPID, link);
}
