// The exception that a child reports.

#include <VORNKel/PartConvertChildProcessJob.h>

#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vornkel::fuzz::ReadAndWriteRecord<VORNException>(vornkel::fuzz::BytesOf(data, size));
  return 0;
}
