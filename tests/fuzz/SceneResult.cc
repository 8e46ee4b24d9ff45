// A visualization import result with its scene, as a child sends it.

#include <VORNKel/VizImportResult.h>

#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vornkel::fuzz::ReadAndWriteRecord<VORNKelVizImportResultImpl>(vornkel::fuzz::BytesOf(data, size));
  return 0;
}
