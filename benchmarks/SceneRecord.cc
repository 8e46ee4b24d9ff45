// A scene's way through its record, against two plain copies of as many bytes into memory that is
// already there, and against cereal's binary archive of the same arrays.

#include <cereal/archives/binary.hpp>
#include <cereal/types/vector.hpp>
#include <cstring>
#include <istream>
#include <numeric>
#include <ostream>
#include <span>
#include <sstream>
#include <streambuf>
#include <vector>

#include <VORNKel/VizImportResult.h>
#include <VORNKel/VizOutputData.h>
#include <VORNMultiProc/Streams.h>

#include <benchmark/benchmark.h>

#include "benchmarks/Figures.h"

namespace vornkel::bench {
namespace {

constexpr int kTriangles = 2'000'000;
// A round takes less than half a second; among many, a few meet a quiet machine.
constexpr int kRounds = 41;

template <class T>
using Held = VORNUseCountedHolder<T>;

/// What each face carries, as plain vectors.
struct PlainFace {
  std::vector<float> points;
  std::vector<float> normals;
  std::vector<int> indices;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(points, normals, indices);
  }
};

/// One mesh whose faces each have points and normals of their own, about one for two triangles.
/// `plain` receives the same arrays.
void BuildScene(int faces, VORNKelVizImportResultImpl& result, std::vector<PlainFace>& plain) {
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
  plain.assign(faces, PlainFace{coordinates, coordinates, indices});
}

/// Memory filled with something other than zeros, so that every page of it is really there.
std::vector<std::byte> Touched(std::size_t size) {
  return std::vector<std::byte>(size, std::byte{1});
}

/// A stream buffer over memory of a fixed size; writing past its end fails.
class FixedBuffer : public std::streambuf {
 public:
  explicit FixedBuffer(std::span<std::byte> memory) {
    char* begin = reinterpret_cast<char*>(memory.data());
    setp(begin, begin + memory.size());
  }

  /// Reading starts where writing started, and ends where it got to.
  void Rewind() { setg(pbase(), pbase(), pptr()); }
};

struct Scene {
  explicit Scene(int faces) {
    BuildScene(faces, record, plain);
    out << record;
    bytes.assign(out.GetBytes().begin(), out.GetBytes().end());
    Check(bytes.size() > kTriangles * 3 * sizeof(int), "the record lacks the triangles");

    // What arrives must be what left, down to the last byte of its record.
    VORNIPCInStream in(out.GetBytes());
    VORNKelVizImportResultImpl received;
    in >> received;
    VORNIPCOutStream again;
    again << received;
    Check(in.GetBytesLeft() == 0 && std::ranges::equal(again.GetBytes(), bytes),
          "the scene changed on its way through the record");

    std::ostringstream sizing;
    cereal::BinaryOutputArchive{sizing}(plain);
    archive = Touched(sizing.view().size());
  }

  VORNKelVizImportResultImpl record;
  std::vector<PlainFace> plain;
  std::vector<std::byte> bytes;
  // Both sides write into memory of the right size that earlier rounds have touched.
  VORNIPCOutStream out;
  std::vector<std::byte> archive;
};

/// On every side, what was made is freed outside the measurement.
double RecordRound(Scene& scene) {
  VORNKelVizImportResultImpl received;
  return ThreadSeconds([&] {
    scene.out.Clear();
    scene.out << scene.record;
    VORNIPCInStream in(scene.out.GetBytes());
    in >> received;
  });
}

double CopiesRound(Scene& scene) {
  std::vector<std::byte> first = Touched(scene.bytes.size()), second = Touched(scene.bytes.size());
  return ThreadSeconds([&] {
    std::memcpy(first.data(), scene.bytes.data(), first.size());
    std::memcpy(second.data(), first.data(), second.size());
    benchmark::DoNotOptimize(second.data());
  });
}

double CerealRound(Scene& scene) {
  std::vector<PlainFace> received;
  const double seconds = ThreadSeconds([&] {
    FixedBuffer buffer(scene.archive);
    std::ostream out(&buffer);
    cereal::BinaryOutputArchive{out}(scene.plain);
    buffer.Rewind();
    std::istream in(&buffer);
    cereal::BinaryInputArchive{in}(received);
  });
  Check(received.size() == scene.plain.size() &&
            received.back().indices == scene.plain.back().indices,
        "the archive lost faces");
  return seconds;
}

}  // namespace

void AddSceneRecordFigures() {
  for (const int faces : {200, 20'000}) {
    const std::string what =
        "Writing and reading 2 million triangles in " + std::to_string(faces) + " faces: time ";
    AddFigure(what + "over two copies", Target::AtMost(2), [faces] {
      Scene scene(faces);
      return PairedRatio(
          kRounds, [&] { return RecordRound(scene); }, [&] { return CopiesRound(scene); });
    });
    AddFigure(what + "over cereal's binary archive", Target::AtMost(1), [faces] {
      Scene scene(faces);
      return PairedRatio(
          kRounds, [&] { return RecordRound(scene); }, [&] { return CerealRound(scene); });
    });
  }
}

}  // namespace vornkel::bench
