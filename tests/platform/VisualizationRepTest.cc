#include <vector>

#include <VORNVisualizationRep/SceneGraph.h>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

using Transform = VORNDefaultVisualizationTransform;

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
  std::vector<float> point = {1, 0, 0};
  (Scale(2, 3, 10) * turn).MovePoints(point);
  EXPECT_THAT(point, ElementsAre(0, 12, 5));
}

TEST(VisualizationRep, NormalsStayPerpendicularAndOutward) {
  std::vector<float> normals = {1, 1, 0, 0, 0, 0};
  Scale(-4, 3, 10).TurnNormals(normals);
  EXPECT_THAT(normals, ElementsAre(FloatEq(-0.6F), FloatEq(0.8F), 0, 0, 0, 0));
}

TEST(VisualizationRep, RefusesWhatCannotBeHeld) {
  const auto node = VORNMakeHolder<VORNDefaultVisualizationSceneGraphNode>();
  VORNVisualizationSceneGraphNode* child = nullptr;
  EXPECT_EQ(node->AddChild(nullptr), VORNResult::Failure);
  EXPECT_EQ(node->AddChild(node), VORNResult::Failure);
  EXPECT_EQ(node->SetVisualizationMeshBody(nullptr), VORNResult::Failure);
  EXPECT_EQ(node->GetChildAt(0, child), VORNResult::Failure);
  EXPECT_EQ(node->GetChildAt(-1, child), VORNResult::Failure);

  constexpr float kPoint[] = {1, 2, 3};
  VORNDefaultVisualizationPointsArray points(4);
  EXPECT_EQ(points.AddPoint(kPoint), VORNResult::Success);
  EXPECT_EQ(points.SetPoints(kPoint, -1), VORNResult::Failure);
  EXPECT_EQ(points.SetPoints(nullptr, 1), VORNResult::Failure);
  EXPECT_EQ(points.SetPoints(std::vector<float>(4)), VORNResult::Failure);
  const float* kept = nullptr;
  int count = 0;
  points.GetPoints(kept, count);
  EXPECT_THAT(std::vector(kept, kept + 3 * count), ElementsAre(1, 2, 3));
}

TEST(VisualizationRep, ANullEntityIDKeepsTheOneSetBefore) {
  const VORNVisualizationEntityIDHandle entity = new VORNDefaultVisualizationEntityID("entity");
  VORNDefaultVisualizationMesh face;
  face.SetMeshData(nullptr, nullptr, nullptr, nullptr, entity);
  face.SetMeshData(nullptr, nullptr, nullptr, nullptr, nullptr);
  VORNDefaultVisualizationText text;
  text.SetText("first", nullptr, nullptr, entity);
  text.SetText("second", nullptr, nullptr, nullptr);
  EXPECT_EQ(entity->GetUseCount(), 3);
}

}  // namespace
