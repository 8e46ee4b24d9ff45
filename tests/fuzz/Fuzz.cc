/*
 * Keeps a file on disk for the readers that take a path instead of bytes. The process ID in the
 * directory's name keeps fuzzers that run side by side from overwriting each other's input.
 */
#include "tests/fuzz/Fuzz.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <VORNBase/MProcSystemBase.h>

namespace vornkel::fuzz {

ScratchFile::ScratchFile(std::string_view name) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() /
      ("vornkel-fuzz-" + std::to_string(VORNMProcSystemBase::GetProcessID()));
  std::filesystem::create_directories(directory);
  directory_ = directory.string();
  path_ = (directory / name).string();
}

ScratchFile::~ScratchFile() {
  // The overload with an error code does not throw for a failed removal, which would end the
  // process from a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(directory_.str(), ignored);
}

void ScratchFile::Write(std::string_view bytes) const {
  std::ofstream file(path_.str(), std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path_.str());
}

}  // namespace vornkel::fuzz
