#include "platform/os/ChildMemory.h"

namespace vorn::os {

// The heap of Windows has no limits of this kind to set; it is left to its own ways.
void KeepFreedMemoryForNextJobs() {}

}  // namespace vorn::os
