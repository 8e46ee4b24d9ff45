#include <VOROrdoSupport/MemoryManager.h>

namespace {

// Keeps the modeling kernel's memory manager running for as long as the library is loaded.
const struct MemoryManagerGuard {
  MemoryManagerGuard() { initialize_mmgr_system(); }
  ~MemoryManagerGuard() { terminate_mmgr_system(); }
} kMemoryManagerGuard;

}  // namespace
