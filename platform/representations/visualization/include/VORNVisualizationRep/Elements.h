// What bodies consist of: faces, polylines, sets of points and texts.

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <VORNVisualizationRep/Arrays.h>
#include <VORNVisualizationRep/Attributes.h>
#include <VORNVisualizationRep/Object.h>

namespace vorn::viz {
// Declared ahead because the friend declarations below use its qualified name, which the language
// accepts only for a class that is already declared.
class Coordinates;
}

/// A tessellated face.
class VORN_API VORNVisualizationMesh : public VORNVisualizationElement {
 public:
  /// Texture coordinates by the name of their set: u and v of each point.
  using UVSets = std::map<std::string, std::vector<float>>;

  // Hands out the array through its interface, as a pointer that the caller does not own.
  virtual VORNResult GetPoints(VORNVisualizationPointsArray*& points) const = 0;
  virtual VORNResult GetNormals(VORNVisualizationNormalsArray*& normals) const = 0;
  // Tessellations and colour come out of one call, with one result for both.
  virtual VORNResult GetMeshDefinition(VORNVisualizationTessellationArray*& tessellations,
                                       VORNVisualizationColor*& color) const = 0;
  /// Adds the sets of the face to `sets`.
  virtual VORNResult GetAllTextureUVSets(UVSets& sets) const = 0;
  /// The number of pairs in that set; 0, and null, when there is none.
  virtual int GetTextureUVs(const float*& uvs, const VORNString& set_name) const = 0;
};
using VORNVisualizationMeshHandle = VORNReferenceHandle<VORNVisualizationMesh>;

// Points, normals, tessellations and colour are held through handles, so several faces can share
// one points array and a change inside it shows in all of them. The texture coordinates are held
// by value and belong to this face alone.
class VORN_API VORNDefaultVisualizationMesh
    : public VORNDefaultVisualizationElement<VORNVisualizationMesh> {
 public:
  VORNResult GetPoints(VORNVisualizationPointsArray*& points) const override {
    return vorn::viz::Get(points_, points);
  }
  VORNResult GetNormals(VORNVisualizationNormalsArray*& normals) const override {
    return vorn::viz::Get(normals_, normals);
  }
  VORNResult GetMeshDefinition(VORNVisualizationTessellationArray*& tessellations,
                               VORNVisualizationColor*& color) const override;
  // As the sets are added, one map can collect those of several faces; a caller that wants this
  // face alone should pass an empty map.
  VORNResult GetAllTextureUVSets(UVSets& sets) const override;
  // The result counts pairs, so twice as many floats can be read: a result of 4 covers uvs[0] to
  // uvs[7].
  int GetTextureUVs(const float*& uvs, const VORNString& set_name) const override;
  // Gives the default type, which GetMeshDefinition does not, and leaves the colour out. There is
  // no result code, so test the pointer before use. The method is const but the array it returns
  // is not: changes made through it alter the face.
  VORNDefaultVisualizationTessellationArray* GetTessellations() const {
    return tessellations_.get();
  }

  VORNResult SetPoints(VORNDefaultVisualizationPointsArrayHandle points) {
    // Set sees just the old and the new handle, so this setter cannot check that points fit the
    // normals or tessellations already present. Whoever replaces one part alone has to keep the
    // others in step.
    return vorn::viz::Set(points_, std::move(points));
  }
  VORNResult SetNormals(VORNDefaultVisualizationNormalsArrayHandle normals) {
    return vorn::viz::Set(normals_, std::move(normals));
  }
  VORNResult SetTessellations(VORNDefaultVisualizationTessellationArrayHandle tessellations) {
    return vorn::viz::Set(tessellations_, std::move(tessellations));
  }
  VORNResult SetMeshColor(const VORNVisualizationColorHandle& color) {
    return vorn::viz::Set(color_, color);
  }
  // Expects u and v in turn for each point, so a face of 3 points takes 6 floats. The vector comes
  // by value; pass it with std::move to spare a copy of the floats.
  VORNResult SetTextureUVs(std::vector<float> uvs, const VORNString& set_name);
  /// Replaces all parts at once, except that a null `entity_id` keeps the present one.
  VORNResult SetMeshData(const VORNDefaultVisualizationPointsArrayHandle& points,
                         const VORNDefaultVisualizationNormalsArrayHandle& normals,
                         const VORNDefaultVisualizationTessellationArrayHandle& tessellations,
                         const VORNVisualizationColorHandle& color,
                         const VORNVisualizationEntityIDHandle& entity_id);

 private:
  // Gives that class the handles themselves, with their default types, while GetPoints and
  // GetNormals offer just the interfaces.
  friend class vorn::viz::Coordinates;

  VORNDefaultVisualizationPointsArrayHandle points_;
  VORNDefaultVisualizationNormalsArrayHandle normals_;
  VORNDefaultVisualizationTessellationArrayHandle tessellations_;
  VORNVisualizationColorHandle color_;
  // Keyed by name, so there is at most one set for each name.
  UVSets uv_sets_;
};
using VORNDefaultVisualizationMeshHandle = VORNReferenceHandle<VORNDefaultVisualizationMesh>;

