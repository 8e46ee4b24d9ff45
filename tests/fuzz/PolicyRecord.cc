// A policy as it travels between processes.

#include <VORNKel/Policy.h>

#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vornkel::fuzz::ReadAndWriteRecord<VORNKelPolicy>(vornkel::fuzz::BytesOf(data, size));
  return 0;
}
