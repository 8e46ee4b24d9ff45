/*
 * Tests how the base library deals with the process around it: environment variables, shared
 * libraries, the numeric locale and new identifiers. The tests share one process, so what one
 * changes there must be put back before the next runs; the working directory and the locale are
 * restored by hand, the variables by scoped objects.
 */
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include <VORNBase/Environment.h>
#include <VORNBase/Library.h>
#include <VORNBase/LocalNumericLocaleOverride.h>
#include <VORNBase/Uuid.h>

#include <gmock/gmock.h>

#include "tests/support/Files.h"
#include "tests/support/ScopedVariable.h"

namespace vornkel::test {
namespace {

// An empty result stands for any failed read, be it an unset variable or a text that is no T, so
// one comparison covers both.
template <class T>
std::optional<T> Read() {
  T value{};
  if (VORNEnvironment::GetVariable("VORN_TEST", value).IsFailure()) return std::nullopt;
  return value;
}

TEST(Environment, ReadsOnlyWhatIsOfTheType) {
  // Each row holds a text and what it reads as; {} means that the read must fail. "2" is a number
  // but no flag, "99999999999" is too large for an int, and "2ß" fails because of what follows the
  // digit.
  const struct {
    std::optional<VORNString> text;
    std::optional<bool> flag;
    std::optional<int> number;
  } cases[] = {
      {std::nullopt, {}, {}}, {"1", true, 1}, {"0", false, 0},         {"TRUE", true, {}},
      {"off", false, {}},     {"2", {}, 2},   {"99999999999", {}, {}}, {"2ß", {}, {}},
  };
  for (const auto& [text, flag, number] : cases) {
    SCOPED_TRACE(text.value_or("unset"));
    const ScopedVariable variable("VORN_TEST", text);
    EXPECT_EQ(Read<VORNString>(), text);
    EXPECT_EQ(Read<bool>(), flag);
    EXPECT_EQ(Read<int>(), number);
  }
}

TEST(Library, FailsForWhatIsNotAToolkitLibrary) {
  // The last name leads to a library that loads by its plain name in the tests below, so it is the
  // path in it that must make the load fail.
  for (const char* name : {"VORNNoSuchLibrary", "", "../bin/VORNFakeJobs"}) {
    VORNLibrary library(name);
    EXPECT_TRUE(library.LoadAndInitialize(true).IsFailure()) << name;
    EXPECT_EQ(library.GetFunction<void()>("InitFakeJobs"), nullptr);
  }
  // The library is there, but a named init function that it lacks fails the load too.
  EXPECT_TRUE(VORNLibrary("VORNFakeJobs", "NoSuchEntry").LoadAndInitialize(true).IsFailure());
}

TEST(Library, IsNeverTakenFromTheWorkingDirectory) {
  const ScratchDirectory scratch;
  // The planted files are copies of a real library, so a search of the working directory would
  // find something loadable.
  const std::string planted = ReadTextFile(VORNKEL_FAKE_JOBS_FILE);
  scratch.Write("libVORNPlanted.so", planted);
  scratch.Write("VORNPlanted.dll", planted);

  const std::filesystem::path before = std::filesystem::current_path();
  const std::string& directory = scratch.Path().str();
  std::filesystem::current_path(std::u8string(directory.begin(), directory.end()));
  EXPECT_TRUE(VORNLibrary("VORNPlanted").LoadAndInitialize(false).IsFailure());
  // The library's proper place must still be found from here, which shows that the failure above
  // is not due to the change of directory.
  EXPECT_TRUE(VORNLibrary("VORNFakeJobs").LoadAndInitialize(false).IsSuccess());
  std::filesystem::current_path(before);
}

TEST(Library, IsShutDownOnlyWhenUnloadableAndKeepsItsCode) {
  const ScratchDirectory scratch;
  const ScopedVariable diary("FAKE_JOBS_DIARY", scratch.PathOf("diary"));
  void (*function)() = nullptr;
  // The first pass writes one init and no shutdown, the second an init and a shutdown. Loading
  // twice in a pass adds nothing.
  for (const bool unloadable : {false, true}) {
    VORNLibrary library("VORNFakeJobs", "InitFakeJobs", "ShutdownFakeJobs");
    library.SetUnloadable(unloadable);
    ASSERT_TRUE(library.LoadAndInitialize(true).IsSuccess());
    ASSERT_TRUE(library.LoadAndInitialize(true).IsSuccess());
    function = library.GetFunction<void()>("InitFakeJobs");
  }
  // The library object is gone by now, yet its code must still be mapped; this call writes the
  // last init.
  function();
  EXPECT_THAT(ReadTextFile(scratch.PathOf("diary")),
              testing::MatchesRegex("\\w*:init \\w*:init \\w*:shutdown \\w*:init "));
}

TEST(NumericLocaleOverride, ActsOnlyOnItsThreadAndOnlyWhileItLives) {
  {
    const ScopedVariable locales("LOCPATH", VORNKEL_LOCALES_DIRECTORY);
    if (!std::setlocale(LC_NUMERIC, "comma")) {
      GTEST_SKIP() << "The build made no locale. MinGW's C runtime has none for a single thread.";
    }
  }
  // Under the comma locale strtod stops at the point and gives 1 instead of 1.5.
  const auto read = [] { return std::strtod("1.5", nullptr); };
  {
    const VORNLocalNumericLocaleOverride decimal_point;
    EXPECT_EQ(read(), 1.5);
    // A new thread still sees the locale of the process.
    std::thread([&] { EXPECT_EQ(read(), 1); }).join();
  }
  EXPECT_EQ(read(), 1);
  std::setlocale(LC_NUMERIC, "C");
}

TEST(Uuid, IsNewAndInTheUsualForm) {
  std::string shape = VORNCreateUuid().str();
  EXPECT_NE(VORNCreateUuid().str(), shape);
  // Upper-case digits are left as they are and so fail the comparison.
  for (char& c : shape) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) c = 'x';
  }
  EXPECT_EQ(shape, "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx");
}

}  // namespace
}  // namespace vornkel::test
