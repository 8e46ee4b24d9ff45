#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "tests/exhaustion/FailingAllocator.h"

namespace vornkel::test {

/// Runs `work(0)`, in which nothing fails, to count the allocations that it makes from its
/// `FailingAllocator::FailFrom` on, which must be more than `least`; then runs `work(nth)` for each
/// of them in turn, which fails from the nth on.
template <class Work>
void FailEachAllocationInTurn(Work work, std::uint64_t least) {
  FailingAllocator::Count();
  work(0);
  const std::uint64_t allocations = FailingAllocator::Counted();
  ASSERT_GT(allocations, least);
  for (std::uint64_t nth = 1; nth <= allocations; ++nth) {
    SCOPED_TRACE(nth);
    work(nth);
  }
}

}  // namespace vornkel::test
