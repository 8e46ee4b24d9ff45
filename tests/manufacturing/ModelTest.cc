/*
 * Drives the manufacturing store directly, without a source or an importer. Items are created in
 * the store, changed through setter views wrapped around the data, and read back through
 * iterators, addresses or Describe. The store tests follow the container of bodies, which passes
 * from the store to its items and on to the instances of their patterns. The pattern tests add
 * instances by key and check that each keeps its address and its place in the order while the
 * table grows.
 */
#include <limits>
#include <utility>
#include <vector>

#include <VORNKel/HashMap.h>
#include <VORNKel/MfgDataImpl.h>

#include <gmock/gmock.h>

#include "tests/support/Manufacturing.h"
#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(MfgStore, AppendsEmptyItemsThatKeepTheirIndex) {
  VORNKelMfgDataImpl store;
  EXPECT_FALSE(store.HasData());

  int index = -1;
  const auto& first = store.CreateMfgTechnologicalResult(index);
  EXPECT_EQ(index, 0);
  EXPECT_TRUE(store.HasData());
  // Taken while there is one result, this iterator ends after that one, although a second is added
  // before it is used.
  auto early = store.GetMfgTechnologicalResultDataIterator();
  store.CreateMfgTechnologicalResult(index);
  EXPECT_EQ(index, 1);
  store.CreateMfgFeatureCounterDrillHole(index);
  // Each kind of item counts from 0 on its own: this is the third item in the store but the first
  // of its kind. Below, index 1 is out of range for it, though valid for results.
  EXPECT_EQ(index, 0);

  EXPECT_THAT(Describe(store), ElementsAre("drill", "result type=1", "result type=1"));
  EXPECT_EQ(first.GetOwningMfgData(), &store);
  EXPECT_EQ(&store.GetMfgTechnologicalResultAt(0), &first);
  EXPECT_THROW(store.GetMfgTechnologicalResultAt(-1), std::out_of_range);
  EXPECT_THROW(store.GetMfgTechnologicalResultAt(2), std::out_of_range);
  EXPECT_THROW(store.GetMfgFeatureCounterDrillHoleAt(1), std::out_of_range);
  EXPECT_TRUE(early.Next());
  EXPECT_FALSE(early.Next());
}

TEST(MfgStore, HandsTheBodiesDownToInstancesAndTheLastHolderFreesThem) {
  int deletions = 0;
  // The deleter counts its calls through the pointer passed with it, so the test sees both that
  // the bodies are freed and that it happens once.
  auto* bodies = new VORNKelBRepContainer(1, &deletions, [](void* n) { ++*static_cast<int*>(n); });
  VORNUseCountedHolder<VORNKelMfgFeatureSimpleHoleData> hole;
  {
    VORNKelMfgDataImpl store;
    int index = 0;
    // The holder keeps the hole alive after its store is gone at the end of this block.
    hole = &store.CreateMfgFeatureSimpleHole(index);
    VORNKelMfgPatternCircular(hole->GetCircularPatternData()).AddDeactivatedInstanceIndex(1, 2);
    store.SetImportedBrepContainer(bodies);
    // Detaches the store alone; the hole and its instance keep the bodies they were given, as the
    // checks after the block show.
    store.SetImportedBrepContainer(nullptr);
    EXPECT_EQ(store.GetImportedBrepContainer(), nullptr);
  }

  EXPECT_EQ(hole->GetLinkedElementPIDIterator().GetImportedBrepContainer(), bodies);
  auto instances = hole->GetCircularPatternData().GetDeactivatedInstanceIndexIterator();
  ASSERT_TRUE(instances.Next());
  EXPECT_EQ(instances.Current().GetDefiningLinkedElementPIDIterator().GetImportedBrepContainer(),
            bodies);
  EXPECT_EQ(deletions, 0);
  // This drops the last use of the hole, and with it the last hold on the bodies.
  hole = nullptr;
  EXPECT_EQ(deletions, 1);
}

