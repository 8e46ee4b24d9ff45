/*
 * Checks which nodes a scene iterator shows, in what order and with what contents. The fixture
 * writes a scene through output nodes, and a reading view made from the same output data walks it,
 * so nodes added between two walks show up in the next one. Walk gives the type names in order,
 * while Find and Describe give the text of single nodes. The later tests put leaves below Group
 * nodes, which the iterator can show rearranged under Geometry, with what the groups hold worked
 * into the leaves.
 */
#include <string>
#include <vector>

#include <VORNKel/VizNodeTypesUtil.h>

#include <gmock/gmock.h>

#include "tests/support/VizScenes.h"

namespace vornkel::test {
namespace {

using ::testing::ElementsAre;

using NodeType = VORNKelVizNodeImpl::VORNKelVizNodeType;
using OutputNode = VORNKelVizOutputNodeImpl;

constexpr float kIdentity[] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
constexpr float kOrigin[] = {0, 0, 0};
constexpr float kX[] = {1, 0, 0};

std::string Walk(const VORNKelVizDataImpl& data) {
  std::string types;
  const auto nodes = Hold(data.GetSceneIterator());
  while (nodes->Next()) {
    if (!types.empty()) types += ' ';
    types += VORNKelVizNodeTypesUtil::AsString(nodes->Current()->GetType());
  }
  EXPECT_FALSE(nodes->Next());
  return types;
}

/// The nodes of that type, as a walk shows them.
std::vector<VORNKelVizNodeImpl> Find(const VORNKelVizDataImpl& data, NodeType type) {
  std::vector<VORNKelVizNodeImpl> found;
  for (const auto nodes = Hold(data.GetSceneIterator()); nodes->Next();) {
    // Copies the node, so that the result does not depend on the iterator, which is released with
    // the loop.
    if (nodes->Current()->GetType() == type) found.push_back(*nodes->Current());
  }
  return found;
}

std::string Describe(const VORNKelVizNodeImpl& node) {
  VORNKelVizDataImpl data;
  data.SetSceneRoot(new VORNKelVizNodeImpl(node));
  // The sizeof counts the terminating null, so the 7 characters cut off are the six of unit=0 and
  // the line break after them.
  return DescribeVisualization(data).substr(sizeof "unit=0");
}

class VizSceneIterator : public ::testing::Test {
 protected:
  /// Adds a chain of nodes, each below the one before, and answers the last.
  static VORNUseCountedHolder<OutputNode> Add(OutputNode& parent,
                                              std::initializer_list<NodeType> types) {
    VORNUseCountedHolder<OutputNode> node = &parent;
    for (const NodeType type : types) node = node->AddChild(type);
    return node;
  }

