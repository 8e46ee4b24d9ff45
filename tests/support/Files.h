#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <VORNBase/String.h>

namespace vornkel::test {

/// A new directory that is deleted, with its contents, at the end of the scope. Its name holds a
/// blank and letters outside ASCII, so every test that uses one also shows that such paths work.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory();

  const VORNString& Path() const { return path_; }
  /// The path of `name` in the directory; nothing is made.
  VORNString PathOf(const VORNString& name) const;
  /// Writes the file, making the directories on its way, and answers its path.
  VORNString Write(const VORNString& name, std::string_view contents) const;
  /// The names in the directory, sorted.
  std::vector<std::string> List() const;

 private:
  VORNString path_;
};

/// The file's bytes. Throws when it cannot be read.
std::string ReadTextFile(const VORNString& path);
/// Replaces the file's bytes. Throws when it cannot be written.
void WriteTextFile(const VORNString& path, std::string_view contents);
bool FileExists(const VORNString& path);

}  // namespace vornkel::test
