/*
 * Checks the data object that holds an imported scene: its summary counts, the copies an export
 * takes, iterators that outlast a change of root, the unset background, and who deletes the native
 * entity. Scenes are compared as text from Summary or DescribeVisualization, so a difference shows
 * in full.
 */
#include <memory>
#include <string>

#include <VORNVeltrax/ImporterSummary.h>
#include <VORNVisualizationRep/NativeEntity.h>

#include <gtest/gtest.h>

#include "tests/support/VizScenes.h"

namespace vornkel::test {
namespace {

using NodeType = VORNKelVizNodeImpl::VORNKelVizNodeType;

// Joins the items as "name count;" in index order and stops at the first index without a name.
// GetSummary hands over an object that the caller has to delete, hence the unique_ptr.
std::string Summary(const VORNKelVizDataImpl& data) {
  VORNImporterSummary* made = nullptr;
  EXPECT_EQ(data.GetSummary(made), VORNResult::Success);
  const std::unique_ptr<VORNImporterSummary> summary(made);
  std::string items;
  VORNString name;
  for (int i = 0, count = 0; summary->GetItemName(i, name).IsSuccess(); ++i) {
    summary->GetItemCount(i, count);
    items += name.str() + " " + std::to_string(count) + ";";
  }
  return items;
}

// Sets nothing but the name, yet the tests expect GetType to answer Group or Mesh, so the type
// follows from the name.
VORNKelVizNodeImpl* NewNode(const char* name) {
  const auto node = VORNMakeHolder<VORNDefaultVisualizationSceneGraphNode>();
  node->SetName(name);
  return new VORNKelVizNodeImpl(node);
}

TEST(VizData, SummarizesWhatItHolds) {
  EXPECT_EQ(Summary({}), "Scene Root Children 0;Scene Views 0;Scene Captures 0;Scene Materials 0;");

  VORNKelVizOutputDataImpl output;
  BuildRichScene(output);
  VORNKelVizDataImpl data(output);
  // Added once `data` has been built from `output`, so the count below tells whether `data` still
  // sees what `output` gains later.
  Hold(output.AddView());
  EXPECT_EQ(Summary(data),
            "Scene Root Children 1;Scene Views 2;Scene Captures 1;Scene Materials 0;");

  // Without views their item vanishes from the summary, while a missing root still counts as 0
  // children.
  data.SetViews(nullptr);
  data.SetSceneRoot(nullptr);
  EXPECT_EQ(Summary(data), "Scene Root Children 0;Scene Captures 1;Scene Materials 0;");
  EXPECT_EQ(data.GetViewIterator(), nullptr);
  EXPECT_FALSE(data.CopyViews());
  EXPECT_EQ(data.CopySceneRoot(), nullptr);
  EXPECT_FALSE(Hold(data.GetSceneIterator())->Next());
}

TEST(VizData, EveryExportGetsTheWholeScene) {
  VORNKelVizOutputDataImpl output;
  BuildRichScene(output);
  const VORNKelVizDataImpl data(output);
  // The second round shows that the copies taken by the first left `data` whole.
  for (int i = 0; i < 2; ++i) {
    VORNKelVizDataImpl exported;
    exported.SetUnits(data.GetUnits());
    exported.SetSceneRoot(new VORNKelVizNodeImpl(data.CopySceneRoot()));
    exported.SetViews(new VORNKelVizViewIterImpl(data.CopyViews()));
    exported.SetCaptures(new VORNKelVizCaptureIterImpl(data.CopyCaptures()));
    EXPECT_NE(exported.GetSceneRootHandle(), data.GetSceneRootHandle());
    EXPECT_EQ(DescribeVisualization(exported), DescribeVisualization(data));
  }
}

TEST(VizData, RootIteratorsFollowANewRoot) {
  VORNKelVizDataImpl data;
  data.SetSceneRoot(NewNode("Root"));
  // Both iterators are taken before the root changes. The first is read after SetSceneRoot, the
  // second only after the whole data has been assigned.
  const auto first = Hold(data.GetSceneRootChildIterator());
  const auto second = Hold(data.GetSceneRootChildIterator());

  data.SetSceneRoot(NewNode("Group"));
  EXPECT_EQ(Hold(first->Current())->GetType(), NodeType::Group);
  EXPECT_FALSE(first->Next());

  VORNKelVizDataImpl other;
  other.SetSceneRoot(NewNode("Mesh"));
  data = other;
  EXPECT_EQ(Hold(second->Current())->GetType(), NodeType::Mesh);
}

TEST(VizData, TheBackgroundIsUnsetOnlyWhenAllChannelsAre) {
  VORNKelVizDataImpl data;
  // Two channels of 256 still leave a background; it takes all three to unset it.
  data.SetBackGroundColor(256, 0, 256);
  EXPECT_EQ(DescribeVisualization(data), "unit=0 background=256,0,256\n");
  data.SetBackGroundColor(256, 256, 256);
  EXPECT_EQ(DescribeVisualization(data), "unit=0\n");
}

class VizNativeData : public ::testing::Test {
 protected:
  // Counts its deletions in a counter of the fixture, which can be read after the entity is gone.
  struct Entity : VORNNativeVisuEntity {
    explicit Entity(int& deaths) : deaths_(deaths) {}
    ~Entity() override { ++deaths_; }
    int& deaths_;
  };

  int deaths_ = 0;
};

TEST_F(VizNativeData, DiesOnceWithTheDataThatHoldsIt) {
  {
    VORNKelVizDataImpl data;
    data.SetNativeData({new Entity(deaths_), Entity::kTypeName}, true);
    // A copy comes without the native data, and assigning other data does not drop it, so the
    // entity keeps a single holder.
    EXPECT_FALSE(VORNKelVizDataImpl(data).HasNativeData());
    data = VORNKelVizDataImpl();
    EXPECT_TRUE(data.HasNativeData());
    EXPECT_EQ(deaths_, 0);
  }
  EXPECT_EQ(deaths_, 1);
}

TEST_F(VizNativeData, SurvivesWhenHandedOnOrNotHeldOrForeign) {
  // Lives on the stack, so none of the three holders below may delete it.
  Entity entity(deaths_);
  {
    VORNKelVizDataImpl handed_on, not_held, foreign;
    handed_on.SetNativeData({&entity, Entity::kTypeName}, true);
    not_held.SetNativeData({&entity, Entity::kTypeName}, false);
    foreign.SetNativeData({&entity, "Other"}, true);

    VORNIdentifier id;
    bool held = false;
    EXPECT_EQ(not_held.GetNativeData(id, held), VORNResult::Failure);
    EXPECT_EQ(handed_on.GetNativeData(id, held), VORNResult::Success);
    EXPECT_EQ(id.GetEntity(), &entity);
    EXPECT_TRUE(held);
    // The first call passed the entity on, so nothing is left to give out or to delete.
    EXPECT_EQ(handed_on.GetNativeData(id, held), VORNResult::Failure);
  }
  EXPECT_EQ(deaths_, 0);
}

}  // namespace
}  // namespace vornkel::test
