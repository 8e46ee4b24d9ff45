#pragma once

#include <cstdint>

namespace vornkel::test {

/// The program's replacement of every form of the global `operator new` and `operator delete`. It
/// counts the allocations of the program and of every library that it loads, and fails those that
/// a plan names, as a host whose memory runs out would see them fail. Used from one thread.
class FailingAllocator {
 public:
  /// Which allocations fail.
  enum class Mode : int {
    Transient,   ///< Only the chosen one.
    Persistent,  ///< It and every one after it.
  };

  /// Whether the failure of an allocation that is about to fail is to be put off. It is asked
  /// with the allocator's plan suspended, so it may allocate.
  using Spare = bool (*)();

  /// Starts a new count. The `nth` allocation from now on fails (1 is the next one), and in
  /// persistent mode also every one after it, until `Stop`.
  static void FailFrom(std::uint64_t nth, Mode mode);
  /// Starts a new count, in which nothing fails.
  static void Count();
  /// Lets every allocation succeed again; the count goes on.
  static void Stop();

  /// The allocations of the running count.
  static std::uint64_t Counted();
  /// The allocations that failed in the running count.
  static std::uint64_t Failed();
  /// The blocks that are allocated and not freed.
  static std::int64_t Live();

  /// `spare`, or null, is asked before each failure.
  static void SetSpare(Spare spare);

  /// While one lives, the program's own allocations are neither counted nor failed.
  class Pause {
   public:
    Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;
    ~Pause();

   private:
    bool was_paused_;
  };
};

}  // namespace vornkel::test
