// What bodies consist of: faces with their polygons, edges, sets of points, and texts.

#pragma once

#include <utility>

#include <VORNKel/VizArrayIter.h>
#include <VORNKel/VizAttributes.h>
#include <VORNKel/VizWrapper.h>
#include <VORNVisualizationRep/Elements.h>

enum class QMXPartVisualizationPolygonType : int {
  Undefined,
  Triangles,
  TriangleStrip,
  TriangleFan
};
enum class QMXPartVisualizationLineType : int { Undefined, Segments, Polyline, Loop };

/// One list of indices into the vertices and normals of a face.
class VORNKEL_API VORNKelVizPolygonImpl
    : public VORNKelVizWrapper<VORNVisualizationTessellationArray> {
 public:
  VORNKelVizPolygonImpl() = default;
  VORNKelVizPolygonImpl(int index, VORNVisualizationTessellationArrayHandle polygons)
      : VORNKelVizWrapper(std::move(polygons)), index_(index) {}

  /// The number of indices.
  int GetPolygonIndices(const int*& indices, QMXPartVisualizationPolygonType& type) const;

 private:
  int index_ = 0;
};

class VORNKEL_API VORNKelVizPolygonIterImpl : public VORNKelVizIter {
 public:
  VORNKelVizPolygonIterImpl() = default;
  explicit VORNKelVizPolygonIterImpl(VORNVisualizationTessellationArrayHandle polygons)
      : polygons_(std::move(polygons)) {}

  int GetCount() const override;
  /// Past the end, a polygon without indices.
  VORNKelVizPolygonImpl* Current();

 private:
  VORNVisualizationTessellationArrayHandle polygons_;
};

class VORNKEL_API VORNKelVizFaceImpl : public VORNKelVizWrapper<VORNVisualizationMesh> {
 public:
  using VORNKelVizWrapper::VORNKelVizWrapper;

  bool GetID(VORNString& id) const;
  bool GetMechanicalID(VORNString& id) const;

  /// Each answers the count.
  int GetVertices(const float*& points) const;
  int GetNormals(const float*& normals) const;
  /// Null for a face without a tessellation.
  VORNKelVizPolygonIterImpl* GetPolygonIterator() const;

  bool GetRGBColor(unsigned short& r, unsigned short& g, unsigned short& b) const;
  bool GetAlphaColor(unsigned short& alpha) const;

  /// The number of (u, v) pairs in that set.
  int GetTextureUVs(const float*& uvs, const VORNString& set_name) const;
  /// Adds the face's sets to `sets`, and answers how many entries that then holds.
  int GetAllTextureUVSets(VORNVisualizationMesh::UVSets& sets) const;
};

class VORNKEL_API VORNKelVizEdgeImpl : public VORNKelVizWrapper<VORNVisualizationWire> {
 public:
  using VORNKelVizWrapper::VORNKelVizWrapper;

  bool GetMechanicalID(VORNString& id) const;

  /// Each answers the count.
  int GetPoints(const float*& points) const;
  int GetLineIndices(const int*& indices, QMXPartVisualizationLineType& type) const;

  bool GetRGBColor(unsigned short& r, unsigned short& g, unsigned short& b) const;
  bool GetAlphaColor(unsigned short& alpha) const;
};

class VORNKEL_API VORNKelVizPointsImpl : public VORNKelVizWrapper<VORNVisualizationPoints> {
 public:
  using VORNKelVizWrapper::VORNKelVizWrapper;

  /// Each answers the count.
  int GetPoints(const float*& points) const;
  int GetPointIndices(const int*& indices) const;

  bool GetMarkerStyle(VORNVisualizationPoints::VORNVisualizationMarkerStyle& style) const;
  bool GetRGBColor(unsigned short& r, unsigned short& g, unsigned short& b) const;
  bool GetAlphaColor(unsigned short& alpha) const;
};

class VORNKEL_API VORNKelVizTextImpl : public VORNKelVizWrapper<VORNVisualizationText> {
 public:
  using VORNKelVizWrapper::VORNKelVizWrapper;

  /// The text, and three floats into each argument. A text that has no placement reads as empty.
  VORNString GetTextString(float* position, float* direction, float* up) const;
  VORNKelVizFontImpl* GetFont() const;

  bool GetRGBColor(unsigned short& r, unsigned short& g, unsigned short& b) const;
  bool GetAlphaColor(unsigned short& alpha) const;
};
