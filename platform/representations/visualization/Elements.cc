/*
 * Stores and hands out the data of meshes, polylines, point sets and texts. The setters keep the
 * handles they are given, so elements can share arrays, and the getters lend raw pointers to parts
 * that the element goes on holding. A getter may succeed and still give a null pointer, when a
 * part such as the colour was not set.
 */
#include <utility>

#include <VORNVisualizationRep/Elements.h>

VORNResult VORNDefaultVisualizationMesh::GetMeshDefinition(
    VORNVisualizationTessellationArray*& tessellations, VORNVisualizationColor*& color) const {
  tessellations = tessellations_.get();
  color = color_.get();
  return VORNResult::Success;
}

VORNResult VORNDefaultVisualizationMesh::GetAllTextureUVSets(UVSets& sets) const {
  // Adds to what the caller's map already holds: a set of the same name is replaced, and the
  // others stay.
  for (const auto& [name, uvs] : uv_sets_) sets[name] = uvs;
  return VORNResult::Success;
}

int VORNDefaultVisualizationMesh::GetTextureUVs(const float*& uvs,
                                                const VORNString& set_name) const {
  const auto set = uv_sets_.find(set_name.str());
  // Two floats make one UV pair, so 8 floats count as 4. An unknown name counts as 0, and so looks
  // the same to the caller as an empty set.
  const int count = set == uv_sets_.end() ? 0 : static_cast<int>(set->second.size() / 2);
  uvs = count > 0 ? set->second.data() : nullptr;
  return count;
}

VORNResult VORNDefaultVisualizationMesh::SetTextureUVs(std::vector<float> uvs,
                                                       const VORNString& set_name) {
  // The index operator makes an entry when the name is new, so a name needs no registration before
  // its first use.
  return vorn::viz::Set(uv_sets_[set_name.str()], std::move(uvs));
}

VORNResult VORNDefaultVisualizationMesh::SetMeshData(
    const VORNDefaultVisualizationPointsArrayHandle& points,
    const VORNDefaultVisualizationNormalsArrayHandle& normals,
    const VORNDefaultVisualizationTessellationArrayHandle& tessellations,
    const VORNVisualizationColorHandle& color, const VORNVisualizationEntityIDHandle& entity_id) {
  points_ = points;
  normals_ = normals;
  tessellations_ = tessellations;
  color_ = color;
  // A null ID leaves an earlier one in place, whereas the four parts above are overwritten even by
  // null.
  return entity_id ? SetEntityID(entity_id) : VORNResult::Success;
}

VORNResult VORNDefaultVisualizationPolyline::GetLineDefinition(
    VORNVisualizationLineDefinitionArray*& lines, VORNVisualizationColor*& color) const {
  lines = lines_.get();
  color = color_.get();
  return VORNResult::Success;
}

VORNResult VORNDefaultVisualizationPoints::GetPointData(const int*& indices, int& count,
                                                        VORNVisualizationColor*& color,
                                                        VORNVisualizationMarkerStyle& style) const {
  // Colour and style are written before the indices are asked for, so the caller gets them even
  // when the result is a failure.
  color = color_.get();
  style = marker_style_.value_or(VORNVisualizationMarkerStyle::Undefined);
  return indices_.Get(indices, count);
}

VORNResult VORNDefaultVisualizationText::GetText(VORNString& text,
                                                 VORNVisualizationTextProperties*& properties,
                                                 VORNVisualizationColor*& color) const {
  text = text_;
  properties = properties_.get();
  color = color_.get();
  return VORNResult::Success;
}

VORNResult VORNDefaultVisualizationText::SetText(
    const VORNString& text, const VORNDefaultVisualizationTextPropertiesHandle& properties,
    const VORNVisualizationColorHandle& color, const VORNVisualizationEntityIDHandle& entity_id) {
  text_ = text;
  properties_ = properties;
  color_ = color;
  // As in SetMeshData, a null ID keeps the earlier one.
  return entity_id ? SetEntityID(entity_id) : VORNResult::Success;
}
