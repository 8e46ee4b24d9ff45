#include <algorithm>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <VORNBase/Messages.h>
#include <VORNVeltrax/DocumentFactory.h>

#include "platform/base/EventProgress.h"
#include "platform/framework/Entry.h"
#include "platform/os/Files.h"
#include "platform/os/System.h"

namespace {

using DocumentEntry = VORNDocumentFactory::DocumentEntry;

/// The toolkit's own types, which its libraries supply under fixed names.
struct ToolkitType {
  const char* name;
  const char* library;
  const char* entry_prefix;
};

constexpr ToolkitType kToolkitTypes[] = {
    {"KelAsmDocImpl", "VORNKel", "VORNKelAsmDocImpl"},
    {"Visualization", "VORNKel", "VORNKelVisualization"},
    {"DxQMX", "VORNKelQMX", "VORNKelDxQMX"},
};

constexpr char kFormatPathVariable[] = "VORN_FORMAT_PATH";
constexpr std::string_view kFormatLibraryPrefix = "VORNKelFormat";
constexpr char kDeclareFormatEntry[] = "VORNDeclareFormat";

/// A format that a library declared. Types and extensions are in lower case.
struct Format {
  VORNString type;
  std::vector<VORNString> extensions;
  DocumentEntry* create_read_document;
  DocumentEntry* create_write_document;
};

using Formats = std::vector<Format>;

bool IsToolkitType(const VORNString& type) {
  return std::ranges::any_of(kToolkitTypes, [&](const ToolkitType& known) {
    return type.compareToIgnoreCase(known.name) == 0;
  });
}

// Not through a stream, which would take a failed allocation for the end of the text.
std::vector<VORNString> SplitExtensions(const char* list) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const std::string_view words = list ? list : "";
  std::vector<VORNString> extensions;
  for (std::size_t begin = words.find_first_not_of(kBlanks); begin != std::string_view::npos;) {
    const std::size_t end = std::min(words.find_first_of(kBlanks, begin), words.size());
    extensions.push_back(VORNString(std::string(words.substr(begin, end - begin))).toLowerCase());
    begin = words.find_first_not_of(kBlanks, end);
  }
  return extensions;
}

/// Why a library was passed over, for the host to be told, and how far it has been told.
struct Warning {
  VORNString text;
  vorn::EventProgress told;
};

/// What a search for format libraries found: the formats, and the warnings of each library that
/// was passed over.
struct Search {
  void PassOver(VORNString why) { passed_over.push_back({std::move(why), {}}); }

  Formats formats;
  std::list<Warning> passed_over;
};

/// Adds the format that the library declares, unless it declares none or one that is known.
void AskLibrary(void* library, const VORNString& path, Search& search) {
  auto* declare = reinterpret_cast<VORNDocumentFactory::DeclareFormatEntry*>(
      vorn::os::FindFunction(library, kDeclareFormatEntry));
  VORNDocumentFactory::FormatDeclaration declaration;
  if (!declare || declare(&declaration) != VORNResult::Success || !declaration.type ||
      !*declaration.type || !declaration.create_read_document) {
    search.PassOver("The format library \"" + path + "\" declares no format.");
    return;
  }

  Format format{VORNString(declaration.type).toLowerCase(), SplitExtensions(declaration.extensions),
                declaration.create_read_document, declaration.create_write_document};
  const auto passed_over = [&](const char* why) {
    search.PassOver("The format library \"" + path + "\" declares the type \"" + format.type +
                    "\", " + why + ".");
  };
  if (IsToolkitType(format.type)) return passed_over("which is the toolkit's own");
  if (std::ranges::any_of(search.formats, [&](const Format& f) { return f.type == format.type; })) {
    return passed_over("which another library has");
  }
  search.formats.push_back(std::move(format));
}

