/*
 * Reads the faces, polygons, edges, points and texts of bodies. Coordinates and indices are lent,
 * not copied, and their getters give a null pointer and a count of 0 when nothing can be read.
 * Indices, colours, marker styles and texts sit behind compound getters, which small structs run
 * again at each call, so the wrappers keep no copy of the results. A polygon is just an index into
 * a shared tessellation array and is looked up when its indices are asked for.
 */
#include <VORNKel/VizElements.h>

#include "visualization/model/Getters.h"

using vornkel::GetIfSet;
using vornkel::viz::Ask;
using vornkel::viz::Call;
using vornkel::viz::Fetch;
using vornkel::viz::GetTriples;
using vornkel::viz::Lend;
using vornkel::viz::LineDefinition;
using vornkel::viz::MeshDefinition;
using vornkel::viz::PointData;
using vornkel::viz::TextData;
using vornkel::viz::Wrap;

namespace {

/// The public types have the values of the representation's formats, up to `last`.
template <class Type, class Format>
Type TypeOf(Format format, Type last) {
  // The cast itself checks nothing, so the range is tested afterwards. With Loop as `last`, a
  // format one above Loop comes out as Undefined, and so does one below Undefined.
  const auto type = static_cast<Type>(format);
  return type >= Type::Undefined && type <= last ? type : Type::Undefined;
}

}  // namespace

int VORNKelVizPolygonImpl::GetPolygonIndices(const int*& indices,
                                             QMXPartVisualizationPolygonType& type) const {
  Object::VORNVisualizationTessellationFormat format = {};
  // The outputs are preset because the call below may not take place.
  indices = nullptr;
  int count = 0;
  // With three tessellations, indices 0 to 2 pass, while -1 and 3 give a null pointer and a count
  // of 0. A missing array counts zero tessellations, so no index passes.
  if (index_ >= 0 && index_ < Fetch(handle_, &Object::GetTessellationCount)) {
    Call(handle_, &Object::GetTessellationData, index_, format, indices, count);
  }
  // The type is written in every case; without a successful read it comes from the zero format set
  // above.
  type = TypeOf(format, QMXPartVisualizationPolygonType::TriangleFan);
  return count;
}

int VORNKelVizPolygonIterImpl::GetCount() const {
  return Fetch(polygons_, &VORNVisualizationTessellationArray::GetTessellationCount);
}

VORNKelVizPolygonImpl* VORNKelVizPolygonIterImpl::Current() {
  // The polygon gets the position and the array, not the data, so making one reads no indices.
  return polygons_ ? new VORNKelVizPolygonImpl(TakeIndex(), polygons_) : nullptr;
}

bool VORNKelVizFaceImpl::GetID(VORNString& id) const {
  return GetIfSet(Ask(handle_, &Object::GetPID), id);
}

bool VORNKelVizFaceImpl::GetMechanicalID(VORNString& id) const {
  return VORNKelVizUtils::GetId(Fetch(handle_, &Object::GetEntityID), id);
}

int VORNKelVizFaceImpl::GetVertices(const float*& points) const {
  return Lend(Fetch(handle_, &Object::GetPoints), points);
}

int VORNKelVizFaceImpl::GetNormals(const float*& normals) const {
  return Lend(Fetch(handle_, &Object::GetNormals), normals);
}

VORNKelVizPolygonIterImpl* VORNKelVizFaceImpl::GetPolygonIterator() const {
  const MeshDefinition definition(handle_.get());
  // A face whose definition succeeds but has no tessellations also gives null.
  return definition.valid ? Wrap<VORNKelVizPolygonIterImpl>(definition.tessellations) : nullptr;
}

bool VORNKelVizFaceImpl::GetRGBColor(unsigned short& r, unsigned short& g,
                                     unsigned short& b) const {
  // The temporary definition lives until the call returns. Without a face its colour is still
  // null, and the utility decides the answer.
  return VORNKelVizColorUtils::GetRGBColor(MeshDefinition(handle_.get()).color, r, g, b);
}

bool VORNKelVizFaceImpl::GetAlphaColor(unsigned short& alpha) const {
  return VORNKelVizColorUtils::GetAlphaColor(MeshDefinition(handle_.get()).color, alpha);
}

int VORNKelVizFaceImpl::GetTextureUVs(const float*& uvs, const VORNString& set_name) const {
  // This is cleared first because without a face nothing else writes to it.
  uvs = nullptr;
  return handle_ ? handle_->GetTextureUVs(uvs, set_name) : 0;
}

