// A part's scene: a tree of nodes whose leaves carry meshes. The library's wrappers and iterators
// are counted, so each goes at once into a holder.

#include <algorithm>
#include <array>
#include <iostream>
#include <limits>

#include <VORNKel/VizImportResult.h>

#include "Topics.h"

namespace example {
namespace {

using Point = std::array<float, 3>;

struct Extent {
  static constexpr float kFar = std::numeric_limits<float>::max();

  void Add(const Point& point) {
    for (int i = 0; i < 3; ++i) {
      low[i] = std::min(low[i], point[i]);
      high[i] = std::max(high[i], point[i]);
    }
  }

  int triangles = 0;
  Point low = {kFar, kFar, kFar};
  Point high = {-kFar, -kFar, -kFar};
};

int CountTriangles(const VORNKelVizFaceImpl& face) {
  int triangles = 0;
  const VORNUseCountedHolder polygons = face.GetPolygonIterator();
  while (polygons && polygons->Next()) {
    const VORNUseCountedHolder polygon = polygons->Current();
    const int* indices = nullptr;
    QMXPartVisualizationPolygonType type{};
    const int count = polygon->GetPolygonIndices(indices, type);
    // In a strip or a fan, each index after the second adds a triangle.
    triangles +=
        type == QMXPartVisualizationPolygonType::Triangles ? count / 3 : std::max(count - 2, 0);
  }
  return triangles;
}

// `placement` takes the coordinates of the node's parent to those of the part.
void Measure(const VORNKelVizNodeImpl& node, VORNDefaultVisualizationTransform placement,
             Extent& extent) {
  if (const VORNVisualizationTransform* own = node.GetTransform()) {
    placement = VORNDefaultVisualizationTransform(*own) * placement;
  }

  if (const VORNUseCountedHolder mesh = node.GetMesh()) {
    for (const VORNUseCountedHolder faces = mesh->GetFaceIterator(); faces->Next();) {
      const VORNUseCountedHolder face = faces->Current();
      extent.triangles += CountTriangles(*face);

      const float* xyz = nullptr;
      for (int left = face->GetVertices(xyz); left > 0; --left, xyz += 3) {
        Point point = {xyz[0], xyz[1], xyz[2]};
        placement.MovePoints(point);
        extent.Add(point);
      }
    }
  }

  for (const VORNUseCountedHolder children = node.GetChildIterator(); children->Next();) {
    const VORNUseCountedHolder child = children->Current();
    Measure(*child, placement, extent);
  }
}

void PrintCorner(const Point& corner, VORNUnit unit) {
  const double scale = VORNUnitValue::GetScalingFactor(unit, VORNUnit::Millimeter);
  std::cout << '(' << corner[0] * scale << ", " << corner[1] * scale << ", " << corner[2] * scale
            << ')';
}

}  // namespace

void PrintScene(const VORNKelVizImportResultImpl& scene) {
  const VORNKelVizDataImpl& data = *scene.GetVisualizationData();
  Extent extent;
  Measure(VORNKelVizNodeImpl(data.GetSceneRootHandle()), {}, extent);

  std::cout << "  Scene: " << extent.triangles << " triangles";
  if (extent.triangles > 0) {
    std::cout << ", from ";
    PrintCorner(extent.low, data.GetUnits());
    std::cout << " to ";
    PrintCorner(extent.high, data.GetUnits());
    std::cout << " mm";
  }
  std::cout << '\n';
}

}  // namespace example
