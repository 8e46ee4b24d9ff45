// A part import result with its five stores, as a child sends it.

#include <VORNKel/PartImportResult.h>

#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vornkel::fuzz::ReadAndWriteRecord<VORNKelPartImportResult>(vornkel::fuzz::BytesOf(data, size));
  return 0;
}