// Only files named as format libraries are loaded, by their full path: the toolkit's own first,
// then the others in the order of their names.
void AddFormatsIn(const std::filesystem::path& directory, Search& search) {
  std::vector<std::filesystem::path> libraries;
  for (const std::string& name : vorn::os::DirectoryEntries(vorn::os::FromNativePath(directory))) {
    const std::optional<std::string> base = vorn::os::LibraryBaseName(name);
    if (!base ||
        !vorn::os::SameFileName(std::string_view(*base).substr(0, kFormatLibraryPrefix.size()),
                                kFormatLibraryPrefix)) {
      continue;
    }
    std::filesystem::path path = directory / vorn::os::ToNativePath(name);
    std::error_code unreadable;  // passes over this entry only
    if (std::filesystem::is_regular_file(path, unreadable)) libraries.push_back(std::move(path));
  }
  const auto is_own = [](const std::filesystem::path& path) {
    const std::optional<std::string> base =
        vorn::os::LibraryBaseName(vorn::os::FromNativePath(path.filename()));
    return base && vorn::os::SameFileName(*base, kFormatLibraryPrefix);
  };
  std::ranges::sort(libraries, [&](const std::filesystem::path& a, const std::filesystem::path& b) {
    return std::pair(!is_own(a), a) < std::pair(!is_own(b), b);
  });
  for (const std::filesystem::path& path : libraries) {
    const VORNString text = vorn::os::FromNativePath(path);
    if (void* library = vorn::os::OpenLibraryFile(text.str())) {
      AskLibrary(library, text, search);
    } else {
      search.PassOver("The format library \"" + text + "\" could not be loaded.");
    }
  }
}

// A relative or empty entry would name a directory by the working one, from which nothing is
// loaded. The list is not read through a stream, which would take a failed allocation for its end.
std::vector<std::filesystem::path> FormatDirectories(const std::optional<std::string>& variable) {
  std::vector<std::filesystem::path> directories;
  if (!vorn::os::ToolkitDirectory().empty()) {
    directories.push_back(vorn::os::ToNativePath(vorn::os::ToolkitDirectory()));
  }
  const std::string_view list = variable ? std::string_view(*variable) : std::string_view();
  for (std::size_t begin = 0; begin < list.size();) {
    const std::size_t end = std::min(list.find(vorn::os::PathListSeparator(), begin), list.size());
    const std::filesystem::path directory =
        vorn::os::ToNativePath(std::string(list.substr(begin, end - begin)));
    if (directory.is_absolute()) directories.push_back(directory);
    begin = end + 1;
  }
  return directories;
}

struct Cache {
  std::mutex mutex;
  std::shared_ptr<const Formats> formats;  // null until they are first looked for
  std::optional<std::string> variable;     // for which they were found
  std::list<Warning> untold;               // not yet told to every listener
};

Cache& TheCache() {
  // Never destroyed: destructors of static objects may still make documents.
  static auto* const cache = new Cache();
  return *cache;
}

/// Raises one of this thread's flags as long as it lives.
class Raised {
 public:
  explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;
  ~Raised() { flag_ = false; }

 private:
  bool& flag_;
};

/// Whether this thread is looking for format libraries. A library's static objects run while it is
/// loaded, and may well make documents; they are answered from what was found before.
thread_local bool searching = false;

/// Whether this thread is telling the host of libraries passed over. A listener that makes a
/// document meanwhile leaves the rest to the call that it interrupts, which tells them in order.
thread_local bool telling = false;

/// Tells the host of the libraries that were passed over, one at a time and outside the lock,
/// since a listener may well make a document. A warning that a listener cannot take for want of
/// memory stays for the next call, which goes on from that listener; one that a listener fails on
/// otherwise has reached the host.
void TellOfLibrariesPassedOver(Cache& cache) {
  if (telling) return;
  const Raised here(telling);
  for (std::list<Warning> warning;; warning.clear()) {
    {
      const std::scoped_lock lock(cache.mutex);
      if (cache.untold.empty()) return;
      warning.splice(warning.end(), cache.untold, cache.untold.begin());
    }
    try {
      vorn::FireOnwards(VORNWarningEvent(warning.front().text), warning.front().told);
    } catch (const std::bad_alloc&) {
      const std::scoped_lock lock(cache.mutex);
      cache.untold.splice(cache.untold.begin(), warning);
      throw;
    }
  }
}

