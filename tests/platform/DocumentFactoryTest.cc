#include <algorithm>
#include <filesystem>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <VORNVeltrax/DocumentFactory.h>

#include <gmock/gmock.h>

#include "tests/support/EventCapture.h"
#include "tests/support/Files.h"
#include "tests/support/ScopedVariable.h"

namespace vornkel::test {
namespace {

using testing::HasSubstr;

#if defined(_WIN32)
constexpr char kListSeparator[] = ";";
constexpr char kLibrarySuffix[] = "dll";
#else
constexpr char kListSeparator[] = ":";
constexpr char kLibrarySuffix[] = "so";
#endif

/// Directories of format libraries in a scratch directory.
class FormatDirectories {
 public:
  /// Puts a copy of the library file into the directory, under the base name `name` as each system
  /// names libraries; answers the directory's path.
  VORNString Put(const VORNString& directory, const VORNString& name,
                 const VORNString& file) const {
    const std::string bytes = ReadTextFile(file);
    scratch_.Write(directory + "/lib" + name + ".so", bytes);
    scratch_.Write(directory + "/" + name + ".dll", bytes);
    return scratch_.PathOf(directory);
  }

  const ScratchDirectory& scratch() const { return scratch_; }

 private:
  ScratchDirectory scratch_;
};

std::optional<VORNString> TypeOf(const char* file_name) {
  VORNString type;
  if (VORNDocumentFactory::GetTypeLowerCaseFromFilenameExtension(VORNFilePath(file_name), type)
          .IsFailure()) {
    return std::nullopt;
  }
  return type;
}

/// The GUID of a new document of the type, which a probe answers with its type; nothing when no
/// document is made.
std::optional<VORNString> MadeBy(const char* type) {
  VORNDocumentHandle document;
  if (VORNDocumentFactory::CreateReadDocument(type, document).IsFailure()) return std::nullopt;
  VORNString guid;
  document->GetGUID(guid);
  return guid;
}

TEST(DocumentFactory, MakesTheDocumentsOfALibraryInAListedDirectory) {
  const FormatDirectories formats;
  const VORNString directory = formats.Put("one", "VORNKelFormatProbe", VORNKEL_PROBE_FORMAT_FILE);
  const ScopedVariable path("VORN_FORMAT_PATH",
                            "/nowhere" + VORNString(kListSeparator) + directory);

  EXPECT_EQ(TypeOf("part.prb"), "probe");
  EXPECT_EQ(TypeOf("PART.PRB2"), "probe");
  EXPECT_EQ(MadeBy("Probe"), "probe");
  VORNDocumentHandle document;
  const VORNResult written = VORNDocumentFactory::CreateWriteDocument("probe", document);
  EXPECT_THAT(written.GetMessage().str(), HasSubstr("\"probe\" is not written"));
  EXPECT_FALSE(document);

  // The toolkit's own format lies in the toolkit's directory.
  EXPECT_EQ(TypeOf("part.vkel"), "vkel");
  EXPECT_EQ(TypeOf("part.QMX3D"), "vkel");
}

TEST(DocumentFactory, FindsLibrariesInADirectoryNamedWithASeparatorAtItsEnd) {
  const FormatDirectories formats;
  const VORNString directory = formats.Put("one", "VORNKelFormatProbe", VORNKEL_PROBE_FORMAT_FILE);
#if defined(_WIN32)
  const char* const separators[] = {"\\", "/"};
#else
  const char* const separators[] = {"/"};
#endif
  for (const char* separator : separators) {
    SCOPED_TRACE(separator);
    const ScopedVariable path("VORN_FORMAT_PATH", directory + separator);
    EXPECT_EQ(TypeOf("part.prb"), "probe");
  }
}

TEST(DocumentFactory, LoadsNothingFromElsewhere) {
  const FormatDirectories formats;
  const VORNString named = formats.Put("named", "VORNKelFormatProbe", VORNKEL_PROBE_FORMAT_FILE);
  const VORNString misnamed = formats.Put("misnamed", "VORNProbe", VORNKEL_PROBE_FORMAT_FILE);

  // A relative entry would name a directory by the working one.
  const std::filesystem::path before = std::filesystem::current_path();
  const std::string& scratch = formats.scratch().Path().str();
  std::filesystem::current_path(std::u8string(scratch.begin(), scratch.end()));
  const std::optional<VORNString> cases[] = {
      std::nullopt, "", misnamed, "named", "./named" + VORNString(kListSeparator) + misnamed,
  };
  for (const std::optional<VORNString>& list : cases) {
    SCOPED_TRACE(list.value_or("unset"));
    const ScopedVariable path("VORN_FORMAT_PATH", list);
    EXPECT_EQ(TypeOf("part.prb"), std::nullopt);
    VORNDocumentHandle document;
    EXPECT_THAT(VORNDocumentFactory::CreateReadDocument("probe", document).GetMessage().str(),
                HasSubstr("No library supplies documents of the type \"probe\""));
  }
  std::filesystem::current_path(before);

  // The same library is found where it is named so, even after it was passed over.
  const ScopedVariable path("VORN_FORMAT_PATH", named);
  EXPECT_EQ(MadeBy("probe"), "probe");
}

TEST(DocumentFactory, ReadsTheNamesOfLibrariesAsTheSystemComparesFileNames) {
  const FormatDirectories formats;
  formats.Put("any case", "vornkelformat", VORNKEL_PROBE_FORMAT_FILE);
  const VORNString directory = formats.Put("any case", "VORNKelFormatA", VORNKEL_PROBE_FORMAT_FILE);
  const EventCapture events;
  const ScopedVariable path("VORN_FORMAT_PATH", directory);

  EXPECT_EQ(TypeOf("part.prb"), "probe");
#if defined(_WIN32)
  // Whatever its case, the toolkit's own name comes first, and keeps the type.
  EXPECT_TRUE(
      events.Contains("VORNKelFormatA.dll\" declares the type \"probe\", which another "
                      "library has."))
      << events.Text();
#else
  EXPECT_FALSE(events.Contains("\" declares")) << events.Text();
#endif
}

// Were the factory to wait for itself, the test would end only by its time limit.
TEST(DocumentFactory, AnswersALibraryThatAsksWhileItIsLoaded) {
  ASSERT_EQ(TypeOf("part.vkel"), "vkel");
  const FormatDirectories formats;
  const ScopedVariable path("VORN_FORMAT_PATH",
                            formats.Put("eager", "VORNKelFormatEager", VORNKEL_EAGER_FORMAT_FILE));

  EXPECT_EQ(TypeOf("part.egr"), "eager");
  // The library was answered from what the factory had found before.
  EXPECT_EQ(MadeBy("eager"), "vkel");
}

TEST(DocumentFactory, KeepsATypeForTheFirstThatHasIt) {
  const FormatDirectories formats;
  // A library of the pattern that declares nothing is passed over.
  formats.Put("first", "VORNKelFormatNothing", VORNKEL_FAKE_JOBS_FILE);
  const VORNString first =
      formats.Put("first", "VORNKelFormatImpostor", VORNKEL_IMPOSTOR_FORMAT_FILE);
  const VORNString second = formats.Put("second", "VORNKelFormatProbe", VORNKEL_PROBE_FORMAT_FILE);
  formats.Put("second", "VORNKelFormatLate", VORNKEL_IMPOSTOR_FORMAT_FILE);
  formats.Put("second", "VORNKelFormatSquatter", VORNKEL_SQUATTER_FORMAT_FILE);
  formats.scratch().Write("second/libVORNKelFormatBroken.so", "not a library");
  formats.scratch().Write("second/VORNKelFormatBroken.dll", "not a library");
  const EventCapture events;
  const ScopedVariable path("VORN_FORMAT_PATH", first + kListSeparator + second);

  // The impostor's type is the toolkit's format's, which the toolkit's directory gave first, so
  // none of its extensions count either.
  EXPECT_EQ(TypeOf("part.vkel"), "vkel");
  EXPECT_EQ(TypeOf("part.imp"), std::nullopt);
  EXPECT_NE(MadeBy("vkel"), "VKEL");
  EXPECT_EQ(MadeBy("probe"), "probe");
  EXPECT_EQ(TypeOf("part.sqt"), std::nullopt);

  // The host is told of each library passed over, once.
  const std::string told = events.Text();
  EXPECT_THAT(told, HasSubstr("VORNKelFormatNothing." + std::string(kLibrarySuffix) +
                              "\" declares no format."));
  EXPECT_THAT(told, HasSubstr("VORNKelFormatImpostor." + std::string(kLibrarySuffix) +
                              "\" declares the type \"vkel\", which another library has."));
  EXPECT_THAT(told, HasSubstr("VORNKelFormatSquatter." + std::string(kLibrarySuffix) +
                              "\" declares the type \"dxqmx\", which is the toolkit's own."));
  EXPECT_THAT(told, HasSubstr("VORNKelFormatBroken." + std::string(kLibrarySuffix) +
                              "\" could not be loaded."));
  const auto count = [&](const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = told.find(piece); at != std::string::npos;
         at = told.find(piece, at + 1)) {
      ++n;
    }
    return n;
  };
  EXPECT_EQ(count("VORNKelFormatBroken"), 1U);
}

/// Takes the warnings it is told, but the first one fails as `failure` says.
class FailsOnce : private VORCEventListener {
 public:
  enum class Failure : int { OutOfMemory, Other };

