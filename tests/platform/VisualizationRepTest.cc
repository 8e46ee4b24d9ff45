/*
 * Builds small scenes, arrays and meshes by hand and reads their numbers back. The tests cover how
 * transforms combine and act on points and normals, what survives when two exported scenes are
 * joined, how long memory from slabs lives and who shares it, and which input is refused. Most
 * expected values can be worked out on paper, and a refused call is expected to leave earlier
 * content as it was.
 */
#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include <VORNVisualizationRep/Exporter.h>
#include <VORNVisualizationRep/SceneGraph.h>

#include <gmock/gmock.h>

namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::FloatEq;

using Transform = VORNDefaultVisualizationTransform;

// Scales x and y first and then moves along x by the shift, which is therefore not scaled; z stays
// the same.
Transform Scale(float x, float y, float shift) {
  const float matrix[3][3] = {{x, 0, 0}, {0, y, 0}, {0, 0, 1}};
  const float translation[3] = {shift, 0, 0};
  Transform transform;
  transform.SetTransform(matrix, translation);
  return transform;
}

TEST(VisualizationRep, AProductAppliesItsLeftFactorFirst) {
  constexpr float kQuarterTurn[3][3] = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
  constexpr float kLift[3] = {0, 0, 5};
  Transform turn;
  turn.SetTransform(kQuarterTurn, kLift);
  // The left factor takes (1, 0, 0) to (12, 0, 0), and the turn with its lift takes that to (0,
  // 12, 5). The other order would give (0, 1, 5) and then (10, 3, 5).
  std::vector<float> point = {1, 0, 0};
  (Scale(2, 3, 10) * turn).MovePoints(point);
  EXPECT_THAT(point, ElementsAre(0, 12, 5));
}

TEST(VisualizationRep, NormalsStayPerpendicularAndOutward) {
  std::vector<float> normals = {1, 1, 0, 0, 0, 0};
  Scale(-4, 3, 10).TurnNormals(normals);
  // Normals go by the inverse of the scale: (1, 1) becomes (-1/4, 1/3), which has the direction
  // (-3, 4) and the unit length form (-0.6, 0.8). Leaving out the sign of the determinant, which
  // is negative for this mirroring, would point it inward. The shift plays no part, and a zero
  // normal stays zero instead of being divided by its length.
  EXPECT_THAT(normals, ElementsAre(FloatEq(-0.6F), FloatEq(0.8F), 0, 0, 0, 0));
}

TEST(VisualizationRep, AnnotationsBesideGeneratedGeometryKeepWhatTheirRootGaveThem) {
  using Node = VORNDefaultVisualizationSceneGraphNode;
  const auto pmi = VORNMakeHolder<Node>();
  pmi->SetTransform(new Transform(Scale(2, 1, 0)));
  const auto attributes = VORNMakeHolder<VORNDefaultVisualizationAttributes>();
  const auto source_root = VORNMakeHolder<Node>();
  source_root->SetAttributes(attributes);
  // The shift sits on the root and the scale on its child, so losing either one shows in the final
  // place.
  source_root->SetTransform(new Transform(Scale(1, 1, 10)));
  source_root->AddChild(pmi);
  const auto generated_root = VORNMakeHolder<Node>();
  generated_root->AddChild(new Node);
  const auto scene_of = [](const VORNVisualizationSceneGraphNodeHandle& root) {
    vorn::viz::Scene scene;
    scene.root = root;
    return scene;
  };
  VORNDefaultVisualizationExporter source(nullptr, scene_of(source_root));
  VORNDefaultVisualizationExporter generated(nullptr, scene_of(generated_root));

  VORNPMIGeneratedBRepVizExporter both(nullptr, &generated, source);
  const VORNVisualizationSceneGraphNodeHandle root = VORNVizUtils::GetScene(both).root;
  VORNVisualizationAttributes* kept = nullptr;
  root->GetAttributes(kept);
  EXPECT_EQ(kept, attributes.get());

  // Where the point (1, 0, 0) of each child of the root comes to lie.
  std::vector<float> places;
  VORNVisualizationSceneGraphNode* child = nullptr;
  for (int i = 0; root->GetChildAt(i, child).IsSuccess(); ++i) {
    std::vector<float> point = {1, 0, 0};
    // The child's transform acts before the root's, since a point is carried up the graph. A node
    // without a transform leaves the point where it is.
    for (const VORNVisualizationSceneGraphNode* node : {child, root.get()}) {
      if (VORNVisualizationTransform* own = nullptr; node->GetTransform(own).IsSuccess()) {
        Transform(*own).MovePoints(point);
      }
    }
    places.push_back(point[0]);
  }
  // The generated child stays at 1, so the joined root may not pass on the source root's shift,
  // which would make it 11. The annotations go to 2 by their own scale and must still get the
  // shift of 10.
  EXPECT_THAT(places, ElementsAre(1, 12));
}