int VORNKelVizFaceImpl::GetAllTextureUVSets(Object::UVSets& sets) const {
  if (!handle_) return 0;
  handle_->GetAllTextureUVSets(sets);
  // The count is the size of `sets` after the call, whatever the call reports. Without a face,
  // `sets` is not touched and the answer is 0.
  return static_cast<int>(sets.size());
}

bool VORNKelVizEdgeImpl::GetMechanicalID(VORNString& id) const {
  return VORNKelVizUtils::GetId(Fetch(handle_, &Object::GetEntityID), id);
}

int VORNKelVizEdgeImpl::GetPoints(const float*& points) const {
  return Lend(Fetch(handle_, &Object::GetPoints), points);
}

int VORNKelVizEdgeImpl::GetLineIndices(const int*& indices,
                                       QMXPartVisualizationLineType& type) const {
  using Lines = VORNVisualizationLineDefinitionArray;
  Lines::VORNVisualizationLineFormat format = {};
  indices = nullptr;
  int count = 0;
  // The definition may succeed and still have no lines; the guarded call then does nothing and the
  // count stays 0.
  if (const LineDefinition definition(handle_.get()); definition.valid) {
    Call(definition.lines, &Lines::GetLineDefinitionData, format, indices, count);
  }
  type = TypeOf(format, QMXPartVisualizationLineType::Loop);
  return count;
}

bool VORNKelVizEdgeImpl::GetRGBColor(unsigned short& r, unsigned short& g,
                                     unsigned short& b) const {
  return VORNKelVizColorUtils::GetRGBColor(LineDefinition(handle_.get()).color, r, g, b);
}

bool VORNKelVizEdgeImpl::GetAlphaColor(unsigned short& alpha) const {
  return VORNKelVizColorUtils::GetAlphaColor(LineDefinition(handle_.get()).color, alpha);
}

int VORNKelVizPointsImpl::GetPoints(const float*& points) const {
  return Lend(Fetch(handle_, &Object::GetPoints), points);
}

int VORNKelVizPointsImpl::GetPointIndices(const int*& indices) const {
  const PointData data(handle_.get());
  // The pointer is used only after a successful call, since a failed one may have written part of
  // the data. The count follows the pointer: a count of 4 with null indices is answered as 0.
  indices = data.valid ? data.indices : nullptr;
  return indices ? data.count : 0;
}

bool VORNKelVizPointsImpl::GetMarkerStyle(Object::VORNVisualizationMarkerStyle& style) const {
  const PointData data(handle_.get());
  // On failure the caller's style keeps its value.
  if (data.valid) style = data.style;
  return data.valid;
}

bool VORNKelVizPointsImpl::GetRGBColor(unsigned short& r, unsigned short& g,
                                       unsigned short& b) const {
  const PointData data(handle_.get());
  return data.valid && VORNKelVizColorUtils::GetRGBColor(data.color, r, g, b);
}

bool VORNKelVizPointsImpl::GetAlphaColor(unsigned short& alpha) const {
  const PointData data(handle_.get());
  return data.valid && VORNKelVizColorUtils::GetAlphaColor(data.color, alpha);
}

VORNString VORNKelVizTextImpl::GetTextString(float* position, float* direction, float* up) const {
  const TextData text(handle_.get());
  // The text counts only together with its placement. If a string is found but its properties are
  // missing or cannot be read, the result is the empty text and the three pointers are not written
  // to.
  const bool placed =
      text.valid && GetTriples(text.properties, &VORNVisualizationTextProperties::GetTextProperties,
                               position, direction, up);
  return placed ? text.string : VORNString();
}

VORNKelVizFontImpl* VORNKelVizTextImpl::GetFont() const {
  const TextData text(handle_.get());
  if (!text.valid) return nullptr;
  // Missing properties and missing fonts both end as null, the first because fetching from a null
  // pointer gives an empty result.
  return Wrap<VORNKelVizFontImpl>(
      Fetch(text.properties, &VORNVisualizationTextProperties::GetFont));
}

bool VORNKelVizTextImpl::GetRGBColor(unsigned short& r, unsigned short& g,
                                     unsigned short& b) const {
  // The colour has no getter of its own here, so the string and the properties are read along with
  // it and dropped.
  return VORNKelVizColorUtils::GetRGBColor(TextData(handle_.get()).color, r, g, b);
}

bool VORNKelVizTextImpl::GetAlphaColor(unsigned short& alpha) const {
  return VORNKelVizColorUtils::GetAlphaColor(TextData(handle_.get()).color, alpha);
}
