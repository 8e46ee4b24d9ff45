#include "platform/os/System.h"

#include "platform/os/windows/Win32.h"

// After <windows.h>.
#include <rpc.h>

#include <algorithm>
#include <bit>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace vorn::os {
namespace {

constexpr std::string_view kLibrarySuffix = ".dll";

/// No path and no environment variable is longer.
constexpr DWORD kLongestText = 32768;

std::string FindToolkitDirectory() {
  constexpr DWORD kByAddress =
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
  HMODULE self = nullptr;
  if (!GetModuleHandleExW(kByAddress, reinterpret_cast<LPCWSTR>(&FindToolkitDirectory), &self)) {
    return {};
  }
  std::wstring path(kLongestText, L'\0');
  path.resize(GetModuleFileNameW(self, path.data(), kLongestText));
  return ToUtf8(path.substr(0, path.rfind(L'\\')));
}

}  // namespace

std::optional<std::string> ReadEnvironment(const std::string& name) {
  const std::wstring wide_name = ToWide(name);
  const DWORD size = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
  if (size == 0) return std::nullopt;
  std::wstring value(size, L'\0');
  value.resize(GetEnvironmentVariableW(wide_name.c_str(), value.data(), size));
  return ToUtf8(value);
}

bool WriteEnvironment(const std::string& name, const std::optional<std::string>& value) {
  // Through the C runtime, which keeps a copy for `getenv`. An empty value removes the variable.
  return _wputenv_s(ToWide(name).c_str(), ToWide(value.value_or("")).c_str()) == 0;
}

int ProcessId() { return static_cast<int>(GetCurrentProcessId()); }

int ProcessorCount() {
  DWORD_PTR allowed = 0;
  DWORD_PTR present = 0;
  GetProcessAffinityMask(GetCurrentProcess(), &allowed, &present);
  return std::max(1, std::popcount(allowed));
}

std::size_t PageSize() {
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  return system.dwPageSize;
}

void* MapMemory(std::size_t size) {
  return VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void TrimMemory(void* begin, std::size_t size) { VirtualFree(begin, size, MEM_DECOMMIT); }
void UnmapMemory(void* begin, std::size_t) { VirtualFree(begin, 0, MEM_RELEASE); }

void AdviseLargePages(void*, std::size_t) {}

std::string NewUuid() {
  UUID uuid;
  RPC_STATUS status = UuidCreate(&uuid);
  if (status != RPC_S_OK || UuidIsNil(&uuid, &status)) return {};
  RPC_WSTR wide = nullptr;
  if (UuidToStringW(&uuid, &wide) != RPC_S_OK) return {};
  std::string text = ToUtf8(reinterpret_cast<const wchar_t*>(wide));
  RpcStringFreeW(&wide);
  return text;
}

std::string LibraryFileName(const std::string& base_name) {
  return base_name + std::string(kLibrarySuffix);
}

std::optional<std::string> LibraryBaseName(const std::string& file_name) {
  if (file_name.size() <= kLibrarySuffix.size()) return std::nullopt;
  const std::size_t base_size = file_name.size() - kLibrarySuffix.size();
  if (!SameFileName(std::string_view(file_name).substr(base_size), kLibrarySuffix)) {
    return std::nullopt;
  }
  return file_name.substr(0, base_size);
}

bool SameFileName(std::string_view a, std::string_view b) {
  // Bytes outside ASCII are compared as they are, whatever the locale would make of them.
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::ranges::equal(a, b, {}, lower, lower);
}

void* OpenToolkitLibrary(const std::string& base_name) {
  if (ToolkitDirectory().empty()) return nullptr;
  return OpenLibraryFile(ToolkitDirectory() + "\\" + LibraryFileName(base_name));
}

void* OpenLibraryFile(const std::string& path) {
  const std::wstring wide = ToWide(path);
  if (!std::filesystem::path(wide).is_absolute()) return nullptr;
  // The flags keep the working directory out of the search for what the library imports.
  return LoadLibraryExW(wide.c_str(), nullptr,
                        LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}

char PathListSeparator() { return ';'; }

AnyFunction FindFunction(void* library, const std::string& name) {
  return reinterpret_cast<AnyFunction>(GetProcAddress(static_cast<HMODULE>(library), name.c_str()));
}

const std::string& ToolkitDirectory() {
  // Never destroyed: destructors of static objects may still load libraries.
  static const auto* const directory = new std::string(FindToolkitDirectory());
  return *directory;
}

struct ClassicNumericLocale::Saved {
  int thread_mode = -1;
  std::string locale;
};

// A C runtime without per-thread locales refuses the first call. Nothing is changed then, since the
// change would reach the host's other threads.
ClassicNumericLocale::ClassicNumericLocale() : saved_(std::make_unique<Saved>()) {
  saved_->thread_mode = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
  if (saved_->thread_mode == -1) return;
  saved_->locale = std::setlocale(LC_NUMERIC, nullptr);
  std::setlocale(LC_NUMERIC, "C");
}

ClassicNumericLocale::~ClassicNumericLocale() {
  if (saved_->thread_mode == -1) return;
  std::setlocale(LC_NUMERIC, saved_->locale.c_str());
  _configthreadlocale(saved_->thread_mode);
}

}  // namespace vorn::os