  explicit FailsOnce(Failure failure) : failure_(failure) { VORCEventBus::Subscribe(*this); }
  FailsOnce(const FailsOnce&) = delete;
  FailsOnce& operator=(const FailsOnce&) = delete;
  ~FailsOnce() override { VORCEventBus::Unsubscribe(*this); }

  const std::vector<std::string>& Taken() const { return taken_; }

 private:
  void HandleEvent(const VORCEvent& event) override {
    if (event.GetLevel() < VORNEventLevel::Warning) return;
    if (!std::exchange(failed_, true)) {
      if (failure_ == Failure::OutOfMemory) throw std::bad_alloc();
      throw std::runtime_error("not now");
    }
    taken_.push_back(Describe(event));
  }

  Failure failure_;
  bool failed_ = false;
  std::vector<std::string> taken_;
};

TEST(DocumentFactory, TellsEachListenerOfALibraryPassedOverOnceThoughOneFails) {
  using Failure = FailsOnce::Failure;
  struct Case {
    Failure failure;
    int told_later;  // to the failing listener and to the one after it
  };
  // Only a listener that ran out of memory is told again; anything else it threw, it was told.
  const Case cases[] = {{Failure::OutOfMemory, 1}, {Failure::Other, 0}};
  const FormatDirectories formats;
  formats.scratch().Write("broken/libVORNKelFormatBroken.so", "not a library");
  formats.scratch().Write("broken/VORNKelFormatBroken.dll", "not a library");
  int turn = 0;
  for (const auto& [failure, told_later] : cases) {
    SCOPED_TRACE(static_cast<int>(failure));
    const EventCapture before(VORNEventLevel::Warning);
    const FailsOnce failing(failure);
    const EventCapture after(VORNEventLevel::Warning);
    // Another value of the variable for each case, so that each looks for the libraries.
    const ScopedVariable path(
        "VORN_FORMAT_PATH",
        formats.scratch().PathOf("broken") + kListSeparator + "/case-" + std::to_string(++turn));

    if (failure == Failure::OutOfMemory) {
      EXPECT_THROW(TypeOf("part.vkel"), std::bad_alloc);
    } else {
      EXPECT_THROW(TypeOf("part.vkel"), std::runtime_error);
    }
    EXPECT_EQ(TypeOf("part.vkel"), "vkel");
    EXPECT_EQ(TypeOf("part.vkel"), "vkel");
    const auto broken = [](const std::vector<std::string>& told) {
      return std::ranges::count_if(told, [](const std::string& warning) {
        return warning.find("VORNKelFormatBroken") != std::string::npos;
      });
    };
    EXPECT_EQ(broken(before.Descriptions()), 1);
    EXPECT_EQ(broken(failing.Taken()), told_later);
    EXPECT_EQ(broken(after.Descriptions()), told_later);
  }
}

}  // namespace
}  // namespace vornkel::test
