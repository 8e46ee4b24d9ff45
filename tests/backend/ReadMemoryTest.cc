// Reading documents while the allocator fails, one allocation after another.

#include <string>
#include <vector>

#include <VORNVeltrax/DocumentImpl.h>

#include <gtest/gtest.h>

#include "tests/backend/FailingAllocator.h"
#include "tests/support/EndToEnd.h"
#include "tests/support/Files.h"

namespace vornkel::test {
namespace {

// A part with a scene, which the samples lack.
constexpr char kScenePart[] = R"({"vkel": 1, "unit": "mm", "bodies": [{"id": "b"}],
  "scene": {"root": {"type": "Root", "children": [{"type": "Mesh", "color": [0.8, 0.8, 0.8],
    "mesh": {"faces": [{"points": [0, 0, 0, 1, 0, 0, 0, 1, 0],
                        "polygons": [{"indices": [0, 1, 2]}]}]}}]},
    "materials": [{"id": "m", "name": "Steel"}]}})";

class ReadMemoryTest : public EndToEndTest {
 protected:
  /// Every sample, and a part of each kind of section.
  std::vector<VORNString> Documents() const {
    std::vector<VORNString> paths{SamplePath("winch.vkel"),
                                  scratch_.Write("scene.vkel", kScenePart)};
    for (const char* part : {"bolt", "drum", "wheel"}) {
      paths.push_back(SamplePath(VORNString("parts/") + part + ".vkel"));
    }
    return paths;
  }

  /// Loads `path` with allocation `n` failing. Answers whether that allocation was reached.
  bool LoadFailing(const VORNString& path, long n, bool persistently) {
    VORIDocumentImpl impl{VORNFilePath(path)};
    VORNDocument* opened = nullptr;
    EXPECT_TRUE(impl.GetSourceDocument(context_.get(), opened).IsSuccess());
    const VORNDocumentHandle document = opened;

    FailingAllocator::Plan(n, persistently);
    VORNResult result = VORNResult::Success;
    try {
      result = document->Load();
    } catch (const std::bad_alloc&) {
      result = VORNResult::Failure;
    }
    if (!FailingAllocator::Stop()) {
      EXPECT_TRUE(result.IsSuccess()) << path << ": " << result;
      return false;
    }
    // The document is whole again once memory is back.
    const VORNResult again = document->Load();
    EXPECT_TRUE(again.IsSuccess()) << path << " after allocation " << n << ": " << again;
    return true;
  }

  VORNConverterHandle context_ = new VORNConverter;
};

TEST_F(ReadMemoryTest, AFailedAllocationFailsTheLoadOrReachesTheCallerAsBadAlloc) {
  for (const VORNString& path : Documents()) {
    for (const bool persistently : {false, true}) {
      long n = 0;
      while (LoadFailing(path, n, persistently) && !HasFailure()) ++n;
      EXPECT_GT(n, 10) << path;
    }
  }
}

}  // namespace
}  // namespace vornkel::test
