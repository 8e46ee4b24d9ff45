// The file of bodies that a child process leaves for its parent.

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "backend/modeler/ModelFile.h"
#include "tests/support/Files.h"
#include "tests/support/Records.h"

namespace vornkel::modeler {
namespace {

using test::Bytes;
using test::BytesOf;

constexpr int kQMX = static_cast<int>(VORNSystemType::QMX);
constexpr int kMillimeter = static_cast<int>(VORNUnit::Millimeter);

/// A model of one body, tagged 1, with one face, tagged 2, that has these facets.
struct File {
  int kernel = kQMX;
  int unit = kMillimeter;
  unsigned last_tag = 2;
  unsigned face_tag = 2;
  std::vector<float> points = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  std::vector<int> triangles = {0, 1, 2};
  int triangle_count = 3;

  Bytes Write() const {
    VORNIPCOutStream out;
    out << kernel << unit << last_tag << 1 << 1U << "body" << 1 << face_tag << "face";
    (out << static_cast<int>(points.size())).WriteBlock(points);
    (out << triangle_count).WriteBlock(triangles);
    out << 0 << 0 << 0;  // No edges, vertices or construction geometry.
    return {out.GetBytes().begin(), out.GetBytes().end()};
  }
};

TEST(ModelFileTest, ReadsWhatItWrote) {
  Model model;
  model.kernel = VORNSystemType::Parasolid;
  model.unit = VORNUnit::Meter;
  Body& body = model.bodies.emplace_back();
  body.tag = 1;
  body.name = "shaft";
  Face& face = body.faces.emplace_back();
  face.tag = 2;
  face.facets = {{0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 2}};
  body.edges.push_back({3, "rim"});
  model.construction_geometry.push_back({4, "axis"});
  // More points than the reader takes from a file in one piece.
  Face& large = body.faces.emplace_back();
  large.tag = 5;
  for (int i = 0; i < 3 * 100'000; ++i) large.facets.points.push_back(static_cast<float>(i));
  large.facets.triangles = {0, 1, 99'999};
  model.last_tag = 5;

  const test::ScratchDirectory directory;
  const VORNFilePath path(directory.PathOf("bodies"));
  ASSERT_TRUE(WriteModel(model, path));
  const auto read = ReadModel(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->kernel, VORNSystemType::Parasolid);
  EXPECT_EQ(read->unit, VORNUnit::Meter);
  EXPECT_EQ(read->last_tag, 5U);
  ASSERT_EQ(read->bodies.size(), 1U);
  EXPECT_EQ(read->bodies[0].faces.at(0).facets.triangles, face.facets.triangles);
  EXPECT_EQ(read->bodies[0].faces.at(1).facets.points, large.facets.points);
  EXPECT_EQ(read->bodies[0].edges.at(0).name, "rim");
  EXPECT_EQ(read->construction_geometry.at(0).tag, 4U);
  EXPECT_FALSE(ReadModel(VORNFilePath(directory.PathOf("absent"))));
}

/// A file is read as it arrives, bytes in memory at once: each must refuse what the other does.
bool EitherReads(const Bytes& bytes) {
  const test::ScratchDirectory directory;
  const VORNString path =
      directory.Write("bodies", {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  const bool from_file = ReadModel(VORNFilePath(path)) != nullptr;
  const bool from_memory = ReadModel(bytes) != nullptr;
  EXPECT_EQ(from_file, from_memory);
  return from_file || from_memory;
}

/// A file whose face has 40 triangles, more than the reader checks at one stroke, with `index` in
/// place `at` of their indices.
File WithManyTriangles(std::size_t at, int index) {
  File file;
  file.triangles.clear();
  for (int i = 0; i < 40; ++i) file.triangles.insert(file.triangles.end(), {0, 1, 2});
  file.triangles.at(at) = index;
  file.triangle_count = static_cast<int>(file.triangles.size());
  return file;
}

TEST(ModelFileTest, RefusesWhatNoModelHolds) {
  ASSERT_TRUE(EitherReads(File().Write()));
  ASSERT_TRUE(EitherReads(WithManyTriangles(0, 2).Write()));

  struct Case {
    const char* fault;
    File file;
  };
  const auto with = [](auto change) {
    File file;
    change(file);
    return file;
  };
  const Case cases[] = {
      {"an unknown kernel", with([](File& f) { f.kernel = 12345; })},
      {"an unknown unit", with([](File& f) { f.unit = 999; })},
      {"a point beyond the face's", with([](File& f) {
         f.triangles = {0, 1, 1000000};
       })},
      {"a negative index", with([](File& f) {
         f.triangles = {0, -5, 1};
       })},
      {"a point beyond the face's, among many", WithManyTriangles(40, 3)},
      {"a negative index, the last of many", WithManyTriangles(119, -1)},
      {"a face of one point", with([](File& f) {
         f.points = {0, 0, 0};
       })},
      {"a part of a point", with([](File& f) { f.points.pop_back(); })},
      {"a part of a triangle", with([](File& f) {
         f.triangles.pop_back();
         f.triangle_count = 2;
       })},
      {"more triangles than bytes",
       with([](File& f) { f.triangle_count = std::numeric_limits<int>::max(); })},
      {"a tag used twice", with([](File& f) { f.face_tag = 1; })},
      {"a tag beyond the last", with([](File& f) { f.last_tag = 1; })},
      {"a tag of 0", with([](File& f) { f.face_tag = 0; })},
  };
  for (const Case& test : cases) EXPECT_FALSE(EitherReads(test.file.Write())) << test.fault;

  Bytes longer = File().Write();
  longer.push_back(std::byte{0});
  EXPECT_FALSE(EitherReads(longer)) << "bytes after the end";
  const Bytes whole = File().Write();
  for (std::size_t length = 0; length < whole.size(); ++length) {
    EXPECT_FALSE(EitherReads({whole.begin(), whole.begin() + length})) << "cut at " << length;
  }
}

TEST(ModelFileTest, RefusesALargeFileCutShortOrLengthened) {
  // Its points fill the reader's buffer many times over.
  File large;
  large.points.resize(3 * 100'000);
  large.triangles = {0, 1, 99'999};
  const Bytes whole = large.Write();
  ASSERT_TRUE(EitherReads(whole));
  for (const std::size_t length : {std::size_t{1} << 16, whole.size() / 2, whole.size() - 1}) {
    EXPECT_FALSE(EitherReads({whole.begin(), whole.begin() + length})) << "cut at " << length;
  }
  Bytes longer = whole;
  longer.push_back(std::byte{0});
  EXPECT_FALSE(EitherReads(longer)) << "bytes after the end";
}

}  // namespace
}  // namespace vornkel::modeler