TEST(VisualizationRep, ArraysInASlabAreTheirOwn) {
  vorn::viz::Slabs slabs;
  // The first megabyte of numbers lies in vectors, the rest in slabs.
  const auto fill = [&](std::size_t count) {
    vorn::viz::Numbers<float> numbers = slabs.Make<float>(count);
    std::ranges::fill(numbers.all(), 1.0F);
    return numbers;
  };
  const auto loose = VORNMakeHolder<VORNDefaultVisualizationPointsArray>();
  // These 786432 floats take 3 MB, which is past the limit, so the next array lies in a slab. The
  // number is a multiple of three because points are.
  loose->SetPoints(fill(std::size_t{3} << 18));
  const auto array = VORNMakeHolder<VORNDefaultVisualizationPointsArray>();
  array->SetPoints(fill(3));

  // The two arrays are now changed in different ways, and neither change may show in the other.
  VORNDefaultVisualizationPointsArray copy(*array);
  copy.ApplyTransformation(Scale(2, 1, 0));
  const float point[3] = {4, 5, 6};
  array->AddPoint(point);
  const float* points = nullptr;
  int count = 0;
  copy.GetPoints(points, count);
  EXPECT_THAT(std::span(points, 3 * count), ElementsAre(2, 1, 1));
  array->GetPoints(points, count);
  // The slab gave this array room for three numbers only, so adding a point must carry them over
  // to a larger place.
  EXPECT_THAT(std::span(points, 3 * count), ElementsAre(1, 1, 1, 4, 5, 6));
}

TEST(VisualizationRep, ObjectsInASlabKeepItWhileTheyLive) {
  // Declared outside the block so that it outlives the slabs object and the local holders.
  VORNDefaultVisualizationMeshHandle face;
  {
    vorn::viz::Slabs slabs;
    EXPECT_FALSE(slabs.Placing());
    // Exactly 1 MB of floats, which uses up the part kept in vectors and makes the next request go
    // to a slab.
    const vorn::viz::Numbers<float> loose = slabs.Make<float>(std::size_t{1} << 18);
    vorn::viz::Numbers<float> numbers = slabs.Make<float>(3 * 100);
    ASSERT_TRUE(slabs.Placing());
    std::ranges::fill(numbers.all(), 7.0F);
    face = VORNDefaultVisualizationMeshHandle::Adopt(
        new (slabs) vorn::viz::InSlab<VORNDefaultVisualizationMesh>());
    const auto points = VORNDefaultVisualizationPointsArrayHandle::Adopt(
        new (slabs) vorn::viz::InSlab<VORNDefaultVisualizationPointsArray>());
    points->SetPoints(std::move(numbers));
    face->SetPoints(points);
    // An object on the heap holds one in a slab alike.
    const auto apart = VORNMakeHolder<VORNDefaultVisualizationMesh>();
    // This mesh dies at the end of the block and gives up its share of the points, which the face
    // must still hold.
    apart->SetPoints(points);
  }
  // From here on the face alone keeps the points, and with them the slab in which both the objects
  // and the numbers lie.
  VORNVisualizationPointsArray* points = nullptr;
  ASSERT_EQ(face->GetPoints(points), VORNResult::Success);
  const float* coordinates = nullptr;
  int count = 0;
  points->GetPoints(coordinates, count);
  ASSERT_EQ(count, 100);
  EXPECT_THAT(std::span(coordinates, 3 * count), Each(7));
}