/// A polyline.
class VORN_API VORNVisualizationWire : public VORNVisualizationElement {
 public:
  virtual VORNResult GetPoints(VORNVisualizationPointsArray*& points) const = 0;
  // Lines and colour come out together, as tessellations and colour do for a mesh.
  virtual VORNResult GetLineDefinition(VORNVisualizationLineDefinitionArray*& lines,
                                       VORNVisualizationColor*& color) const = 0;
};
using VORNVisualizationWireHandle = VORNReferenceHandle<VORNVisualizationWire>;

// One class for three uses: the edges of a mesh body, the wires of a wire body and the lines of an
// annotation. A change made here reaches all three.
class VORN_API VORNDefaultVisualizationPolyline
    : public VORNDefaultVisualizationElement<VORNVisualizationWire> {
 public:
  VORNResult GetPoints(VORNVisualizationPointsArray*& points) const override {
    return vorn::viz::Get(points_, points);
  }
  VORNResult GetLineDefinition(VORNVisualizationLineDefinitionArray*& lines,
                               VORNVisualizationColor*& color) const override;

  VORNResult SetPoints(const VORNDefaultVisualizationPointsArrayHandle& points) {
    return vorn::viz::Set(points_, points);
  }
  // Accepts any implementation of the line definition, whereas SetPoints insists on the default
  // points array.
  VORNResult SetLineDefinition(const VORNVisualizationLineDefinitionArrayHandle& lines) {
    return vorn::viz::Set(lines_, lines);
  }
  VORNResult SetWireColor(const VORNVisualizationColorHandle& color) {
    return vorn::viz::Set(color_, color);
  }

 private:
  friend class vorn::viz::Coordinates;

  // May be shared with other elements; changing the array itself, unlike setting another one,
  // affects them too.
  VORNDefaultVisualizationPointsArrayHandle points_;
  VORNVisualizationLineDefinitionArrayHandle lines_;
  VORNVisualizationColorHandle color_;
};
using VORNDefaultVisualizationPolylineHandle =
    VORNReferenceHandle<VORNDefaultVisualizationPolyline>;

/// Points that are drawn with one marker.
class VORN_API VORNVisualizationPoints : public VORNVisualizationElement {
 public:
  // Undefined is a value of its own. The default class keeps the style in an optional, so a style
  // that was never set is a state apart from Undefined.
  enum class VORNVisualizationMarkerStyle : int { Undefined, Dot, Cross, Plus, Circle, Square };

  virtual VORNResult GetPoints(VORNVisualizationPointsArray*& points) const = 0;
  virtual VORNResult GetMarkerStyle(VORNVisualizationMarkerStyle& style) const = 0;
  // The indices are lent as a pointer with their count, and the colour and style come with them,
  // so that one call gives all a set needs besides its points.
  virtual VORNResult GetPointData(const int*& indices, int& count, VORNVisualizationColor*& color,
                                  VORNVisualizationMarkerStyle& style) const = 0;
};
using VORNVisualizationPointsHandle = VORNReferenceHandle<VORNVisualizationPoints>;

class VORN_API VORNDefaultVisualizationPoints
    : public VORNDefaultVisualizationElement<VORNVisualizationPoints> {
 public:
  VORNResult GetPoints(VORNVisualizationPointsArray*& points) const override {
    return vorn::viz::Get(points_, points);
  }
  VORNResult GetMarkerStyle(VORNVisualizationMarkerStyle& style) const override {
    return vorn::viz::Get(marker_style_, style);
  }
  VORNResult GetPointData(const int*& indices, int& count, VORNVisualizationColor*& color,
                          VORNVisualizationMarkerStyle& style) const override;

  VORNResult SetPoints(const VORNDefaultVisualizationPointsArrayHandle& points) {
    return vorn::viz::Set(points_, points);
  }
  VORNResult SetMarkerStyle(VORNVisualizationMarkerStyle style) {
    return vorn::viz::Set(marker_style_, style);
  }
  // Three ways in, by what the caller has: a pointer with a count, a vector, or a Numbers block.
  // The latter two come by value and are moved on to Adopt, so a caller that passes them with
  // std::move makes no copy on the way.
  VORNResult SetIndices(const int* indices, int count) { return indices_.Set(indices, count); }
  VORNResult SetIndices(std::vector<int> indices) { return indices_.Adopt(std::move(indices)); }
  VORNResult SetIndices(vorn::viz::Numbers<int> indices) {
    return indices_.Adopt(std::move(indices));
  }
  VORNResult SetPointsColor(const VORNVisualizationColorHandle& color) {
    return vorn::viz::Set(color_, color);
  }

 private:
  friend class vorn::viz::Coordinates;

  VORNDefaultVisualizationPointsArrayHandle points_;
  // Test has_value() to learn whether a style was set; comparing with Undefined answers another
  // question.
  std::optional<VORNVisualizationMarkerStyle> marker_style_;
  vorn::viz::Block<int> indices_;
  VORNVisualizationColorHandle color_;
};
using VORNDefaultVisualizationPointsHandle = VORNReferenceHandle<VORNDefaultVisualizationPoints>;

