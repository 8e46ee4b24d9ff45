/*
 * Does file work through Win32 and the wide C runtime, turning each UTF-8 path into wide text just
 * before the call and found names back into UTF-8. Reading by handle runs from opening through
 * repeated reads to closing, with the caller owning the handle in between; the stdio way in shares
 * the same check for a regular file.
 */
#include "platform/os/Files.h"

#include <algorithm>
#include <memory>

#include "platform/os/windows/Win32.h"

namespace vorn::os {

std::string_view PathSeparators() { return "\\/"; }

std::filesystem::path ToNativePath(const std::string& path) { return ToWide(path); }

std::string FromNativePath(const std::filesystem::path& path) { return ToUtf8(path.native()); }

std::string ExtensionOf(const std::string& path) {
  // The path's parts, for the names of drives and servers.
  const std::string with_dot = FromNativePath(ToNativePath(path).extension());
  // The extension comes with its dot: ".txt" becomes "txt", and the lone "." of a name that ends
  // in a dot becomes empty.
  return with_dot.empty() ? std::string() : with_dot.substr(1);
}

std::FILE* OpenFile(const std::string& path, const std::string& mode) {
  // "b" turns off line-end translation and is added only if missing, so "r" and "rb" both become
  // "rbN"; "N" keeps child processes from inheriting the file.
  const char* flags = mode.find('b') == std::string::npos ? "bN" : "N";
  return _wfopen(ToWide(path).c_str(), ToWide(mode + flags).c_str());
}

namespace {

bool IsRegularFile(const std::string& path) {
  // With an error code to fill, a missing or unreadable path counts as not regular instead of
  // throwing.
  std::error_code ignored;
  return std::filesystem::is_regular_file(ToNativePath(path), ignored);
}

}  // namespace

std::FILE* OpenRegularFile(const std::string& path) {
  return IsRegularFile(path) ? OpenFile(path, "r") : nullptr;
}

std::optional<ReadableFile> OpenReadableFile(const std::string& path) {
  if (!IsRegularFile(path)) return std::nullopt;
  // Shared as `OpenFile` shares it, and not inherited.
  UniqueHandle file =
      Own(CreateFileW(ToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.get(), &size)) return std::nullopt;
  // Releasing hands the handle to the caller, who must pass it to `CloseReadableFile`; on the
  // failure return above, `file` still owns it.
  return ReadableFile{reinterpret_cast<std::intptr_t>(file.release()),
                      static_cast<std::uintmax_t>(size.QuadPart)};
}

// A request above 1 GiB is cut to that, so a short count does not mean the end of the file; only 0
// does.
std::optional<std::size_t> ReadSome(std::intptr_t file, void* data, std::size_t size) {
  // One call moves no more than a DWORD counts.
  const auto asked = static_cast<DWORD>(std::min<std::size_t>(size, std::size_t{1} << 30));
  DWORD read_bytes = 0;
  if (!ReadFile(reinterpret_cast<HANDLE>(file), data, asked, &read_bytes, nullptr)) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(read_bytes);
}

void CloseReadableFile(std::intptr_t file) { CloseHandle(reinterpret_cast<HANDLE>(file)); }

namespace {

// A search handle must be closed with FindClose, not CloseHandle.
struct SearchCloser {
  void operator()(HANDLE search) const { FindClose(search); }
};

}  // namespace

std::vector<std::string> DirectoryEntries(const std::string& path) {
  std::vector<std::string> names;
  if (path.empty()) return names;  // names no directory, as on POSIX
  // A path that ends in a separator, such as a drive's root, is joined without another.
  const bool ends_in_separator =
      !path.empty() && PathSeparators().find(path.back()) != std::string_view::npos;
  // "C:\" becomes "C:\*" and "C:\dir" becomes "C:\dir\*".
  const std::string pattern = path + (ends_in_separator ? "*" : "\\*");
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileExW(ToWide(pattern).c_str(), FindExInfoBasic, &found,
                                         FindExSearchNameMatch, nullptr, 0);
  // The failure value is not null, so it must be caught before `closing` takes the handle and
  // would close it.
  if (search == INVALID_HANDLE_VALUE) return names;
  const std::unique_ptr<void, SearchCloser> closing(search);
  // Opening the search has already filled in the first entry, so it is handled before the next is
  // asked for.
  do {
    const std::wstring_view name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(ToUtf8(name));
  } while (FindNextFileW(search, &found));
  return names;
}

bool MakePrivateFile(const std::string& path) {
  OwnerOnly security;
  // Without a valid descriptor nothing is created, rather than an entry with default rights.
  // CREATE_NEW makes the call fail if the name is taken.
  return security.IsValid() &&
         Own(CreateFileW(ToWide(path).c_str(), GENERIC_WRITE, 0, security.Get(), CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool MakePrivateDirectory(const std::string& path) {
  OwnerOnly security;
  return security.IsValid() && CreateDirectoryW(ToWide(path).c_str(), security.Get());
}

// DeleteFileW also refuses a file marked read-only, where unlink on POSIX goes by the directory's
// permissions.
bool RemoveFileEntry(const std::string& path) { return DeleteFileW(ToWide(path).c_str()); }

bool RemoveEmptyDirectory(const std::string& path) {
  return RemoveDirectoryW(ToWide(path).c_str());
}

}  // namespace vorn::os
