#pragma once

namespace vornkel::test {

/// Makes the program's operator new fail. It stands in for the runtime's in every library that the
/// program loads, where those share its runtime (not with Windows DLLs).
class FailingAllocator {
 public:
  /// After `n` more allocations, the next fails; so does every later one if `persistently`.
  static void Plan(long n, bool persistently);
  /// Ends the plan, and answers whether an allocation failed under it.
  static bool Stop();
};

}  // namespace vornkel::test
