#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Paths cross this seam as UTF-8, whatever the operating system uses.
namespace vorn::os {

/// The characters that separate the names of a path; the first is the native one.
std::string_view PathSeparators();

/// Converts for std::filesystem, which would otherwise read narrow text in the code page.
std::filesystem::path ToNativePath(const std::string& path);
std::string FromNativePath(const std::filesystem::path& path);

/// The extension of the path's last name, without its dot, as `std::filesystem::path` has it.
std::string ExtensionOf(const std::string& path);

/// `fopen` without line-end translation. Child processes do not inherit the file.
std::FILE* OpenFile(const std::string& path, const std::string& mode);
/// Opens a regular file for reading, as `OpenFile(path, "r")`; null for anything else, which is
/// never waited for: a pipe or a device may never end.
std::FILE* OpenRegularFile(const std::string& path);

/// A regular file open for the system's own reads.
struct ReadableFile {
  std::intptr_t handle;
  std::uintmax_t size;  ///< When it was opened.
};
/// Opens the file as `OpenRegularFile` does, but without stdio; nothing where that gives null.
std::optional<ReadableFile> OpenReadableFile(const std::string& path);
/// Reads up to `size` bytes into `data`: how many arrived, 0 at the end of the file, nothing when
/// the system fails.
std::optional<std::size_t> ReadSome(std::intptr_t file, void* data, std::size_t size);
void CloseReadableFile(std::intptr_t file);

/// The names of the directory's entries, without "." and "..", in no order; those that could be
/// read when it cannot be read to its end, and none when it cannot be read at all. Unlike
/// `std::filesystem::directory_iterator`, which ends the process when memory runs out as it reads,
/// it throws `std::bad_alloc` then.
std::vector<std::string> DirectoryEntries(const std::string& path);

/// Each makes a new, empty entry that only its owner may use, and fails if the name is taken.
bool MakePrivateFile(const std::string& path);
bool MakePrivateDirectory(const std::string& path);

/// Each removes one entry of its kind, and fails for any other kind, without asking first.
bool RemoveFileEntry(const std::string& path);
bool RemoveEmptyDirectory(const std::string& path);

}  // namespace vorn::os
