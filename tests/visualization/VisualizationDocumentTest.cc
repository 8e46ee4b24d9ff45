/*
 * Runs a document of the "Visualization" type through its exporter. The fixture makes both anew
 * for each test; a test then puts data or a unit on the document and reads the answer back through
 * the exporter. The order of setting, PreProcess and asking decides what a test proves, since data
 * may be replaced in between.
 */
#include <VORNKel/VisualizationDocument.h>
#include <VORNVeltrax/DocumentFactory.h>

#include <gtest/gtest.h>

#include "tests/support/VizScenes.h"

namespace vornkel::test {
namespace {

class VisualizationDocument : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(VORNDocumentFactory::CreateReadDocument("Visualization", document_),
              VORNResult::Success);
    // The result of GetExportRep goes unchecked: if it gives nothing, the cast of the null pointer
    // is null too and the assertion below stops the test.
    VORNExportRepresentation* representation = nullptr;
    document_->GetExportRep(VORNRepType::Visualization, representation);
    exporter_ = dynamic_cast<VORNVisualizationExporter*>(representation);
    ASSERT_NE(exporter_, nullptr);
  }

  VORNDocumentHandle document_;
  VORNVisualizationExporter* exporter_ = nullptr;
};

TEST_F(VisualizationDocument, ExportsItsDataAsItWasWhenFirstPreProcessed) {
  VORNKelVizImportResultImpl result;
  FillRichResult(result);
  const VORNKelVizDataImpl& data = *result.GetVisualizationData();
  document_->SetVisualization(result.GetVisualizationData());
  ASSERT_EQ(exporter_->PreProcess(), VORNResult::Success);

  // Empty data replaces the rich data after the first PreProcess, and a second pass must still
  // give the counts of the old scene. `result` still holds that data, so the reference stays good
  // for the comparison.
  document_->SetVisualization(new VORNKelVizDataImpl);
  exporter_->PreProcess();
  exporter_->PostProcess();
  const vorn::viz::Scene scene = VORNVizUtils::GetScene(*exporter_);
  ASSERT_TRUE(scene.root);
  EXPECT_EQ(VORNKelVizNodeImpl(scene.root).GetChildCount(),
            VORNKelVizNodeImpl(data.GetSceneRootHandle()).GetChildCount());
  EXPECT_EQ(VORNKelVizViewIterImpl(scene.views).GetCount(),
            Hold(data.GetViewIterator())->GetCount());
  EXPECT_EQ(VORNKelVizCaptureIterImpl(scene.captures).GetCount(),
            Hold(data.GetCaptureIterator())->GetCount());
}

TEST_F(VisualizationDocument, TheUnitIsTheDatasOrElseTheDocuments) {
  const auto data = VORNMakeHolder<VORNKelVizDataImpl>();
  document_->SetVisualization(data.get());
  EXPECT_EQ(VORNVizUtils::GetScene(*exporter_).unit, VORNUnit::Millimeter);

  // Now neither the document nor the data, whose unit was never set, has a unit to give.
  document_->SetUnit(VORNUnit::Unknown);
  VORNUnit unit{};
  EXPECT_EQ(exporter_->GetVisualizationUnit(unit), VORNResult::Failure);

  data->SetUnits(VORNUnit::Inch);
  EXPECT_EQ(VORNVizUtils::GetScene(*exporter_).unit, VORNUnit::Inch);
}

TEST_F(VisualizationDocument, RefusesWhatItCannotGiveOrTake) {
  EXPECT_EQ(exporter_->PreProcess(), VORNResult::Failure);
  VORNExportRepresentation* bodies = nullptr;
  EXPECT_EQ(document_->GetExportRep(VORNRepType::BRep, bodies), VORNResult::Failure);

  int first = 0, second = 0;
  EXPECT_EQ(document_->SetNativeDocument(&first, "VORNSourceDocument"), VORNResult::Success);
  // A refused document must leave the first one in place, which the pointer read back below shows.
  EXPECT_EQ(document_->SetNativeDocument(&second, "Ordo"), VORNResult::Failure);
  void* native = nullptr;
  VORNString type;
  document_->GetNativeDocument(native, type);
  EXPECT_EQ(native, &first);
}

}  // namespace
}  // namespace vornkel::test
