/*
 * Replaces the global allocation operators with ones that count and can fail on purpose. Each form
 * of `new` goes through `Allocate`, which asks `MustFail`, and each form of `delete` through
 * `Free`. The static members only edit or read the one `plan` that these share. Memory comes from
 * the C library, so the operators do not call themselves.
 */
#include "tests/exhaustion/FailingAllocator.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

// On Linux a library's calls of the global operators resolve to the program's definitions, as long
// as the program exports them (CMake's ENABLE_EXPORTS). On Windows a DLL keeps its own.

namespace vornkel::test {
namespace {

struct Plan {
  std::uint64_t counted = 0;
  std::uint64_t failed = 0;
  std::uint64_t nth = 0;  // 0: nothing fails.
  FailingAllocator::Mode mode = FailingAllocator::Mode::Transient;
  FailingAllocator::Spare spare = nullptr;
  bool paused = false;  // Nothing is counted, and nothing fails.
  // A new count does not reset it, and a pause does not stop it, so it can be compared across
  // several runs.
  std::int64_t live = 0;
};

// Its initial values are constants, so it is ready before any dynamic initializer allocates.
Plan plan;

// With `nth` 3, the first two allocations pass and the third fails; the fourth passes in transient
// mode and fails in persistent mode.
bool MustFail() {
  if (plan.paused) return false;
  const std::uint64_t n = ++plan.counted;
  if (plan.nth == 0 || n < plan.nth) return false;
  if (plan.mode == FailingAllocator::Mode::Transient && n != plan.nth) return false;
  if (plan.spare) {
    const bool spared = [] {
      // Without the pause, an allocation made by the hook would come back here, be counted, and
      // could ask the hook again without end.
      const FailingAllocator::Pause pause;
      return plan.spare();
    }();
    // Moving `nth` keeps a transient failure from lapsing: if allocation 3 is spared, 4 is the
    // next to fail or to be asked about.
    if (spared) {
      // The next allocation takes the failure over.
      plan.nth = n + 1;
      return false;
    }
  }
  ++plan.failed;
  return true;
}

void* Allocate(std::size_t size, std::size_t alignment) noexcept {
  if (MustFail()) return nullptr;
  // `malloc(0)` may return null, which would pass for exhausted memory.
  size = size == 0 ? 1 : size;
  // The size is rounded up to a multiple of the alignment, as `aligned_alloc` may require: 100
  // bytes at 64 become 128.
  void* memory =
      alignment <= alignof(std::max_align_t)
          ? std::malloc(size)
          : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
  if (memory) ++plan.live;
  return memory;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
  if (void* memory = Allocate(size, alignment)) return memory;
  throw std::bad_alloc();
}

// `free` takes blocks of both `malloc` and `aligned_alloc`, so no size or alignment is needed.
void Free(void* memory) noexcept {
  if (!memory) return;
  --plan.live;
  std::free(memory);
}

}  // namespace

// The hook, a pause and the live blocks stay as they are.
void FailingAllocator::FailFrom(std::uint64_t nth, Mode mode) {
  plan.counted = 0;
  plan.failed = 0;
  plan.nth = nth;
  plan.mode = mode;
}

void FailingAllocator::Count() { FailFrom(0, Mode::Transient); }

// Leaves both counts readable afterwards.
void FailingAllocator::Stop() { plan.nth = 0; }

std::uint64_t FailingAllocator::Counted() { return plan.counted; }

std::uint64_t FailingAllocator::Failed() { return plan.failed; }

std::int64_t FailingAllocator::Live() { return plan.live; }

void FailingAllocator::SetSpare(Spare spare) { plan.spare = spare; }

// The former state is kept, so the end of a nested pause does not end the outer one.
FailingAllocator::Pause::Pause() : was_paused_(std::exchange(plan.paused, true)) {}

FailingAllocator::Pause::~Pause() { plan.paused = was_paused_; }

}  // namespace vornkel::test

namespace {

using vornkel::test::Allocate;
using vornkel::test::AllocateOrThrow;
using vornkel::test::Free;

constexpr std::size_t kPlain = alignof(std::max_align_t);

std::size_t Size(std::align_val_t alignment) { return static_cast<std::size_t>(alignment); }

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size, kPlain); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, kPlain); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, Size(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, Size(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, kPlain);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, kPlain);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, Size(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, Size(alignment));
}

void operator delete(void* memory) noexcept { Free(memory); }
void operator delete[](void* memory) noexcept { Free(memory); }
void operator delete(void* memory, std::size_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { Free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { Free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { Free(memory); }
// The language calls the `nothrow` forms when a constructor throws within a `nothrow` new.
void operator delete(void* memory, const std::nothrow_t&) noexcept { Free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { Free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  Free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  Free(memory);
}
