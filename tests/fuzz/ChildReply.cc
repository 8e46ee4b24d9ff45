// The whole reply of a child: the job's status, then its exception, its log, or its part and scene.

#include <VORNKel/PartConvertChildProcessJob.h>

#include "tests/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VORNKelPartConvertChildProcessJob job;
  VORNIPCInStream in(vornkel::fuzz::BytesOf(data, size));
  try {
    job.StreamFromChildOutputArgs(in);
  } catch (const VORNException&) {
    job.DiscardOutputArgs();
    return 0;
  }
  // What the parent accepted must be safe to read; writing it out reads all of it.
  VORNIPCOutStream out;
  job.StreamToParentOutputArgs(out);
  return 0;
}
