#include <map>
#include <string>
#include <vector>

#include <VORNAssemblyRep/ComponentTransform.h>
#include <VORNBase/Progress.h>
#include <VORNBase/ScopeExit.h>
#include <VORNVeltrax/ConverterImpl.h>
#include <VORNVeltrax/DocumentFactory.h>
#include <VORNVeltrax/RepLinker.h>

#include <gtest/gtest.h>

#include "tests/support/EventCapture.h"

namespace vornkel::test {
namespace {

using Steps = std::vector<std::string>;

/// What the fake documents did, and what they are to answer.
struct Script {
  VORNResult Do(const std::string& step) {
    steps.push_back(step);
    return answers[step];
  }

  Steps steps;
  std::map<std::string, VORNResult> answers;
};

class FakeExporter : public VORNExportRepresentation {
 public:
  FakeExporter(VORNDocument* document, VORNRepType type)
      : VORNExportRepresentation(document), type_(type) {}
  VORNRepType GetType() const override { return type_; }

 private:
  VORNResult DoPreProcess() override { return VORNResult::Failure; }

  VORNRepType type_;
};

class FakeImporter : public VORNImportRepresentation {
 public:
  FakeImporter(VORNDocument* document, VORNRepType type, Script& script)
      : VORNImportRepresentation(document), type_(type), script_(script) {}
  VORNRepType GetType() const override { return type_; }
  VORNResult ProcessUserOptions() override { return VORNResult::Failure; }

 private:
  VORNResult DoImport(VORNExportRepresentation* exporter) override {
    EXPECT_EQ(exporter->GetType(), type_);
    EXPECT_NE(GetRepLinker(), nullptr);
    InitializeVORNImporterSummary();
    VORNDefaultImporterSummary* summary = nullptr;
    GetSummary(summary);
    summary->AddItem("Things", 3);
    return script_.Do(type_.GetName());
  }

  VORNRepType type_;
  Script& script_;
};

class FakeDocument : public VORNDocument {
 public:
  FakeDocument(Script& script, VORNUnit unit, const char* types)
      : VORNDocument(true, true, unit), script_(script), types_(types) {}

  VORNResult GetType(VORNString& type) const override {
    type = "fake";
    return VORNResult::Success;
  }
  VORNResult GetSupportedExportRepTypes(VORNRepTypes& types) const override {
    types = types_;
    return VORNResult::Success;
  }
  VORNResult GetSupportedImportRepTypes(const VORNRepTypes&, VORNRepTypes& types) const override {
    return GetSupportedExportRepTypes(types);
  }

 private:
  VORNResult DoLoad() override { return script_.Do("load"); }
  VORNResult DoSave() override { return script_.Do("save"); }
  VORNResult GetNorvaneExportRep(VORNRepType type, VORNExportRepresentation*& made) override {
    made = new FakeExporter(this, type);
    return VORNResult::Success;
  }
  VORNResult GetNorvaneImportRep(VORNRepType type, VORNImportRepresentation*& made) override {
    made = new FakeImporter(this, type, script_);
    return VORNResult::Success;
  }

  Script& script_;
  VORNRepTypes types_;
};

class ConverterTest : public testing::Test {
 protected:
  ConverterTest() {
    converter_->SetRepresentations(VORNRepTypes("DocumentFeature+Manufacturing+PMI+Geometry+BRep"));
    target_->SetFileHandle(VORNMakeHolder<VORNFile>(VORNFilePath("target")));
  }

  VORNResult Convert() { return converter_->Convert(*source_, *target_); }

