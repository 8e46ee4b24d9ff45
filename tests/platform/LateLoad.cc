// Loads the toolkit's library as a host loads a plug-in, after other libraries have taken the room
// that the process keeps for the thread storage, at a fixed place, of libraries loaded late. A
// library that needs that room cannot be loaded then.
//
//   late_load FILLER TOOLKIT SCRATCH
//
// Copies FILLER into SCRATCH and loads the copies until one fails, then loads TOOLKIT. Ends with 0
// when it loads, with 77 (skipped) when the room was not used up.

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kSkipped = 77;
// The room is some kilobytes, and each copy takes 64 bytes of it.
constexpr int kMostCopies = 1000;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: late_load FILLER TOOLKIT SCRATCH\n", stderr);
    return 2;
  }
  const std::filesystem::path filler = argv[1];
  const std::filesystem::path scratch = argv[3];
  std::filesystem::remove_all(scratch);
  std::filesystem::create_directories(scratch);

  // Each copy is another file, and so another library to the loader.
  bool is_full = false;
  for (int i = 0; i < kMostCopies && !is_full; ++i) {
    const std::filesystem::path copy = scratch / ("filler" + std::to_string(i) + ".so");
    std::filesystem::copy_file(filler, copy);
    is_full = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL) == nullptr;
    if (is_full) std::printf("%d copies loaded: %s\n", i, dlerror());
  }
  if (!is_full) {
    std::puts("the room was not used up");
    return kSkipped;
  }
  if (!dlopen(argv[2], RTLD_NOW | RTLD_LOCAL)) {
    std::printf("the toolkit was not loaded: %s\n", dlerror());
    return 1;
  }
  return 0;
}
