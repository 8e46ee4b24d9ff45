/*
 * Serves process-wide needs on Linux: environment, processors, raw memory, random identifiers,
 * shared libraries and the thread's numeric locale. A library asked for by base name goes through
 * one path: the toolkit directory, found once and then kept, is joined with the decorated file
 * name and passed to the loader for absolute paths. Memory is mapped, perhaps trimmed at its tail,
 * then unmapped, and the caller keeps count of the sizes throughout.
 */
#include "platform/os/System.h"

#include <dlfcn.h>
#include <locale.h>
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace vorn::os {
namespace {

constexpr std::string_view kLibraryPrefix = "lib";
constexpr std::string_view kLibrarySuffix = ".so";

// The loader's own record is absolute, so it stays right when the working directory changes.
std::string FindToolkitDirectory() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&FindToolkitDirectory), &info) == 0) return {};
  // RTLD_NOLOAD only gives a handle to what is already loaded; the dlclose below drops the
  // reference this takes.
  void* self = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
  if (!self) return {};
  std::array<char, PATH_MAX> origin{};
  const bool found = dlinfo(self, RTLD_DI_ORIGIN, origin.data()) == 0;
  dlclose(self);
  return found ? origin.data() : "";
}

}  // namespace

std::optional<std::string> ReadEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return value;
}

bool WriteEnvironment(const std::string& name, const std::optional<std::string>& value) {
  return (value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str())) == 0;
}

int ProcessId() { return getpid(); }

int ProcessorCount() {
  cpu_set_t allowed;
  // Counts the affinity mask, so a process confined to 4 of 16 processors gets 4. The call fails
  // where the kernel's mask is larger than cpu_set_t; sysconf then answers, and its -1 for failure
  // becomes 1.
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return CPU_COUNT(&allowed);
  return std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
}

std::size_t PageSize() {
  static const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return size;
}

void* MapMemory(std::size_t size) {
  void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // mmap reports failure as MAP_FAILED, which is not null.
  if (memory == MAP_FAILED) return nullptr;
  // Only a hint: a system without huge pages faults the memory in page by page.
  madvise(memory, size, MADV_HUGEPAGE);
  return memory;
}

void TrimMemory(void* begin, std::size_t size) { munmap(begin, size); }

void AdviseLargePages(void* begin, std::size_t size) {
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  const auto start = reinterpret_cast<std::uintptr_t>(begin);
  // Rounds the start up and the end down to 2 MiB. Bytes 0x250000 to 0x750000 give 0x400000 to
  // 0x600000, one large page; a range that holds no whole one leaves first >= end, and nothing is
  // asked.
  const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t end = (start + size) & ~(kLargePage - 1);
  if (first < end) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

void UnmapMemory(void* begin, std::size_t size) {
  // Trimming may have left nothing, and munmap rejects a length of 0.
  if (size > 0) munmap(begin, size);
}

std::string NewUuid() {
  std::array<unsigned char, 16> bytes{};
  if (getentropy(bytes.data(), bytes.size()) != 0) return {};
  bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version 4: random
  bytes[8] = (bytes[8] & 0x3f) | 0x80;  // the variant of RFC 4122

  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Hyphens before bytes 4, 6, 8 and 10 group the 32 digits as 8-4-4-4-12, which makes 36
    // characters.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0x0f];
  }
  return text;
}

std::string LibraryFileName(const std::string& base_name) {
  return std::string(kLibraryPrefix) + base_name + std::string(kLibrarySuffix);
}

std::optional<std::string> LibraryBaseName(const std::string& file_name) {
  const std::string_view name = file_name;
  // The name must be longer than prefix and suffix together, so "lib.so" is refused while
  // "libVORNKel.so" gives "VORNKel".
  if (name.size() <= kLibraryPrefix.size() + kLibrarySuffix.size() ||
      !name.starts_with(kLibraryPrefix) || !name.ends_with(kLibrarySuffix)) {
    return std::nullopt;
  }
  return std::string(name.substr(kLibraryPrefix.size(),
                                 name.size() - kLibraryPrefix.size() - kLibrarySuffix.size()));
}

bool SameFileName(std::string_view a, std::string_view b) { return a == b; }

void* OpenToolkitLibrary(const std::string& base_name) {
  if (ToolkitDirectory().empty()) return nullptr;
  return OpenLibraryFile(ToolkitDirectory() + "/" + LibraryFileName(base_name));
}

void* OpenLibraryFile(const std::string& path) {
  // dlopen searches for a name without a slash; an absolute path is taken as it stands.
  if (!path.starts_with('/')) return nullptr;
  // RTLD_NOW makes an unresolved symbol fail here rather than at a later call; RTLD_NODELETE keeps
  // the library mapped even after a dlclose.
  return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
}

char PathListSeparator() { return ':'; }

AnyFunction FindFunction(void* library, const std::string& name) {
  return reinterpret_cast<AnyFunction>(dlsym(library, name.c_str()));
}

const std::string& ToolkitDirectory() {
  // Never destroyed: destructors of static objects may still load libraries.
  static const auto* const directory = new std::string(FindToolkitDirectory());
  return *directory;
}

struct ClassicNumericLocale::Saved {
  // A null `classic` means that the thread's locale was left alone, and the destructor then does
  // nothing.
  locale_t previous = nullptr;
  locale_t classic = nullptr;
};

ClassicNumericLocale::ClassicNumericLocale() : saved_(std::make_unique<Saved>()) {
  // Works on a copy of the thread's locale, so that only the numeric category changes and the
  // others stay as they were.
  const locale_t current = duplocale(uselocale(nullptr));
  if (!current) return;
  saved_->classic = newlocale(LC_NUMERIC_MASK, "C", current);  // takes `current` over on success
  if (saved_->classic) {
    saved_->previous = uselocale(saved_->classic);
  } else {
    freelocale(current);
  }
}

ClassicNumericLocale::~ClassicNumericLocale() {
  if (!saved_->classic) return;
  // The thread must leave the locale before it is freed. Since uselocale acts on the calling
  // thread, the object has to be destroyed on the thread that made it.
  uselocale(saved_->previous);
  freelocale(saved_->classic);
}

}  // namespace vorn::os
