#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <VORNBase/Export.h>
#include <VORNBase/Result.h>
#include <VORNBase/String.h>

namespace vorn {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
/// Owns what `VORNFilePath::OpenFile` answers.
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace vorn

/// The path of a file or directory, which need not exist. The text is kept as it was given.
/// Files are reached through this class, so that a path outside ASCII works on every system.
class VORN_API VORNFilePath {
 public:
  VORNFilePath() = default;
  explicit VORNFilePath(VORNString path) : path_(std::move(path)) {}

  const VORNString& GetPath() const { return path_; }
  bool IsEmpty() const { return path_.empty(); }
  bool IsAbsolute() const;

  /// Of "dir/part.v2.prt": "dir", "part.v2.prt", "part.v2" and "prt".
  VORNFilePath GetDirectory() const;
  VORNString GetName() const;
  VORNString GetNameWithoutLastExtension() const;
  VORNString GetExtension() const;

  /// This directory and `name`, joined by the native separator. An empty path adds nothing.
  VORNFilePath operator+(const VORNString& name) const;

  /// The absolute path without links, "." and "..": one text for the many ways to name a file.
  VORNFilePath GetCanonical() const;

  /// True for a file, false for a directory.
  bool DoesFileExist() const;
  bool DoesDirectoryExist() const;

  /// As `fopen`, but line ends are never translated. The caller closes the file; null on failure.
  std::FILE* OpenFile(const char* mode) const;
  /// Opens the file for reading, as `OpenFile("r")`; null also when it is no regular file, since a
  /// pipe or a device may never end.
  std::FILE* OpenRegularFile() const;

  /// The file's bytes; nothing when there is no such regular file or it cannot be read to its end.
  /// The text has room for `spare` more bytes, so that a reader that needs them after the end does
  /// not copy it.
  std::optional<std::string> ReadFile(std::size_t spare = 0) const;
  /// Opens the file in an `fopen` mode, writes and closes it. False when any of that fails.
  bool WriteFile(const char* mode, std::string_view bytes) const;

  /// Gives the file these bytes at one stroke: after a failure it is as it was.
  bool ReplaceContents(std::string_view bytes) const;
  /// Fails when there is no such file or it cannot be deleted. Never deletes a directory.
  VORNResult RemoveFile() const;

  bool operator==(const VORNFilePath& other) const { return path_ == other.path_; }

 private:
  VORNString path_;
};

namespace vorn {

/// A regular file open for reading with the system's own calls, for a reader that keeps a buffer
/// of its own: nothing passes through a buffer of stdio, and no lock is taken for each read. The
/// file is closed with the object.
class VORN_API InputFile {
 public:
  /// Opens the file as `VORNFilePath::OpenRegularFile` does; see `IsOpen`.
  explicit InputFile(const VORNFilePath& path);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  bool IsOpen() const { return handle_.has_value(); }
  /// The size that the file had when it was opened; 0 when it is not open.
  std::uintmax_t GetSizeWhenOpened() const { return size_; }
  /// Reads up to `size` bytes into `data`: how many arrived, 0 at the end of the file, and nothing
  /// when the system fails or the file is not open.
  std::optional<std::size_t> Read(void* data, std::size_t size);

 private:
  std::optional<std::intptr_t> handle_;  // the system's
  std::uintmax_t size_ = 0;
};

}  // namespace vorn
