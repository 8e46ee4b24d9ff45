#include <VORNBase/TableMemory.h>

#include "platform/os/System.h"

void VORNAdviseLargePages(void* memory, std::size_t size) {
  if (memory) vorn::os::AdviseLargePages(memory, size);
}
