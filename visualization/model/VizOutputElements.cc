/*
 * Holds what output elements have in common, such as color, ids and display name, and implements
 * the faces, polygons, edges, points and texts built on it. Parts that may not be needed, such as
 * a color or text properties, are created on first use and then reused. Raw point and normal data
 * is packed into array objects before it goes to the wrapped element. Polygons of one face all
 * write to that face's tessellation array.
 */
#include <VORNKel/VizOutputElements.h>

#include "visualization/model/Attach.h"

using vornkel::viz::Attach;
using vornkel::viz::Call;

// An element has no node type of its own, so the answer is Undefined whatever the element holds.
VORNKelVizNodeImpl::VORNKelVizNodeType VORNKelVizOutputElementImpl::GetType() const {
  return VORNKelVizNodeImpl::VORNKelVizNodeType::Undefined;
}

void VORNKelVizOutputElementImpl::SetRGBColor(unsigned short r, unsigned short g,
                                              unsigned short b) {
  const unsigned short rgb[3] = {r, g, b};
  // RGB and alpha are written to the same color object, so each setter leaves the other part alone
  // and their order does not matter.
  getColor()->SetRGBColor(rgb);
}

void VORNKelVizOutputElementImpl::SetAlpha(unsigned short alpha) { getColor()->SetAlpha(alpha); }

void VORNKelVizOutputElementImpl::SetID(const VORNString& id) { id_ = id; }

// The id object is made on the first call. A second call replaces the text inside that same
// object.
void VORNKelVizOutputElementImpl::SetMechanicalID(const VORNString& id) {
  if (!entity_id_) entity_id_ = new VORNDefaultVisualizationEntityID;
  entity_id_->SetStringEntityID(id);
}

void VORNKelVizOutputElementImpl::SetDisplayName(const VORNString& name) { display_name_ = name; }

// Creates the color on demand, so an element that is never given an RGB value or an alpha gets no
// color object from here.
const VORNDefaultVisualizationColorHandle& VORNKelVizOutputElementImpl::getColor() {
  if (!color_) color_ = new VORNDefaultVisualizationColor;
  return color_;
}

VORNDefaultVisualizationPointsArrayHandle VORNKelVizOutputElementImpl::MakePoints(
    int count, const float* points) {
  const auto array = VORNMakeHolder<VORNDefaultVisualizationPointsArray>();
  // The array takes the data first and the count second, the reverse of this method's own
  // parameters. MakeNormals does the same.
  array->SetPoints(points, count);
  return array;
}

VORNDefaultVisualizationNormalsArrayHandle VORNKelVizOutputElementImpl::MakeNormals(
    int count, const float* normals) {
  const auto array = VORNMakeHolder<VORNDefaultVisualizationNormalsArray>();
  array->SetNormals(normals, count);
  return array;
}

void VORNKelVizOutputPolygonImpl::SetIndices(Object::VORNVisualizationTessellationFormat format,
                                             int count, const int* indices) {
  // handle_ is the tessellation array of the face that made this polygon, so each call adds a
  // block of index data next to those of the face's other polygons.
  if (handle_) handle_->AddTessellationData(format, indices, count);
}

void VORNKelVizOutputFaceImpl::SetPoints(int count, const float* points) {
  // Null or empty input leaves the face with the points it already has, such as those it got from
  // the mesh body. SetNormals treats its input the same way.
  if (points && count > 0) Call(handle_, &Object::SetPoints, MakePoints(count, points));
}

void VORNKelVizOutputFaceImpl::SetNormals(int count, const float* normals) {
  if (normals && count > 0) Call(handle_, &Object::SetNormals, MakeNormals(count, normals));
}

// Returns null when there is no face behind the wrapper.
VORNKelVizOutputPolygonImpl* VORNKelVizOutputFaceImpl::AddPolygon() {
  if (!handle_) return nullptr;
  // The array is created only if the face has none, because replacing it would drop the polygons
  // added before.
  if (!handle_->GetTessellations())
    handle_->SetTessellations(new VORNDefaultVisualizationTessellationArray);
  return new VORNKelVizOutputPolygonImpl(handle_->GetTessellations());
}

void VORNKelVizOutputEdgeImpl::SetPoints(int count, const float* points) {
  Call(handle_, &Object::SetPoints, MakePoints(count, points));
}

// The format arrives as a plain number and is cast as it is, so the caller must pass a value of
// VORNVisualizationLineFormat.
void VORNKelVizOutputEdgeImpl::SetIndices(int format, int count, const int* indices) {
  using Lines = VORNDefaultVisualizationLineDefinitionArray;
  const auto lines = VORNMakeHolder<Lines>();
  lines->SetLineDefinitionData(static_cast<Lines::VORNVisualizationLineFormat>(format), indices,
                               count);
  Call(handle_, &Object::SetLineDefinition, lines);
}

void VORNKelVizOutputPointsImpl::SetPoints(int count, const float* points) {
  Call(handle_, &Object::SetPoints, MakePoints(count, points));
}

void VORNKelVizOutputPointsImpl::SetIndices(int count, const int* indices) {
  if (handle_) handle_->SetIndices(indices, count);
}

void VORNKelVizOutputPointsImpl::SetMarkerStyle(Object::VORNVisualizationMarkerStyle style) {
  Call(handle_, &Object::SetMarkerStyle, style);
}

void VORNKelVizOutputTextImpl::SetText(const VORNString& text, const float* position,
                                       const float* direction, const float* up) {
  // Position, direction and up vector belong to the text properties, while the string belongs to
  // the text itself, hence two calls.
  Call(GetOrCreateProperties(), &VORNDefaultVisualizationTextProperties::SetTextProperties,
       position, direction, up);
  Call(handle_, &Object::SetString, text);
}

VORNKelVizOutputFontImpl* VORNKelVizOutputTextImpl::AddFont() {
  // The font goes into the same properties object that SetText fills, so the two methods can be
  // called in either order.
  return Attach<VORNKelVizOutputFontImpl>(GetOrCreateProperties(),
                                          &VORNDefaultVisualizationTextProperties::SetFont,
                                          VORNMakeHolder<VORNDefaultVisualizationFont>());
}

// Gives null when there is no text, otherwise the properties held by the text, which are created
// first if absent. The pointer is borrowed: the text keeps the object, and the caller must not
// delete it.
VORNDefaultVisualizationTextProperties* VORNKelVizOutputTextImpl::GetOrCreateProperties() {
  if (!handle_) return nullptr;
  if (!handle_->GetTextProperties())
    handle_->SetTextProperties(new VORNDefaultVisualizationTextProperties);
  return handle_->GetTextProperties();
}
