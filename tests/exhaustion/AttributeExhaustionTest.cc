#include <cstdint>

#include <VORNKel/DocFeatureExporter.h>
#include <VORNVeltrax/AttributeExporter.h>
#include <VORNVeltrax/Document.h>

#include <gtest/gtest.h>

#include "tests/exhaustion/EachAllocation.h"
#include "tests/exhaustion/FailingAllocator.h"

namespace vornkel::test {
namespace {

using Mode = FailingAllocator::Mode;

struct WrittenPart : VORNDocument {
  WrittenPart() : VORNDocument(true, false) {}
  VORNResult GetType(VORNString&) const override { return VORNResult::NotHandled; }
};

/// Makes a written part's document-feature exporter, and asks it for the attribute exporter that
/// the writer reads every entity's attributes from, while the allocator fails from the nth
/// allocation on: it answers one or says that it could not make one, and never a success without
/// one, which would have the entities written bare. Once memory is back it answers one.
void AskForAttributesUntilTheAllocatorFails(std::uint64_t nth) {
  WrittenPart part;
  VORNExportRepresentation* made = nullptr;
  FailingAllocator::FailFrom(nth, Mode::Persistent);
  const auto created = static_cast<VORNResult::Code>(VORNCreateKelDocFeatureExporter(&part, &made));
  VORNReferenceHandle<VORNExportRepresentation> exporter(made);
  VORNAttributeExporter* attributes = nullptr;
  const VORNResult asked =
      exporter ? exporter->GetAttributeExporter(attributes) : VORNResult::CannotCreate;
  FailingAllocator::Stop();

  EXPECT_EQ(created == VORNResult::Success, exporter != nullptr);
  if (!exporter) return;
  if (attributes) {
    EXPECT_EQ(asked, VORNResult::Success);
  } else {
    EXPECT_EQ(asked, VORNResult::CannotCreate);
  }
  EXPECT_EQ(exporter->GetAttributeExporter(attributes), VORNResult::Success);
  EXPECT_NE(attributes, nullptr);
}

TEST(AttributeExhaustion, TheDocumentFeatureExporterNeverAnswersForAttributesThatItHasNot) {
  FailEachAllocationInTurn(AskForAttributesUntilTheAllocatorFails, 1U);
}

}  // namespace
}  // namespace vornkel::test
