// A parent must survive whatever a child sends.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <random>

#include <VORNKel/PartConvertChildProcessJob.h>

#include "tests/support/EndToEnd.h"
#include "tests/support/Records.h"
#include "tests/support/VizScenes.h"

namespace {

std::size_t bytes_allocated = 0;

}  // namespace

// On Windows these see nothing of the DLLs, so there the test shows less.
[[gnu::noinline]] void* operator new(std::size_t size) {
  bytes_allocated += size;
  if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  bytes_allocated += size;
  return std::malloc(std::max<std::size_t>(size, 1));
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace vornkel::test {
namespace {

/// Each of the sample's parts that is rich in something, and then a rich scene.
class DamagedReplyTest : public EndToEndTest, public testing::WithParamInterface<const char*> {
 protected:
  DamagedReplyTest() {
    if (VORNString(GetParam()) == "scene") {
      VORNKelVizImportResultImpl scene;
      FillRichResult(scene);
      reply_ = BytesOf(0, false, true, scene);
    } else {
      const auto& product = Import(SamplePath(VORNString("parts/") + GetParam() + ".vkel"));
      reply_ = BytesOf(0, true, "", *ImportPart(product.GetUniqueReference(0)), false);
    }
  }

  /// Whether the job reads the reply. Any exception but a refusal fails the test.
  bool Accepts(std::span<const std::byte> reply) {
    constexpr std::size_t kMostGrowth = 200;
    VORNKelPartConvertChildProcessJob job;
    VORNIPCInStream in(reply);
    bytes_allocated = 0;
    bool accepted = true;
    try {
      job.StreamFromChildOutputArgs(in);
    } catch (const VORNException&) {
      accepted = false;
    }
    EXPECT_LE(bytes_allocated, kMostGrowth * reply_.size());
    if (!accepted) return false;

    // What was accepted must be safe to read. Writing it out reads all of it.
    VORNIPCOutStream out;
    job.StreamToParentOutputArgs(out);
    return true;
  }

  Bytes reply_;
};

TEST_P(DamagedReplyTest, IsRefusedWhereverItIsCut) {
  ASSERT_TRUE(Accepts(reply_));
  for (std::size_t length = 0; length < reply_.size(); ++length) {
    ASSERT_FALSE(Accepts(std::span(reply_).first(length))) << length;
  }
}

TEST_P(DamagedReplyTest, IsRefusedOrReadSafelyWhenItIsCorrupt) {
  constexpr int kHostile[] = {-1,
                              0,
                              1,
                              2,
                              255,
                              1000,
                              1 << 20,
                              std::numeric_limits<int>::max(),
                              std::numeric_limits<int>::min()};
  std::mt19937 random(2018001);
  for (int round = 0; round < 2000 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    Bytes reply = reply_;
    std::byte* place = &reply[random() % (reply.size() - sizeof(int))];
    if (round % 2 == 0) {
      *place ^= static_cast<std::byte>(1U << random() % 8);
    } else {
      std::memcpy(place, &kHostile[random() % std::size(kHostile)], sizeof(int));
    }
    Accepts(reply);
  }
}

INSTANTIATE_TEST_SUITE_P(, DamagedReplyTest, testing::Values("drum", "frame", "wheel", "scene"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace vornkel::test
