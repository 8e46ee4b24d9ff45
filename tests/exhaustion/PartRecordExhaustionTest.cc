#include <cstdint>
#include <new>

#include <VORNKel/EntityDataImpl.h>
#include <VORNKel/MappingDataImpl.h>
#include <VORNKel/String.h>

#include <gtest/gtest.h>

#include "tests/exhaustion/EachAllocation.h"
#include "tests/exhaustion/FailingAllocator.h"
#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

constexpr unsigned kRecords = 20;  // more than a reader reads ahead

/// Reads `record` into a store that `before` filled, with the nth allocation failing: the read
/// either completes, as one without failures does, or throws and leaves the store as it was.
template <class Store>
void ReadWhileTheAllocatorFails(const Bytes& before, const Bytes& record, std::uint64_t nth) {
  Store store;
  ReadInto(before, store);
  Store expected;
  ReadInto(before, expected);
  ReadInto(record, expected);

  FailingAllocator::FailFrom(nth, FailingAllocator::Mode::Transient);
  bool failed = false;
  try {
    VORNIPCInStream in(record);
    in >> store;
  } catch (const std::bad_alloc&) {
    failed = true;
  }
  FailingAllocator::Stop();
  EXPECT_EQ(BytesOf(store), failed ? before : BytesOf(expected));
}

TEST(PartRecordExhaustion, EntityDataThatCouldNotBeRestoredLeavesTheStoreAsItWas) {
  VORNIPCOutStream out;
  out << static_cast<int>(kRecords);
  for (unsigned i = 0; i < kRecords; ++i) {
    out << TargetID(i) << true << ("Face " + VORNStringFromULong(i)) << false << false << false << 1
        << ("Pad." + VORNStringFromULong(i));
  }
  out << 1 << SourceID("axis") << false << false << false << false << 0;
  const Bytes record(out.GetBytes().begin(), out.GetBytes().end());
  const Bytes before = BytesOf(1, TargetID(100), false, false, false, false, 0,  //
                               1, SourceID("edge"), false, false, false, false, 0);
  FailEachAllocationInTurn(
      [&](std::uint64_t nth) {
        ReadWhileTheAllocatorFails<VORNKelEntityDataImpl>(before, record, nth);
      },
      2 * kRecords);
}

TEST(PartRecordExhaustion, PairsThatCouldNotBeRecordedLeaveTheMappingAsItWas) {
  VORNIPCOutStream out;
  out << static_cast<int>(kRecords);
  // Every other source has two targets, and the first goes on from a target recorded before.
  for (unsigned i = 0; i < kRecords; ++i) {
    out << TargetID(i) << SourceID("s" + VORNStringFromULong(i - i % 2));
  }
  const Bytes record(out.GetBytes().begin(), out.GetBytes().end());
  const Bytes before = BytesOf(1, TargetID(100), SourceID("s0"));
  FailEachAllocationInTurn(
      [&](std::uint64_t nth) {
        ReadWhileTheAllocatorFails<VORNKelMappingDataImpl>(before, record, nth);
      },
      kRecords);
}

}  // namespace
}  // namespace vornkel::test
