#pragma once

#include <algorithm>
#include <limits>

#include <VORNKel/VizWrapper.h>
#include <VORNVisualizationRep/Elements.h>

namespace vornkel::viz {

/// What a coordinate reads as when the source did not give it.
inline constexpr float kNoCoordinate = std::numeric_limits<float>::max();

/// Runs a getter of three triples, and on success copies them to the pointers that are not null.
template <class Pointer, class Getter>
bool GetTriples(const Pointer& object, Getter getter, float* first, float* second, float* third) {
  float triples[3][3];
  for (auto& triple : triples) std::ranges::fill(triple, kNoCoordinate);
  if (!Call(object, getter, triples[0], triples[1], triples[2])) return false;
  if (first) std::ranges::copy(triples[0], first);
  if (second) std::ranges::copy(triples[1], second);
  if (third) std::ranges::copy(triples[2], third);
  return true;
}

/// Each lends the coordinates of an array, which may be null, and answers their count.
inline int Lend(const VORNVisualizationPointsArray* array, const float*& points) {
  points = nullptr;
  int count = 0;
  Call(array, &VORNVisualizationPointsArray::GetPoints, points, count);
  return count;
}

inline int Lend(const VORNVisualizationNormalsArray* array, const float*& normals) {
  normals = nullptr;
  int count = 0;
  Call(array, &VORNVisualizationNormalsArray::GetNormals, normals, count);
  return count;
}

// What the compound getters of the elements give, under one name each.

struct MeshDefinition {
  explicit MeshDefinition(const VORNVisualizationMesh* face) {
    valid = Call(face, &VORNVisualizationMesh::GetMeshDefinition, tessellations, color);
  }

  bool valid = false;
  VORNVisualizationTessellationArray* tessellations = nullptr;
  VORNVisualizationColor* color = nullptr;
};

struct LineDefinition {
  explicit LineDefinition(const VORNVisualizationWire* wire) {
    valid = Call(wire, &VORNVisualizationWire::GetLineDefinition, lines, color);
  }

  bool valid = false;
  VORNVisualizationLineDefinitionArray* lines = nullptr;
  VORNVisualizationColor* color = nullptr;
};

struct PointData {
  explicit PointData(const VORNVisualizationPoints* points) {
    valid = Call(points, &VORNVisualizationPoints::GetPointData, indices, count, color, style);
  }

  bool valid = false;
  const int* indices = nullptr;
  int count = 0;
  VORNVisualizationColor* color = nullptr;
  VORNVisualizationPoints::VORNVisualizationMarkerStyle style = {};
};

struct TextData {
  explicit TextData(const VORNVisualizationText* text) {
    valid = Call(text, &VORNVisualizationText::GetText, string, properties, color);
  }

  bool valid = false;
  VORNString string;
  VORNVisualizationTextProperties* properties = nullptr;
  VORNVisualizationColor* color = nullptr;
};

}  // namespace vornkel::viz
