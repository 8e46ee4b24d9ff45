#include <cstdint>
#include <new>

#include <VORNKel/BRepContainer.h>
#include <VORNKel/MfgDataImpl.h>
#include <VORNKel/MfgPattern.h>

#include <gtest/gtest.h>

#include "tests/exhaustion/EachAllocation.h"
#include "tests/exhaustion/FailingAllocator.h"

namespace vornkel::test {
namespace {

constexpr int kInstances = 40;  // enough for every table of a pattern to grow a few times

/// Adds instances to both kinds of pattern of a hole until the allocator fails, then hands the
/// same bodies out again: every instance that was added gets them, and none that was not is
/// touched.
void AddUntilTheAllocatorFails(std::uint64_t nth) {
  const auto bodies = VORNMakeHolder<VORNKelBRepContainer>(1, nullptr, nullptr);
  VORNKelMfgDataImpl store;
  int index = 0;
  auto& hole = store.CreateMfgFeatureSimpleHole(index);
  // The patterns have had the bodies once, so that the next hand-out reaches only what is new.
  store.SetImportedBrepContainer(bodies.get());
  hole.GetCircularPatternData();
  hole.GetUserDefinedPatternData();
  int added = 0;
  FailingAllocator::FailFrom(nth, FailingAllocator::Mode::Persistent);
  try {
    for (; added < kInstances; ++added) {
      VORNKelMfgPatternCircular(hole.GetCircularPatternData()).AddInstanceIndex(added, 0);
      VORNKelMfgPatternUserDefined(hole.GetUserDefinedPatternData())
          .AddInstancePosition(added, nullptr);
    }
  } catch (const std::bad_alloc&) {
  }
  FailingAllocator::Stop();

  store.SetImportedBrepContainer(bodies.get());
  int seen = 0;
  for (auto indices = hole.GetCircularPatternData().GetInstanceIndexIterator(); indices.Next();) {
    EXPECT_EQ(indices.Current().GetImportedBrepContainer(), bodies.get());
    ++seen;
  }
  auto positions = hole.GetUserDefinedPatternData().GetMfgPatternInstancePositionIterator();
  for (; positions.Next(); ++seen) {
    EXPECT_EQ(positions.Current().GetImportedBrepContainer(), bodies.get());
  }
  EXPECT_GE(seen, 2 * added);
}

TEST(PatternExhaustion, AnInstanceThatCouldNotBeAddedLeavesNothingBehind) {
  FailEachAllocationInTurn(AddUntilTheAllocatorFails, 2U * kInstances);
}

}  // namespace
}  // namespace vornkel::test