TEST(MfgStore, HandsItsBodiesToEveryItemEachTime) {
  const auto bodies = VORNMakeHolder<VORNKelBRepContainer>(1, nullptr, nullptr);
  const auto others = VORNMakeHolder<VORNKelBRepContainer>(1, nullptr, nullptr);
  VORNKelMfgDataImpl store;
  int index = 0;
  auto& hole = store.CreateMfgFeatureSimpleHole(index);
  // This instance exists before the bodies are set, while late and placed are added afterwards.
  auto& early = VORNKelMfgPatternCircular(hole.GetCircularPatternData()).AddInstanceIndex(0, 0);
  auto& marked = store.CreateMfgFeatureUnclassified(index);
  store.SetImportedBrepContainer(bodies.get());
  auto& late = VORNKelMfgPatternCircular(hole.GetCircularPatternData()).AddInstanceIndex(1, 0);
  auto& placed = VORNKelMfgPatternUserDefined(hole.GetUserDefinedPatternData())
                     .AddInstancePosition(0, nullptr);
  auto& result = store.CreateMfgTechnologicalResult(index);
  // A new instance waits for the next time that its pattern is asked for.
  EXPECT_EQ(late.GetImportedBrepContainer(), nullptr);
  EXPECT_EQ(placed.GetImportedBrepContainer(), nullptr);

  // Asking for the two patterns is part of attaching: that is when the instances added since
  // receive the container. The list then covers a plain item, an instance from before, two from
  // after, and a result.
  const auto attach = [&](VORNKelBRepContainer* container) {
    store.SetImportedBrepContainer(container);
    hole.GetCircularPatternData();
    hole.GetUserDefinedPatternData();
    return std::vector{marked.GetImportedBrepContainer(), early.GetImportedBrepContainer(),
                       late.GetImportedBrepContainer(), placed.GetImportedBrepContainer(),
                       result.GetImportedBrepContainer()};
  };
  EXPECT_THAT(attach(bodies.get()), testing::Each(bodies.get()));

  // What a host changes through the setter views is set back, by the same bodies or by others.
  for (VORNKelBRepContainer* container : {bodies.get(), others.get()}) {
    VORNKelMfgObject(marked).SetImportedBrepContainer(nullptr);
    VORNKelMfgPatternInstance(early).SetImportedBrepContainer(others.get());
    EXPECT_THAT(attach(container), testing::Each(container));
  }
}

// Appending skips a target that is already linked, whether from the same call or an earlier one:
// [1 2] and then [2 3] give [1 2 3]. Setting the limits drops the old list and keeps repeats, so 9
// gives way to [5 5].
TEST(MfgFeature, LinksAccumulateWithoutDuplicatesWhileLimitsAreReplaced) {
  VORNKelMfgDataImpl store;
  int index = 0;
  auto& hole = store.CreateMfgFeatureTaperHole(index);
  VORNKelMfgObject(hole).AppendLinkedElementPIDs({TargetID(1), TargetID(2), TargetID(1)});
  VORNKelMfgFeatureHole(hole).SetTopLimitingLinkedElementPIDs({TargetID(9)});
  EXPECT_THAT(Describe(store), ElementsAre("taper links=[1 2] top=[9]"));

  VORNKelMfgObject(hole).AppendLinkedElementPIDs({TargetID(2), TargetID(3)});
  VORNKelMfgFeatureHole(hole).SetTopLimitingLinkedElementPIDs({TargetID(5), TargetID(5)});
  EXPECT_THAT(Describe(store), ElementsAre("taper links=[1 2 3] top=[5 5]"));
}

TEST(MfgPattern, ListsEachInstanceOnceInTheOrderOfItsSlots) {
  VORNKelMfgPatternRectangularData pattern;
  VORNKelMfgPatternRectangular view(pattern);
  view.AddInstanceIndex(2, 2);  // Hashes to 12; the others to 0, 0 and 1.
  view.AddInstanceIndex(0, 0);
  const auto& instance = view.AddInstanceIndex(1, 0);
  view.AddInstanceIndex(0, 1);
  // Adding a known index returns the instance already there. Deactivated instances are kept apart,
  // so the same index gives another object in that list.
  EXPECT_EQ(&view.AddInstanceIndex(1, 0), &instance);
  EXPECT_NE(&view.AddDeactivatedInstanceIndex(1, 0), &instance);
  view.SetOriginalInstanceIndex(1, 0);
  EXPECT_TRUE(instance.IsOriginalInstance());

  std::vector<std::pair<int, int>> order;
  for (const auto& each : pattern.GetInstanceIndexIterator()) {
    auto& [i, j] = order.emplace_back();
    each.GetInstanceIndex(i, j);
  }
  // (2,2) was added first but comes last because of its hash. (1,0) shares hash 0 with (0,0) and
  // follows it, still ahead of (0,1) with hash 1.
  EXPECT_THAT(order, ElementsAre(Pair(0, 0), Pair(1, 0), Pair(0, 1), Pair(2, 2)));
}

