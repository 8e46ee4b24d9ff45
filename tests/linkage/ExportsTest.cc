#include <VORNBase/Library.h>

#include <gtest/gtest.h>

#include "tests/linkage/Tags.h"

namespace vornkel::test {
namespace {

TEST(Exports, EntryPointsAreFoundByTheirPlainNames) {
  VORNLibrary library("VORNKel");
  ASSERT_TRUE(library.LoadAndInitialize(false).IsSuccess());
  for (const char* name : {
           "CreateVORNKelPartConvertChildProcessJob",
           "DestroyVORNKelPartConvertChildProcessJob",
           "ShutdownChildProcessJobLib",
           "VORNCreateKelDocFeatureExporter",
           "VORNCreateKelVisualizationExporter",
           "VORNCreateKelVisualizationImporter",
           "VORNCreateQMXImplAssemblyExporter",
           "VORNKelAsmDocImplCreateReadDocument",
           "VORNKelAsmDocImplCreateWriteDocument",
           "VORNKelAsmDocImplLoader",
           "VORNKelAsmDocImplUnloader",
           "VORNKelVisualizationCreateReadDocument",
           "VORNKelVisualizationCreateWriteDocument",
           "VORNKelVisualizationLoader",
           "VORNKelVisualizationUnloader",
       }) {
    EXPECT_NE(library.GetFunction<void()>(name), nullptr) << name;
  }
}

TEST(Exports, TypeTagsHaveOneAddressInAllLibraries) {
  VORNLibrary probe("VORNTagProbe");
  ASSERT_TRUE(probe.LoadAndInitialize(false).IsSuccess());
  TagAddresses tags{};
  probe.GetFunction<void(TagAddresses&)>("GetTags")(tags);
  EXPECT_EQ(tags, TagsSeenHere());
}

}  // namespace
}  // namespace vornkel::test
