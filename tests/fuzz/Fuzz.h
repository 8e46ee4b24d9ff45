#pragma once

// What the fuzz targets share. Each target feeds the bytes to one reader of outside data; the
// sanitizers and the fuzzer catch what goes wrong.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include <VORNBase/Exception.h>
#include <VORNBase/String.h>
#include <VORNMultiProc/Streams.h>

namespace vornkel::fuzz {

inline std::span<const std::byte> BytesOf(const std::uint8_t* data, std::size_t size) {
  return std::as_bytes(std::span(data, size));
}

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Reads a `T` from the bytes as a parent reads a child's record. What is accepted is written out
/// again, which reads all of it; a refusal is the sound answer to damaged bytes.
template <class T>
void ReadAndWriteRecord(std::span<const std::byte> bytes) {
  T record;
  try {
    VORNIPCInStream in(bytes);
    in >> record;
  } catch (const VORNException&) {
    return;
  }
  VORNIPCOutStream out;
  out << record;
}

/// A file of this process's own, in the temporary directory, that is removed when the process ends.
class ScratchFile {
 public:
  explicit ScratchFile(std::string_view name);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const VORNString& Path() const { return path_; }
  /// Replaces the file's contents.
  void Write(std::string_view bytes) const;

 private:
  VORNString directory_;
  VORNString path_;
};

}  // namespace vornkel::fuzz
