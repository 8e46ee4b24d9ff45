#include "platform/os/ChildMemory.h"

#include <malloc.h>

namespace vorn::os {
namespace {

// glibc hands blocks of this size or more to the system as soon as they are freed. It is the most
// that glibc would raise the limit to by itself.
constexpr int kLargestReusedBlock = 32 << 20;
// The free memory that may stay at the top of the heap.
constexpr int kKeptFreeMemory = 256 << 20;

}  // namespace

void KeepFreedMemoryForNextJobs() {
#if defined(__GLIBC__)
  // Each setting also stops glibc from adjusting the limits as it goes, which in a child that
  // converts one large part after another ends in freeing and faulting in its heap for every part.
  mallopt(M_MMAP_THRESHOLD, kLargestReusedBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
#endif
}

}  // namespace vorn::os
