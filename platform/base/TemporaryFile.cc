#include <utility>

#include <VORNBase/TemporaryFile.h>

#include "platform/os/Files.h"
#include "platform/os/System.h"

namespace {

/// Empty when the system has no temporary directory.
VORNFilePath InTemporaryDirectory(const VORNString& name) {
  std::error_code error;
  std::filesystem::path directory = std::filesystem::temp_directory_path(error);
  // Absolute, because child processes and later calls may have another working directory.
  if (!error) directory = std::filesystem::absolute(directory, error);
  if (error) return VORNFilePath();
  return VORNFilePath(vorn::os::FromNativePath(directory)) + name;
}

}  // namespace

VORNTemporaryFile::VORNTemporaryFile(const VORNString& extension) {
  std::string name = "VORN_" + vorn::os::NewUuid();
  if (!extension.empty()) name += "." + extension.str();
  VORNFilePath path = InTemporaryDirectory(name);
  if (vorn::os::MakePrivateFile(path.GetPath().str())) path_ = std::move(path);
}

VORNTemporaryFile::VORNTemporaryFile(VORNTemporaryFile&& other) noexcept
    : path_(std::exchange(other.path_, VORNFilePath())) {}

VORNTemporaryFile& VORNTemporaryFile::operator=(VORNTemporaryFile&& other) noexcept {
  VORNTemporaryFile previous(std::move(other));
  std::swap(path_, previous.path_);
  return *this;
}

VORNTemporaryFile::~VORNTemporaryFile() {
  if (!path_.IsEmpty()) path_.RemoveFile();
}

VORNString VORNTemporaryDirectory::CreateAndGetPath(const VORNString& name) {
  const VORNString path = InTemporaryDirectory(name).GetPath();
  return vorn::os::MakePrivateDirectory(path.str()) ? path : VORNString();
}

VORNString VORNTemporaryDirectory::CreateAndGetPathIn(const VORNString& directory,
                                                      const VORNString& name) {
  if (directory.empty()) return {};
  const VORNString path = (VORNFilePath(directory) + name).GetPath();
  return vorn::os::MakePrivateDirectory(path.str()) ? path : VORNString();
}

void VORNTemporaryDirectory::Remove(const VORNString& path) {
  if (path.empty()) return;
  // An empty directory goes in one step; only one that holds something is walked.
  if (vorn::os::RemoveEmptyDirectory(path.str())) return;
  std::error_code ignored;
  std::filesystem::remove_all(vorn::os::ToNativePath(path.str()), ignored);
}