/// Where a text stands, and in which font.
class VORN_API VORNVisualizationTextProperties : public VORNReferenceCount {
 public:
  /// Each takes three floats.
  virtual VORNResult GetTextProperties(float* position, float* direction, float* up) const = 0;
  // Fills a handle and not a raw pointer, so the caller shares ownership of the font and can keep
  // it longer than these properties.
  virtual VORNResult GetFont(VORNVisualizationFontHandle& font) const = 0;
};
using VORNVisualizationTextPropertiesHandle = VORNReferenceHandle<VORNVisualizationTextProperties>;

// Keeps placement and font apart: either can be set without touching the other.
class VORN_API VORNDefaultVisualizationTextProperties : public VORNVisualizationTextProperties {
 public:
  VORNResult GetTextProperties(float* position, float* direction, float* up) const override {
    return placement_.Get(position, direction, up);
  }
  VORNResult GetFont(VORNVisualizationFontHandle& font) const override {
    return vorn::viz::Get(font_, font);
  }

  // Position, direction and up go in together and come out together. To change one of them, read
  // all three, alter that one and set them again.
  VORNResult SetTextProperties(const float* position, const float* direction, const float* up) {
    return placement_.Set(position, direction, up);
  }
  VORNResult SetFont(const VORNVisualizationFontHandle& font) {
    return vorn::viz::Set(font_, font);
  }

 private:
  vorn::viz::Frame placement_;
  VORNVisualizationFontHandle font_;
};
using VORNDefaultVisualizationTextPropertiesHandle =
    VORNReferenceHandle<VORNDefaultVisualizationTextProperties>;

class VORN_API VORNVisualizationText : public VORNVisualizationElement {
 public:
  // Text, properties and colour share one result. The string goes into the caller's own object,
  // while the other two are lent as pointers.
  virtual VORNResult GetText(VORNString& text, VORNVisualizationTextProperties*& properties,
                             VORNVisualizationColor*& color) const = 0;
};
using VORNVisualizationTextHandle = VORNReferenceHandle<VORNVisualizationText>;

class VORN_API VORNDefaultVisualizationText
    : public VORNDefaultVisualizationElement<VORNVisualizationText> {
 public:
  VORNResult GetText(VORNString& text, VORNVisualizationTextProperties*& properties,
                     VORNVisualizationColor*& color) const override;
  // Gives the properties as the default type, so that placement and font can be changed in place,
  // even through a const text. Test the pointer before use, as no result code comes with it.
  VORNDefaultVisualizationTextProperties* GetTextProperties() const { return properties_.get(); }

  // Replaces the string alone; SetText is the one that replaces the properties and colour as well.
  VORNResult SetString(const VORNString& text) { return vorn::viz::Set(text_, text); }
  VORNResult SetTextProperties(const VORNDefaultVisualizationTextPropertiesHandle& properties) {
    return vorn::viz::Set(properties_, properties);
  }
  VORNResult SetTextColor(const VORNVisualizationColorHandle& color) {
    return vorn::viz::Set(color_, color);
  }
  /// Replaces all parts at once, except that a null `entity_id` keeps the present one.
  VORNResult SetText(const VORNString& text,
                     const VORNDefaultVisualizationTextPropertiesHandle& properties,
                     const VORNVisualizationColorHandle& color,
                     const VORNVisualizationEntityIDHandle& entity_id);

 private:
  // Not an optional, so this member cannot tell a text that was never set from an empty one.
  VORNString text_;
  // Several texts may hold the same properties; a new font set on them then shows in each of those
  // texts.
  VORNDefaultVisualizationTextPropertiesHandle properties_;
  VORNVisualizationColorHandle color_;
};
using VORNDefaultVisualizationTextHandle = VORNReferenceHandle<VORNDefaultVisualizationText>;
