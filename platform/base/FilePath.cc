#include <filesystem>
#include <system_error>

#include <VORNBase/FilePath.h>

#include "platform/os/Files.h"
#include "platform/os/System.h"

namespace {

namespace fs = std::filesystem;

fs::path ToNative(const VORNString& path) { return vorn::os::ToNativePath(path.str()); }
VORNString ToText(const fs::path& path) { return vorn::os::FromNativePath(path); }

// The system would stop reading at a NUL, and act on another file than the one named.
bool IsUsable(const VORNString& path) { return path.str().find('\0') == std::string::npos; }

fs::file_status StatusOf(const VORNString& path) {
  std::error_code ignored;
  return IsUsable(path) ? fs::status(ToNative(path), ignored) : fs::file_status();
}

}  // namespace

bool VORNFilePath::IsAbsolute() const { return ToNative(path_).has_root_directory(); }

VORNFilePath VORNFilePath::GetDirectory() const {
  return VORNFilePath(ToText(ToNative(path_).parent_path()));
}

VORNString VORNFilePath::GetName() const { return ToText(ToNative(path_).filename()); }

VORNString VORNFilePath::GetNameWithoutLastExtension() const {
  return ToText(ToNative(path_).stem());
}

VORNString VORNFilePath::GetExtension() const { return vorn::os::ExtensionOf(path_.str()); }

VORNFilePath VORNFilePath::operator+(const VORNString& name) const {
  const std::string_view separators = vorn::os::PathSeparators();
  std::string joined = path_.str();
  if (!joined.empty() && separators.find(joined.back()) == std::string_view::npos) {
    joined += separators.front();
  }
  return VORNFilePath(joined + name.str());
}

VORNFilePath VORNFilePath::GetCanonical() const {
  if (!IsUsable(path_)) return *this;
  std::error_code error;
  fs::path path = fs::absolute(ToNative(path_), error);
  if (!error) path = fs::weakly_canonical(path, error);
  return error ? *this : VORNFilePath(ToText(path));
}

bool VORNFilePath::DoesFileExist() const {
  const fs::file_status status = StatusOf(path_);
  return fs::exists(status) && !fs::is_directory(status);
}

bool VORNFilePath::DoesDirectoryExist() const { return fs::is_directory(StatusOf(path_)); }

std::FILE* VORNFilePath::OpenFile(const char* mode) const {
  if (!IsUsable(path_) || DoesDirectoryExist()) return nullptr;
  return vorn::os::OpenFile(path_.str(), mode);
}

std::FILE* VORNFilePath::OpenRegularFile() const {
  return IsUsable(path_) ? vorn::os::OpenRegularFile(path_.str()) : nullptr;
}

std::optional<std::string> VORNFilePath::ReadFile(std::size_t spare) const {
  vorn::InputFile file(*this);
  if (!file.IsOpen()) return std::nullopt;
  // Read at the size that the open file had, since the path may name another file by now; a file
  // that shrinks meanwhile is read to where it ends, and one that grows to its end.
  const auto size = static_cast<std::size_t>(file.GetSizeWhenOpened());
  std::string bytes;
  bytes.reserve(size + spare);
  bytes.resize(size);
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const std::optional<std::size_t> read = file.Read(bytes.data() + filled, bytes.size() - filled);
    if (!read) return std::nullopt;
    if (*read == 0) break;
    filled += *read;
  }
  bytes.resize(filled);
  char block[BUFSIZ];
  for (;;) {
    const std::optional<std::size_t> read = file.Read(block, sizeof block);
    if (!read) return std::nullopt;
    if (*read == 0) break;
    bytes.append(block, *read);
  }
  // A file that grew may have taken the room.
  bytes.reserve(bytes.size() + spare);
  return bytes;
}

bool VORNFilePath::WriteFile(const char* mode, std::string_view bytes) const {
  std::FILE* file = OpenFile(mode);
  if (!file) return false;
  const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
  return std::fclose(file) == 0 && written;
}

bool VORNFilePath::ReplaceContents(std::string_view bytes) const {
  // Beside the file, since a rename is atomic only within one file system.
  const VORNFilePath draft = GetDirectory() + ("." + vorn::os::NewUuid() + ".tmp");
  std::error_code error;
  const bool written = draft.WriteFile("w", bytes);
  if (written) fs::rename(ToNative(draft.path_), ToNative(path_), error);
  if (written && !error) return true;
  draft.RemoveFile();
  return false;
}

VORNResult VORNFilePath::RemoveFile() const {
  // No look first: the system refuses to remove a directory this way.
  const bool removed = IsUsable(path_) && vorn::os::RemoveFileEntry(path_.str());
  return removed ? VORNResult::Success : VORNResult::Failure;
}

vorn::InputFile::InputFile(const VORNFilePath& path) {
  const auto file =
      IsUsable(path.GetPath()) ? vorn::os::OpenReadableFile(path.GetPath().str()) : std::nullopt;
  if (!file) return;
  handle_ = file->handle;
  size_ = file->size;
}

vorn::InputFile::~InputFile() {
  if (handle_) vorn::os::CloseReadableFile(*handle_);
}

std::optional<std::size_t> vorn::InputFile::Read(void* data, std::size_t size) {
  return handle_ ? vorn::os::ReadSome(*handle_, data, size) : std::nullopt;
}
