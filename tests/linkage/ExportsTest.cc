/*
 * Checks the built libraries as a host program meets them. Functions are looked up by name in a
 * library loaded at run time, while constants are bound by reference, so a missing definition
 * already shows when the test is linked. For the type tags, a second library reports the addresses
 * that it sees, and the test compares them with its own.
 */
#include <algorithm>
#include <limits>

#include <VORNBase/Library.h>
#include <VORNKel/AsmProductStructure.h>
#include <VORNKel/MiscMaterial.h>
#include <VORNKel/PMINote.h>
#include <VORNKel/PartConvertChildProcessJob.h>
#include <VORNKel/VizNodeTypesUtil.h>
#include <VORNManufacturingRep/ManufacturingTypes.h>
#include <VORNVisualizationRep/Attributes.h>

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
    // The functions are looked up but not called, so one signature, void(), does for them all.
    EXPECT_NE(library.GetFunction<void()>(name), nullptr) << name;
  }
}

// A host that binds a constant by reference, as EXPECT_EQ and std::min do, needs its library to
// define it: on Windows, one that is only declared in its class does not link.
TEST(Exports, ConstantsOfEachKindCanBeBoundByReference) {
  EXPECT_EQ(VORNVisualizationColor::VORN_VIS_COLOR_UNDEFINED, 256);
  // std::min returns a reference to the smaller argument, here the constant itself, since 2018001
  // is below 2018002.
  EXPECT_EQ(std::min(VORNKelPartConvertChildProcessJob::kConvertInParentError, 2018002), 2018001);
  EXPECT_EQ(VORNKelAsmPSReference::kNoUniqueID, std::numeric_limits<unsigned>::max());
  EXPECT_EQ(VORNKelMiscMaterialData::kPropertyCount, 9U);
  EXPECT_EQ(VORNKelPMINoteData::kType, QMXPMIAnnotationType::Note);
  EXPECT_EQ(VORNNotGiven::kNumber, std::numeric_limits<double>::max());
  // The reference binds to the pointer constant itself; a plain const char* would just copy its
  // value.
  const char* const& root = VORNKelVizNodeTypesUtil::VORNKELVIZ_NODENAME_ROOT;
  EXPECT_STREQ(root, "Root");
}

// Tags are compared as addresses, so a copy of one in each library would make the same type look
// like two.
TEST(Exports, TypeTagsHaveOneAddressInAllLibraries) {
  VORNLibrary probe("VORNTagProbe");
  ASSERT_TRUE(probe.LoadAndInitialize(false).IsSuccess());
  TagAddresses tags{};
  probe.GetFunction<void(TagAddresses&)>("GetTags")(tags);
  EXPECT_EQ(tags, TagsSeenHere());
}

}  // namespace
}  // namespace vornkel::test