  Script script_;
  VORNConverterHandle converter_ = new VORNConverter;
  VORNDocumentHandle source_ =
      new FakeDocument(script_, VORNUnit::Inch, "DocumentFeature+PMI+BRep+Geometry+Mesh");
  VORNDocumentHandle target_ = new FakeDocument(script_, VORNUnit::Millimeter,
                                                "DocumentFeature+PMI+BRep+Manufacturing+Mesh");
};

TEST_F(ConverterTest, ImportsWhatIsRequestedOfferedAndTakenWithBodiesFirst) {
  EventCapture events;
  EXPECT_EQ(Convert(), VORNResult::Success);
  EXPECT_EQ(script_.steps, (Steps{"load", "BRep", "PMI", "DocumentFeature", "save"}));
  EXPECT_TRUE(events.Contains("No. of Things                             :    3\n"));

  double factor = 0;
  converter_->GetScaleFactor(factor);
  EXPECT_DOUBLE_EQ(factor, 25.4);

  script_.steps.clear();
  Convert();
  EXPECT_EQ(script_.steps.front(), "BRep") << "a loaded source is not loaded again";
}

TEST_F(ConverterTest, APartialFailureIsLoggedAndTheRestIsConverted) {
  script_.answers["PMI"] |= VORNResult::Failure;
  EventCapture events;
  EXPECT_EQ(Convert(), VORNResult::Success);
  EXPECT_EQ(script_.steps.back(), "save");
  EXPECT_TRUE(events.Contains("Some PMI data could not be translated."));
}

TEST_F(ConverterTest, ADeterminedFailureEndsTheConversionAtThatStep) {
  for (const char* step : {"load", "BRep", "PMI", "save"}) {
    script_.answers = {{step, VORNResult::CannotCreate}};
    EXPECT_EQ(Convert(), VORNResult::CannotCreate);
    EXPECT_EQ(script_.steps.back(), step);
  }
}

TEST_F(ConverterTest, ReportsProgressAndStopsWithoutSavingWhenCancelled) {
  static std::vector<double> fractions;
  static double limit;
  const vorn::ScopeExit unhook([] { VORNProgressReport_fct = nullptr; });
  VORNProgressReport_fct = [](double fraction, bool& abort) {
    fractions.push_back(fraction);
    abort = fraction >= limit;
  };

  limit = 0.5;
  EXPECT_EQ(Convert(), VORNResult::Aborted);
  EXPECT_EQ(script_.steps.back(), "PMI");

  fractions.clear();
  limit = 1;
  EXPECT_EQ(Convert(), VORNResult::Success);
  EXPECT_EQ(fractions, (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
}

TEST_F(ConverterTest, DocumentsOwnTheirContextAndLinksBackNeverDangle) {
  Convert();
  VORNExportRepresentation* exporter = nullptr;
  source_->GetExportRep(VORNRepType::BRep, exporter);
  const VORNExportRepresentationHandle kept = exporter;
  converter_ = nullptr;

  VORNConverter* context = target_->GetTranslationContext();
  EXPECT_EQ(context->GetInputDocument(), source_.get());
  source_ = nullptr;
  EXPECT_EQ(context->GetInputDocument(), nullptr);
  EXPECT_EQ(context->GetOutputDocument(), target_.get());
  EXPECT_EQ(kept->GetDocument(), nullptr);
}

TEST_F(ConverterTest, AComponentInheritsTheAssemblysOptionsButKeepsItsOwn) {
  converter_->AddUserOption("*.*.Reader.Shared", 1);
  converter_->AddUserOption("*.*.Reader.Own", 1);
  const VORNConverterHandle component = new VORNConverter;
  component->AddUserOption("*.*.Reader.Own", 2);
  component->SetAssemblyContext(converter_);
  source_->SetTranslationContext(component.get());

  VORNExportRepresentation* exporter = nullptr;
  source_->GetExportRep(VORNRepType::PMI, exporter);
  for (const auto& [name, value] : {std::pair{"Shared", 1}, {"Own", 2}}) {
    const VORNOption* option = nullptr;
    exporter->GetUserOption(name, option);
    ASSERT_NE(option, nullptr) << name;
    EXPECT_EQ(option->GetValue(), VORNValue(value));
  }
}

TEST_F(ConverterTest, OnlyAnImplWithItsOwnConverterAnnouncesTheTranslation) {
  VORIDocumentImpl source(source_);
  VORIDocumentImpl target(target_);
  EventCapture events;
  EXPECT_EQ(VORIConverterImpl(converter_).Convert(source, target), VORNResult::Success);
  EXPECT_FALSE(events.Contains("Start Translation"));

  script_.steps.clear();
  VORIOptionsImpl options;
  options.Add(VORINameImpl("Representation"), VORIValueImpl("Mesh"));
  VORIConverterImpl own;
  own.AddOptions(options);
  EXPECT_EQ(own.Convert(source, target), VORNResult::Success);
  EXPECT_EQ(script_.steps, (Steps{"Mesh", "save"}));
  EXPECT_TRUE(events.Contains("Start Translation"));
  EXPECT_TRUE(events.Contains("End Translation"));
}

TEST(DocumentFactoryTest, WhatCannotBeFoundByNameIsNamedInTheFailure) {
  VORNDocument* document = nullptr;
  VORNExportRepresentation* exporter = nullptr;
  VORNDocumentHandle handle;
  const std::pair<VORNResult, const char*> cases[] = {
      {VORIDocumentImpl(VORNFilePath("a.txt")).GetSourceDocument(nullptr, document), "a.txt"},
      {VORNDocumentFactory::CreateReadDocument("NoSuchType", handle), "NoSuchType"},
      {VORNRepresentation::LoadRepresentation("VORNKel", "NoEntry", nullptr, exporter), "NoEntry"},
  };
  for (const auto& [result, name] : cases) {
    EXPECT_TRUE(result.IsDeterminedFailure());
    EXPECT_NE(result.GetMessage().str().find(name), std::string::npos) << result;
  }
}

TEST(RepTypesTest, KeepsEachKnownNameOnceInOrder) {
  EXPECT_EQ(VORNRepTypes("PMI+brep+BRep++PMI+XMpLant+").GetStringDescriptor(), "PMI+BRep+XMpLant");
  EXPECT_TRUE(VORNRepTypes("").IsEmpty());
}

TEST(RepLinkerTest, GivesTheTargetsOfASourceAndFailsWithoutAny) {
  const int things[5] = {};
  const auto id = [&](int i) { return VORNIdentifier(&things[i], "thing"); };
  VORNDefaultRepLinker linker;
  linker.AddLink(id(0), id(3));
  linker.AddLink(id(1), VORNIdentifier());
  linker.AddLink(id(0), id(4));

  VORNIdentifiers targets;
  EXPECT_TRUE(linker.GetEntitiesCreatedFrom(id(0), targets).IsSuccess());
  EXPECT_TRUE(linker.GetEntitiesCreatedFrom(id(1), targets).IsFailure()) << "not translated";
  EXPECT_TRUE(linker.GetEntitiesCreatedFrom(id(2), targets).IsFailure()) << "never met";
  EXPECT_EQ(targets, (VORNIdentifiers{id(3), id(4)}));
  ASSERT_EQ(linker.GetFullMapping().size(), 2u);
  EXPECT_EQ(linker.GetFullMapping()[1].source, id(1));
}

TEST(ComponentTransformTest, TheDeterminantShowsMirroringAndScale) {
  const double mirror[12] = {0, 0, 1, 0, 1, 0, 1, 0, 0, 7, 8, 9};
  double determinant = 0;
  VORNAssemblyComponentTransform(mirror, 2).GetDeterminant(determinant);
  EXPECT_EQ(determinant, -8);
}

}  // namespace
}  // namespace vornkel::test
