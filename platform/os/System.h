#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::os {

std::optional<std::string> ReadEnvironment(const std::string& name);
/// Sets the variable, or removes it when there is no value.
bool WriteEnvironment(const std::string& name, const std::optional<std::string>& value);

int ProcessId();
/// The processors that this process may run on; at least 1.
int ProcessorCount();

/// A random UUID as 36 lower-case characters; empty when the system cannot make one.
std::string NewUuid();

/// The size of the pages in which the system gives out memory.
std::size_t PageSize();
/// Fresh memory of `size` bytes, a multiple of `PageSize`, straight from the system, which is asked
/// to back it with huge pages where it can; null when it has none to give.
void* MapMemory(std::size_t size);
/// Gives back the last `size` bytes, whole pages, of what one `MapMemory` gave.
void TrimMemory(void* begin, std::size_t size);
/// Gives back what one `MapMemory` gave at `begin`; `size` is what trimming left of it. The system
/// may have handed out the trimmed addresses again, so they are never named twice.
void UnmapMemory(void* begin, std::size_t size);

/// Asks that the large pages wholly inside these bytes be backed by large pages; only a hint, and
/// nothing where the system gives them only to those allowed to lock memory.
void AdviseLargePages(void* begin, std::size_t size);

/// The file name of the library with this base name: "libVORNKel.so", "VORNKel.dll".
std::string LibraryFileName(const std::string& base_name);
/// The base name of the library in a file of that name; nothing when it is no library's name.
std::optional<std::string> LibraryBaseName(const std::string& file_name);
/// Whether the two names are those of one file, as the system compares them: on Windows whatever
/// the case of their ASCII letters, elsewhere byte for byte.
bool SameFileName(std::string_view a, std::string_view b);

/// Loads the library with this base name from the directory that holds the platform library, for
/// the rest of the process. Null when it cannot be loaded.
void* OpenToolkitLibrary(const std::string& base_name);
/// Loads the library in the file at this absolute path, for the rest of the process. The search
/// path is never asked, so a relative path gives null, as does a file that cannot be loaded.
void* OpenLibraryFile(const std::string& path);

/// What separates the directories of a list in an environment variable, as in "PATH".
char PathListSeparator();

using AnyFunction = void (*)();
AnyFunction FindFunction(void* library, const std::string& name);

/// The directory that holds the platform library; empty if the system does not tell.
const std::string& ToolkitDirectory();

/// While it lives, the C runtime reads and writes numbers on this thread as the "C" locale does.
class ClassicNumericLocale {
 public:
  ClassicNumericLocale();
  ~ClassicNumericLocale();

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

}  // namespace vorn::os
