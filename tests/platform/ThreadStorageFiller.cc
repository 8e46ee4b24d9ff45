// A library that takes a block of the room that the process keeps for the thread storage, at a
// fixed place, of libraries loaded late.

namespace {

thread_local char block[64] __attribute__((tls_model("initial-exec")));

}  // namespace

extern "C" __attribute__((visibility("default"))) char* VORNThreadStorageFillerBlock() {
  return block;
}