  // The order of these members matters, since both initializers below use output_.
  VORNKelVizOutputDataImpl output_;
  OutputNode& root_ = AddRoot(output_);
  VORNKelVizDataImpl data_{output_};
};

TEST_F(VizSceneIterator, GoesDepthFirstAndStaysOnTheLastNode) {
  EXPECT_EQ(Walk(data_), "");
  Add(root_, {NodeType::Group, NodeType::Mesh});
  Add(root_, {NodeType::Geometry, NodeType::Wires, NodeType::Wire});
  Add(root_, {NodeType::PMI});
  EXPECT_EQ(Walk(data_), "Root Group Mesh Geometry Wires Wire PMI");

  const auto nodes = Hold(data_.GetSceneIterator());
  EXPECT_EQ(nodes->Current(), nullptr);
  nodes->Next();
  nodes->Next();
  // Taken on Group, after two steps. The copy has its own position and goes on to Mesh although
  // the original has reached the end by then.
  VORNKelVizNodeIterImpl copy = *nodes;
  while (nodes->Next()) {
  }
  EXPECT_EQ(nodes->Current()->GetType(), NodeType::PMI);
  ASSERT_TRUE(copy.Next());
  EXPECT_EQ(copy.Current()->GetType(), NodeType::Mesh);
}

TEST_F(VizSceneIterator, AMissingFirstChildEndsTheWalkAndALaterOneItsParent) {
  struct Gappy : VORNDefaultVisualizationSceneGraphNode {
    VORNResult GetChildAt(int index, VORNVisualizationSceneGraphNode*& child) const override {
      if (index == gap) return VORNResult::Failure;
      return VORNDefaultVisualizationSceneGraphNode::GetChildAt(index, child);
    }
    int gap = 0;
  };
  const auto gappy = VORNMakeHolder<Gappy>();
  gappy->SetName(Gappy::VORN_VIS_NODE_GEOMETRY);
  for (const int type : {4, 6, 8}) Hold(OutputNode(gappy).AddChild(type));
  VORNDefaultVisualizationSceneGraphNodeHandle root;
  root_.GetSceneNode(root);
  root->AddChild(gappy);
  Add(root_, {NodeType::PMI});

  // An unreadable first child stops the whole walk, so even PMI, a sibling of Geometry, is not
  // reached.
  EXPECT_EQ(Walk(data_), "Root Geometry");
  // Child 0 is now shown, child 2 is skipped together with the unreadable child 1, and the walk
  // goes on with PMI.
  gappy->gap = 1;
  EXPECT_EQ(Walk(data_), "Root Geometry Meshes PMI");
}

TEST_F(VizSceneIterator, ALegacySceneIsWalkedInThePresentLayout) {
  Add(root_, {NodeType::Group, NodeType::Note});
  Add(root_, {NodeType::Mesh});
  EXPECT_EQ(Walk(data_), "Root Group Note Mesh") << "there is nothing to rewrap";

  Add(root_, {NodeType::Group, NodeType::Group, NodeType::Wire});
  const auto pmi = Add(root_, {NodeType::PMI});
  Hold(pmi->AddAttributes())->SetAlpha(5);
  Add(*pmi, {NodeType::ZNTConstructedGeometry, NodeType::PointSet});
  // A Wire inside groups brings on the rearranged layout. The groups, the Note and the Mesh
  // directly below the root drop out, and the PointSet moves from PMI to Points, which leaves PMI
  // with nothing to show.
  EXPECT_EQ(Walk(data_), "Root Geometry Wires Wire Points PointSet");

  Add(*pmi, {NodeType::Notes});
  Add(root_, {NodeType::Group, NodeType::Mesh});
  // Meshes come before Wires although the Wire was added first. PMI is back because it now holds
  // Notes, and it keeps its attributes but not the moved geometry.
  EXPECT_EQ(Walk(data_), "Root Geometry Meshes Mesh Wires Wire Points PointSet PMI Notes");
  EXPECT_EQ(Describe(Find(data_, NodeType::PMI).at(0)), "PMI\n attributes alpha=5\n Notes\n");
}

TEST_F(VizSceneIterator, EveryWalkOfALegacyScenePlacesItsBodiesOnce) {
  constexpr float kQuarterTurn[] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  constexpr float kShift[] = {10, 0, 0};
  constexpr float kLift[] = {0, 0, 5};
  Hold(root_.AddTransform())->SetData(kIdentity, kShift);
  const auto group = Add(root_, {NodeType::Group});
  Hold(group->AddTransform())->SetData(kQuarterTurn, kLift);

  const auto leaf = Add(*group, {NodeType::Mesh});
  Hold(leaf->AddTransform())->SetData(kIdentity, kX);
  const auto mesh = Hold(leaf->AddMeshBody());
  // Points and normals go in before the faces and the edge, which take them from the body when
  // they are added.
  mesh->SetPoints(1, kX);
  mesh->SetNormals(1, kX);
  Hold(mesh->AddFace());
  Hold(mesh->AddFace());
  Hold(mesh->AddEdge());
  Hold(Hold(Add(*group, {NodeType::Wire})->AddWireBody())->AddEdge())->SetPoints(1, kX);
  Hold(Hold(Add(*group, {NodeType::PointSet})->AddPointsBody())->AddPoints())
      ->SetPoints(1, kOrigin);
  const std::string source = DescribeVisualization(data_);

  // A point passes through leaf, group and root in that order: 1,0,0 is shifted to 2,0,0, turned
  // to 0,2,0, lifted to 0,2,5 and shifted to 10,2,5. The normal is only turned. Both faces got
  // their points from one body, so each must be moved just once, and a second walk would show a
  // source changed by the first.
  for (int walk = 0; walk < 2; ++walk) {
    EXPECT_EQ(Describe(Find(data_, NodeType::Geometry).at(0)), R"(Geometry
 Meshes
  Mesh
   mesh
    face points=10,2,5 normals=0,1,0
    face points=10,2,5 normals=0,1,0
    edge points=10,2,5 line=0
 Wires
  Wire
   wire
    edge points=10,1,5 line=0
 Points
  PointSet
   point-set
    points points=10,0,5 marker=0
)");
  }
  EXPECT_EQ(DescribeVisualization(data_), source);
}

TEST_F(VizSceneIterator, ALeafLosesATransformThatItsGroupUndoes) {
  constexpr float kBack[] = {-1, 0, 0};
  const auto group = Add(root_, {NodeType::Group});
  Hold(group->AddTransform())->SetData(kIdentity, kBack);
  Hold(Add(*group, {NodeType::Mesh})->AddTransform())->SetData(kIdentity, kX);
  // The shifts of -1 and 1 cancel out, so no matrix is left on the leaf.
  EXPECT_EQ(Describe(Find(data_, NodeType::Mesh).at(0)), "Mesh\n");
}

TEST_F(VizSceneIterator, AMovedLeafLosesTheBoundsOfItsOldPlace) {
  const auto group = Add(root_, {NodeType::Group});
  VORNDefaultVisualizationSceneGraphNodeHandle source;
  Add(*group, {NodeType::Mesh})->GetSceneNode(source);
  source->SetBoundingVolume(new VORNDefaultVisualizationBoundingVolume);
  // Walks anew on each call, so the second call sees the transform added after the first.
  const auto has_bounds = [this] {
    VORNVisualizationSceneGraphNodeHandle leaf;
    Find(data_, NodeType::Mesh).at(0).GetSceneNode(leaf);
    VORNVisualizationBoundingVolume* bounds = nullptr;
    return leaf->GetBoundingVolume(bounds).IsSuccess();
  };

  EXPECT_TRUE(has_bounds());
  Hold(group->AddTransform())->SetData(kIdentity, kX);
  EXPECT_FALSE(has_bounds());
}

TEST_F(VizSceneIterator, OnlyALeafWithAttributesInheritsThoseOfItsGroups) {
  const auto group = Add(root_, {NodeType::Group});
  const auto shared = Hold(group->AddAttributes());
  shared->SetHidden(true);
  shared->SetRGBColor(1, 1, 1);
  Hold(Add(*group, {NodeType::Group, NodeType::Mesh})->AddAttributes())->SetRGBColor(2, 2, 2);
  Add(*group, {NodeType::Mesh});

  std::vector<std::string> leaves;
  for (const auto& leaf : Find(data_, NodeType::Mesh)) leaves.push_back(Describe(leaf));
  // The first leaf keeps its own colour over the group's 1,1,1 and takes only the hidden flag,
  // across a middle group without attributes. The second has no attributes and gets none.
  EXPECT_THAT(leaves, ElementsAre("Mesh\n attributes rgb=2,2,2 hidden=1\n", "Mesh\n"));
}

}  // namespace
}  // namespace vornkel::test