/// The formats that the libraries declare, as the variable now names their directories.
std::shared_ptr<const Formats> KnownFormats() {
  Cache& cache = TheCache();
  std::optional<std::string> variable = vorn::os::ReadEnvironment(kFormatPathVariable);
  std::shared_ptr<const Formats> formats;
  bool untold = false;
  {
    const std::scoped_lock lock(cache.mutex);
    if (searching || (cache.formats && cache.variable == variable)) formats = cache.formats;
    untold = !cache.untold.empty();
  }
  if (searching) return formats ? formats : std::make_shared<const Formats>();
  if (formats) {
    if (untold) TellOfLibrariesPassedOver(cache);
    return formats;
  }

  // Libraries are loaded and asked outside the lock, since what they run may come back here. Two
  // threads may both look; the first to finish keeps what it found.
  Search search;
  {
    const Raised here(searching);
    for (const std::filesystem::path& directory : FormatDirectories(variable)) {
      AddFormatsIn(directory, search);
    }
  }
  // Whatever failed so far leaves the cache as it was, and the next call looks again.
  auto found = std::make_shared<const Formats>(std::move(search.formats));
  {
    const std::scoped_lock lock(cache.mutex);
    if (!cache.formats || cache.variable != variable) {
      cache.formats = std::move(found);
      cache.variable = std::move(variable);
      cache.untold.splice(cache.untold.end(), search.passed_over);
    }
    formats = cache.formats;
  }
  TellOfLibrariesPassedOver(cache);
  return formats;
}

VORNResult Initialized(VORNResult result, VORNDocument* made, VORNDocumentHandle& document) {
  const VORNDocumentHandle handle(made);
  if (result.IsSuccess()) result = handle ? handle->Initialize() : VORNResult::CannotCreate;
  if (result.IsSuccess()) document = handle;
  return result;
}

VORNResult CreateToolkitDocument(const ToolkitType& known, const char* entry_suffix,
                                 VORNDocumentHandle& document) {
  VORNDocument* made = nullptr;
  const VORNResult result = vorn::CallEntry<DocumentEntry>(
      known.library, VORNString(known.entry_prefix) + entry_suffix, &made);
  return Initialized(result, made, document);
}

VORNResult Create(const VORNString& type, bool for_reading, VORNDocumentHandle& document) {
  for (const ToolkitType& known : kToolkitTypes) {
    if (type.compareToIgnoreCase(known.name) != 0) continue;
    return CreateToolkitDocument(known, for_reading ? "CreateReadDocument" : "CreateWriteDocument",
                                 document);
  }

  const std::shared_ptr<const Formats> formats = KnownFormats();
  for (const Format& format : *formats) {
    if (type.compareToIgnoreCase(format.type) != 0) continue;
    DocumentEntry* create =
        for_reading ? format.create_read_document : format.create_write_document;
    if (!create) return {VORNResult::Failure, "The format \"" + type + "\" is not written"};
    VORNDocument* made = nullptr;
    const VORNResult result = static_cast<VORNResult::Code>(create(&made));
    return Initialized(result, made, document);
  }
  return {VORNResult::Failure, "No library supplies documents of the type \"" + type + "\""};
}

}  // namespace

VORNResult VORNDocumentFactory::GetTypeLowerCaseFromFilenameExtension(const VORNFilePath& path,
                                                                      VORNString& type) {
  const VORNString extension = path.GetExtension().toLowerCase();
  const std::shared_ptr<const Formats> formats = KnownFormats();
  for (const Format& format : *formats) {
    if (std::ranges::find(format.extensions, extension) != format.extensions.end()) {
      type = format.type;
      return VORNResult::Success;
    }
  }
  return {VORNResult::Failure, path.GetPath() + ": no format has this file name extension"};
}

VORNResult VORNDocumentFactory::CreateReadDocument(const VORNString& type,
                                                   VORNDocumentHandle& document) {
  return Create(type, /*for_reading=*/true, document);
}

VORNResult VORNDocumentFactory::CreateWriteDocument(const VORNString& type,
                                                    VORNDocumentHandle& document) {
  return Create(type, /*for_reading=*/false, document);
}

bool VORNDocumentFactory::IsOrdoBasedDocumentType(const VORNString& type) {
  return type.compareToIgnoreCase("Ordo") == 0;
}

bool VORNDocumentFactory::IsFormatSupportedByPELMOV5Kerenl(const VORNString& type) {
  return type.compareToIgnoreCase("PELMOV5") == 0;
}
