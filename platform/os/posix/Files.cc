#include "platform/os/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace vorn::os {

std::string_view PathSeparators() { return "/"; }

std::filesystem::path ToNativePath(const std::string& path) { return path; }

std::string FromNativePath(const std::filesystem::path& path) { return path.native(); }

std::string ExtensionOf(const std::string& path) {
  // As the path's parts would have it, without the allocations of taking it apart: a name has no
  // extension when its only dot begins it, or when it is "." or "..".
  const std::string_view whole = path;
  const std::size_t separator = whole.rfind('/');
  const std::string_view name =
      separator == std::string_view::npos ? whole : whole.substr(separator + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || name == "..") return {};
  return std::string(name.substr(dot + 1));
}

std::FILE* OpenFile(const std::string& path, const std::string& mode) {
  return std::fopen(path.c_str(), (mode + "e").c_str());
}

std::optional<ReadableFile> OpenReadableFile(const std::string& path) {
  // What is opened is what is asked about. Opening does not wait for the writer of a pipe; the
  // regular file is then read as `OpenFile` reads it, since a system may honour the flag there.
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
      fcntl(descriptor, F_SETFL, 0) == 0) {  // O_NONBLOCK is the only status flag asked for
    return ReadableFile{descriptor, static_cast<std::uintmax_t>(status.st_size)};
  }
  close(descriptor);
  return std::nullopt;
}

std::optional<std::size_t> ReadSome(std::intptr_t file, void* data, std::size_t size) {
  ssize_t read_bytes = 0;
  do {
    read_bytes = read(static_cast<int>(file), data, size);
  } while (read_bytes < 0 && errno == EINTR);
  if (read_bytes < 0) return std::nullopt;
  return static_cast<std::size_t>(read_bytes);
}

void CloseReadableFile(std::intptr_t file) { close(static_cast<int>(file)); }

std::FILE* OpenRegularFile(const std::string& path) {
  const std::optional<ReadableFile> readable = OpenReadableFile(path);
  if (!readable) return nullptr;
  std::FILE* file = fdopen(static_cast<int>(readable->handle), "r");
  if (!file) CloseReadableFile(readable->handle);
  return file;
}

std::vector<std::string> DirectoryEntries(const std::string& path) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir(path.c_str()), closedir);
  if (!directory) return names;
  while (const dirent* entry = readdir(directory.get())) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  return names;
}

bool MakePrivateFile(const std::string& path) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return false;
  close(file);
  return true;
}

bool MakePrivateDirectory(const std::string& path) { return mkdir(path.c_str(), S_IRWXU) == 0; }

bool RemoveFileEntry(const std::string& path) { return unlink(path.c_str()) == 0; }

bool RemoveEmptyDirectory(const std::string& path) { return rmdir(path.c_str()) == 0; }

}  // namespace vorn::os
