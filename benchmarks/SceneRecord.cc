// A scene's way through its record, against two plain copies of as many bytes.

#include <numeric>
#include <vector>

#include <VORNKel/VizImportResult.h>
#include <VORNKel/VizOutputData.h>
#include <VORNMultiProc/Streams.h>

#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"

namespace vornkel::bench {
namespace {

constexpr int kTriangles = 2'000'000;
constexpr int kRuns = 7;

template <class T>
using Held = VORNUseCountedHolder<T>;

/// One mesh whose faces each have points and normals of their own, about one for two triangles.
void BuildScene(int faces, VORNKelVizImportResultImpl& result) {
  using NodeType = VORNKelVizNodeImpl::VORNKelVizNodeType;
  using Format = VORNVisualizationTessellationArray::VORNVisualizationTessellationFormat;
  const int triangles = kTriangles / faces;
  const int points = triangles / 2 + 2;
  std::vector<float> coordinates(3 * points);
  std::iota(coordinates.begin(), coordinates.end(), 0.0F);
  std::vector<int> indices(3 * triangles);
  for (int i = 0; i < 3 * triangles; ++i) indices[i] = i / 6 + i % 3;

  const auto root = VORNMakeHolder<VORNKelVizOutputNodeImpl>();
  root->MakeSceneRoot();
  const Held<VORNKelVizOutputNodeImpl> leaf = root->AddChild(NodeType::Mesh);
  const Held<VORNKelVizOutputMeshImpl> mesh = leaf->AddMeshBody();
  for (int i = 0; i < faces; ++i) {
    const Held<VORNKelVizOutputFaceImpl> face = mesh->AddFace();
    face->SetPoints(points, coordinates.data());
    face->SetNormals(points, coordinates.data());
    const Held<VORNKelVizOutputPolygonImpl> polygon = face->AddPolygon();
    polygon->SetIndices(Format::Triangles, 3 * triangles, indices.data());
  }
  VORNKelVizOutputDataImpl output;
  output.SetSceneRoot(root.get());
  *result.GetVisualizationData() = VORNKelVizDataImpl(output);
}

double RecordOverCopies(int faces) {
  VORNKelVizImportResultImpl scene;
  BuildScene(faces, scene);
  VORNIPCOutStream record;
  record << scene;
  const std::span<const std::byte> bytes = record.GetBytes();
  Check(bytes.size() > kTriangles * 3 * sizeof(int), "the record lacks the triangles");

  // On both sides, what was made is freed outside the measurement.
  const auto write_and_read = [&] {
    VORNIPCOutStream out;
    VORNKelVizImportResultImpl received;
    return Seconds([&] {
      out << scene;
      VORNIPCInStream in(out.GetBytes());
      in >> received;
    });
  };
  const auto copies = [&] {
    std::vector<std::byte> first, second;
    return Seconds([&] {
      first.assign(bytes.begin(), bytes.end());
      second = first;
      benchmark::DoNotOptimize(second.data());
    });
  };
  return PairedRatio(kRuns, write_and_read, copies);
}

}  // namespace

void AddSceneRecordFigures() {
  for (const int faces : {200, 20'000}) {
    AddFigure("Writing and reading 2 million triangles in " + std::to_string(faces) +
                  " faces: time over two copies",
              Target::AtMost(2), [faces] { return RecordOverCopies(faces); });
  }
}

}  // namespace vornkel::bench
