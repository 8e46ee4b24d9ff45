// A file that another process replaces while it is being read. The allocator's hook is where the
// file is replaced: at each allocation of the read in turn, so once between any two of its steps.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <VORNBase/FilePath.h>

#include <gtest/gtest.h>

#include "tests/exhaustion/EachAllocation.h"
#include "tests/exhaustion/FailingAllocator.h"
#include "tests/support/Files.h"

namespace vornkel::test {
namespace {

constexpr std::size_t kSpare = 64;

/// The file that replaces the one read, once, at the first allocation that the hook is asked about.
struct Replacement {
  std::string draft;
  std::string path;
  bool done = false;
};

Replacement* replacement = nullptr;

bool ReplaceOnce() {
  if (!replacement->done) {
    std::filesystem::rename(replacement->draft, replacement->path);
    replacement->done = true;
  }
  return true;  // no allocation fails
}

TEST(FileRead, GivesTheFileThatItOpenedWhenThePathIsReplaced) {
  const ScratchDirectory scratch;
  const std::string small = "small";
  const std::string large(1 << 20, 'L');
  struct Case {
    const char* name;
    const std::string& opened;
    const std::string& replacing;
  };
  for (const Case& test :
       {Case{"by a larger file", small, large}, Case{"by a smaller file", large, small}}) {
    SCOPED_TRACE(test.name);
    FailEachAllocationInTurn(
        [&](std::uint64_t nth) {
          Replacement replacing{scratch.Write("draft", test.replacing).str(),
                                scratch.Write("file", test.opened).str()};
          replacement = &replacing;
          FailingAllocator::SetSpare(ReplaceOnce);
          FailingAllocator::FailFrom(nth, FailingAllocator::Mode::Transient);
          const std::optional<std::string> text = VORNFilePath(replacing.path).ReadFile(kSpare);
          FailingAllocator::Stop();
          FailingAllocator::SetSpare(nullptr);
          replacement = nullptr;

          ASSERT_TRUE(text);
          // The one or the other, whole, as the open came before the replacement or after it.
          EXPECT_TRUE(*text == test.opened || *text == test.replacing) << text->size();
          // Room for the spare bytes, by the size of what was read.
          EXPECT_GE(text->capacity(), text->size() + kSpare);
          EXPECT_LT(text->capacity(), 2 * (text->size() + kSpare) + BUFSIZ);
        },
        1);
  }
}

}  // namespace
}  // namespace vornkel::test