TEST(MfgPattern, KeepsTheOrderOfAHashMapAsItGrows) {
  VORNKelMfgPatternRectangularData pattern;
  VORNHashMap<VORNPair<int, int>, const void*> map;
  // The 14 by 17 keys, negative ones among them, are compared after each insertion. A table that
  // grows at another moment than the map, or places a key differently, therefore fails at the
  // exact key that shows it.
  for (int i = -2; i < 12; ++i) {
    for (int j = 0; j < 17; ++j) {
      map.Add({i, j}, &VORNKelMfgPatternRectangular(pattern).AddInstanceIndex(i, j));
      std::vector<const void*> expected, listed;
      for (const auto& [index, instance] : map) expected.push_back(instance);
      for (const auto& instance : pattern.GetInstanceIndexIterator()) listed.push_back(&instance);
      ASSERT_EQ(listed, expected) << "after " << i << ", " << j;
    }
  }
}

// Keys that share a block of slots, that lie far apart, or at the ends of the range of ints.
TEST(MfgPattern, FindsEachInstanceAgainWhateverItsKey) {
  constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
  std::vector<std::pair<int, int>> indices = {{kLeast, kLeast}, {kMost, kMost}, {kLeast, kMost},
                                              {kMost, 0},       {-1, -1},       {-1, 0}};
  std::vector<int> numbers = {kLeast, kMost, -1, -16, -17};
  // Steps of 7 and 3 keep these keys clear of the ones listed above. That matters because the
  // counts at the end are compared with the list sizes, 546 indices and 50 numbers, and a repeated
  // key would make the table smaller than its list.
  for (int i = -5; i < 40; ++i) {
    for (int j = -3; j < 9; ++j) indices.emplace_back(i * 7, j);
    numbers.push_back(i * 3);
  }
  VORNKelMfgPatternRectangularData grid;
  VORNKelMfgPatternRectangular grid_view(grid);
  VORNKelMfgPatternUserDefinedData free;
  VORNKelMfgPatternUserDefined free_view(free);
  std::vector<const void*> by_index, by_number;
  for (const auto& [i, j] : indices) by_index.push_back(&grid_view.AddInstanceIndex(i, j));
  for (const int number : numbers) by_number.push_back(&free_view.AddInstancePosition(number, {}));

  // By now the tables have reached their full size. Each key must lead back to the address noted
  // when it was first added, so growth may neither move an instance nor lose its key.
  for (std::size_t k = 0; k < indices.size(); ++k) {
    const auto& [i, j] = indices[k];
    ASSERT_EQ(&grid_view.AddInstanceIndex(i, j), by_index[k]) << i << ", " << j;
  }
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    ASSERT_EQ(&free_view.AddInstancePosition(numbers[k], {}), by_number[k]) << numbers[k];
  }
  // The second round of adding must not have created anything.
  EXPECT_EQ(grid.GetInstanceIndexIterator().GetCount(), static_cast<int>(indices.size()));
  EXPECT_EQ(free.GetMfgPatternInstancePositionIterator().GetCount(),
            static_cast<int>(numbers.size()));
}

// Probing slot by slot would take minutes.
TEST(MfgPattern, TakesALargeGrid) {
  constexpr int kSide = 500;
  VORNKelMfgPatternRectangularData pattern;
  VORNKelMfgPatternRectangular view(pattern);
  for (int i = 0; i < kSide; ++i) {
    for (int j = 0; j < kSide; ++j) view.AddInstanceIndex(i, j);
  }
  // 500 by 500 makes 250,000 instances, each with its own key, so a lost or merged one would lower
  // the count.
  EXPECT_EQ(pattern.GetInstanceIndexIterator().GetCount(), kSide * kSide);
}

}  // namespace
}  // namespace vornkel::test