TEST(VisualizationRep, RefusesWhatCannotBeHeld) {
  const auto node = VORNMakeHolder<VORNDefaultVisualizationSceneGraphNode>();
  VORNVisualizationSceneGraphNode* child = nullptr;
  EXPECT_EQ(node->AddChild(nullptr), VORNResult::Failure);
  // A node that held itself would keep its own use count above zero and never be freed.
  EXPECT_EQ(node->AddChild(node), VORNResult::Failure);
  EXPECT_EQ(node->SetVisualizationMeshBody(nullptr), VORNResult::Failure);
  EXPECT_EQ(node->GetChildAt(0, child), VORNResult::Failure);
  EXPECT_EQ(node->GetChildAt(-1, child), VORNResult::Failure);

  constexpr float kPoint[] = {1, 2, 3};
  // The 4 only makes room: the array starts without points, as the count at the end shows.
  VORNDefaultVisualizationPointsArray points(4);
  EXPECT_EQ(points.AddPoint(kPoint), VORNResult::Success);
  EXPECT_EQ(points.SetPoints(kPoint, -1), VORNResult::Failure);
  EXPECT_EQ(points.SetPoints(nullptr, 1), VORNResult::Failure);
  // Four floats are one point and a third, and a part of a point is refused.
  EXPECT_EQ(points.SetPoints(std::vector<float>(4)), VORNResult::Failure);
  const float* kept = nullptr;
  int count = 0;
  points.GetPoints(kept, count);
  // The refused calls must leave the point that was added before them.
  EXPECT_THAT(std::vector(kept, kept + 3 * count), ElementsAre(1, 2, 3));
}

TEST(VisualizationRep, ATessellationArrayKeepsItsEntriesInOrder) {
  using Format = VORNVisualizationTessellationArray::VORNVisualizationTessellationFormat;
  VORNDefaultVisualizationTessellationArray array;
  Format format = Format::Undefined;
  const int* indices = nullptr;
  int count = 0;
  EXPECT_EQ(array.GetTessellationData(0, format, indices, count), VORNResult::Failure);

  constexpr int kFan[] = {0, 1, 2, 3};
  // A refused entry takes no index, so the fan below becomes entry 0.
  EXPECT_EQ(array.AddTessellationData(Format::Triangles, kFan, -1), VORNResult::Failure);
  array.AddTessellationData(Format::TriangleFan, kFan, 4);
  array.AddTessellationData(Format::Triangles, std::vector{2, 1, 0});
  // An entry without indices is still an entry and counts.
  array.AddTessellationData(Format::TriangleStrip, kFan, 0);
  array.GetTessellationCount(count);
  EXPECT_EQ(count, 3);

  // The outputs are reset first, so a call that failed would show as an undefined format with no
  // indices rather than as the entry read before. The count of -1 is raised to 0 to keep the range
  // valid.
  const auto entry = [&](int index) {
    format = Format::Undefined;
    indices = nullptr;
    count = -1;
    array.GetTessellationData(index, format, indices, count);
    return std::pair(format, std::vector(indices, indices + std::max(count, 0)));
  };
  EXPECT_EQ(entry(0), std::pair(Format::TriangleFan, std::vector{0, 1, 2, 3}));
  EXPECT_EQ(entry(1), std::pair(Format::Triangles, std::vector{2, 1, 0}));
  EXPECT_EQ(entry(2), std::pair(Format::TriangleStrip, std::vector<int>{}));
  EXPECT_EQ(array.GetTessellationData(3, format, indices, count), VORNResult::Failure);
  EXPECT_EQ(array.GetTessellationData(-1, format, indices, count), VORNResult::Failure);
}

TEST(VisualizationRep, ANullEntityIDKeepsTheOneSetBefore) {
  const VORNVisualizationEntityIDHandle entity = new VORNDefaultVisualizationEntityID("entity");
  VORNDefaultVisualizationMesh face;
  face.SetMeshData(nullptr, nullptr, nullptr, nullptr, entity);
  face.SetMeshData(nullptr, nullptr, nullptr, nullptr, nullptr);
  VORNDefaultVisualizationText text;
  text.SetText("first", nullptr, nullptr, entity);
  text.SetText("second", nullptr, nullptr, nullptr);
  // The three uses are the handle here, the mesh and the text. Had a null ID cleared the one set
  // before, the count would be lower.
  EXPECT_EQ(entity->GetUseCount(), 3);
}

}  // namespace
