#pragma once

#include <VORNBase/Export.h>
#include <VORNBase/FilePath.h>

/// A new, empty file in the system's temporary directory, for its owner only. It is deleted with
/// this object.
class VORN_API VORNTemporaryFile {
 public:
  /// `extension` is given without its dot.
  explicit VORNTemporaryFile(const VORNString& extension = VORNString());
  VORNTemporaryFile(VORNTemporaryFile&& other) noexcept;
  VORNTemporaryFile& operator=(VORNTemporaryFile&& other) noexcept;
  ~VORNTemporaryFile();

  /// Empty when the file could not be made.
  const VORNFilePath& GetPath() const { return path_; }

 private:
  VORNFilePath path_;
};

/// Directories in the system's temporary directory.
class VORN_API VORNTemporaryDirectory {
 public:
  /// Makes the directory `name`, for its owner only, and answers its path. Empty when it cannot be
  /// made, also because it exists: somebody else may have put it there.
  static VORNString CreateAndGetPath(const VORNString& name);
  /// As `CreateAndGetPath`, inside `directory`, which that made: the system's temporary directory
  /// is not looked up again.
  static VORNString CreateAndGetPathIn(const VORNString& directory, const VORNString& name);

  /// Deletes a directory made by `CreateAndGetPath`, with its contents. Ignores an empty path.
  static void Remove(const VORNString& path);
};
