#include <atomic>

#include <VOROrdoSupport/MemoryManager.h>

namespace {

constinit std::atomic<int> start_count = 0;

}  // namespace

void initialize_mmgr_system() { ++start_count; }

void terminate_mmgr_system() { --start_count; }

bool is_mmgr_system_running() { return start_count > 0; }
