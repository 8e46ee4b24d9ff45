#include "tests/backend/FailingAllocator.h"

#include <cstdlib>
#include <new>

namespace {

// The allocations that still succeed before one fails; negative while no failure is planned.
long allowed = -1;
// Whether every allocation fails after the first that does, as when memory is really gone.
bool persistent = false;
bool failed = false;

}  // namespace

// In a file of their own, so that the compiler sees no new-expression freed by them. Every form is
// replaced, so that none is paired with a sanitizer's own.
void* operator new(std::size_t size) {
  if (allowed == 0) {
    failed = true;
    if (!persistent) allowed = -1;
    throw std::bad_alloc();
  }
  if (allowed > 0) --allowed;
  if (void* block = std::malloc(size > 0 ? size : 1)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

namespace vornkel::test {

void FailingAllocator::Plan(long n, bool persistently) {
  persistent = persistently;
  failed = false;
  allowed = n;
}

bool FailingAllocator::Stop() {
  allowed = -1;
  return failed;
}

}  // namespace vornkel::test
