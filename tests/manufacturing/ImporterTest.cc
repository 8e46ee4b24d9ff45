// The importer over sources that misbehave, which no file can. Sound ones are tested end to end.

#include <deque>

#include <VORNKel/ManufacturingImporter.h>
#include <VORNKel/MappingDataImpl.h>
#include <VORNManufacturingRep/ManufacturingExporter.h>
#include <VORNVeltrax/Document.h>

#include <gmock/gmock.h>

#include "tests/support/Manufacturing.h"
#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = VORNManufacturingFeatureType;

// Supplies the type name that the base class asks for; the tests vary nothing but the unit. The
// fixture reads from centimeters into millimeters, so lengths grow tenfold.
class Document : public VORNDocument {
 public:
  explicit Document(VORNUnit unit) : VORNDocument(true, true, unit) {}

  VORNResult GetType(VORNString& type) const override {
    type = "Test";
    return VORNResult::Success;
  }
};

// One feature as the fake source tells it. Its address serves as the entity of its identifier, so
// a Feature must outlive the import that uses it, as must the base that it points to.
struct Feature {
  Type type;
  std::vector<const char*> top = {};  // Entities by their ID; "" has none, null cannot be fetched.
  std::vector<const char*> linked = {};
  const Feature* base = nullptr;
};

/// Answers the queries of simple holes and rectangular patterns, but delivers hardly any value.
class FakeSource : public VORNManufacturingExporter {
 public:
  using VORNManufacturingExporter::VORNManufacturingExporter;

  std::vector<const Feature*> features;  // Null cannot be fetched.
  VORNIndexedPatternData grid;
  VORNHoleData hole;
  bool depth_defined = true;

 private:
  // Holds only for identifiers of features. Those of linked and limiting elements carry a C string
  // instead, which GetPersistentID reads.
  static const Feature& Of(const VORNIdentifier& id) {
    return *static_cast<const Feature*>(id.GetEntity());
  }

  template <class T>
  static VORNResult Give(T& out, const T& value) {
    out = value;
    return VORNResult::Success;
  }
  // A null entity becomes NotAvailable and leaves the identifier alone; this is how a test makes a
  // single fetch fail.
  VORNResult Give(VORNIdentifier& out, const void* entity) {
    return entity ? Give(out, VORNIdentifier(entity, "Test", this)) : VORNResult::NotAvailable;
  }

  bool GetPersistentID(const VORNIdentifier& entity, VORNPersistentID& id) const override {
    const VORNString text = static_cast<const char*>(entity.GetEntity());
    if (!text.empty()) id = SourceID(text);
    return !text.empty();
  }

  // Naming int as the type converts the size; left to deduction, int and the size's unsigned type
  // would conflict and not compile.
  VORNResult GetNumberOfFeatures(int& count) override { return Give<int>(count, features.size()); }
  VORNResult GetFeatureAt(int i, VORNIdentifier& id) override { return Give(id, features[i]); }
  VORNResult GetFeatureType(const VORNIdentifier& id, Type& type) override {
    return Give(type, Of(id).type);
  }
  VORNResult GetFeatureName(const VORNIdentifier&, VORNString& name) override {
    return Give<VORNString>(name, "F");
  }
  VORNResult GetNumberOfLinkedElements(const VORNIdentifier& id, int& count) override {
    return Give<int>(count, Of(id).linked.size());
  }
  VORNResult GetLinkedElementAt(const VORNIdentifier& id, int i, VORNIdentifier& entity) override {
    return Give(entity, Of(id).linked[i]);
  }
  VORNResult GetNumberOfTopLimitingElements(const VORNIdentifier& id, int& count) override {
    return Give<int>(count, Of(id).top.size());
  }
  VORNResult GetTopLimitingElementAt(const VORNIdentifier& id, int i,
                                     VORNIdentifier& entity) override {
    return Give(entity, Of(id).top[i]);
  }
  VORNResult GetHoleData(const VORNIdentifier&, VORNHoleData& data) override {
    return Give(data, hole);
  }
  VORNResult IsHoleDepthDefined(const VORNIdentifier&, bool& is) override {
    return Give(is, depth_defined);
  }
  // This query and the next leave their output untouched, so a thread's kind stays unknown to the
  // importer.
  VORNResult IsHoleThreaded(const VORNIdentifier&, bool&) override { return {}; }
  VORNResult GetThreadData(const VORNIdentifier&, VORNThreadData&) override { return {}; }
  VORNResult GetPatternBaseFeature(const VORNIdentifier& id, VORNIdentifier& base) override {
    return Give(base, Of(id).base);
  }
  VORNResult GetRectangularPatternData(const VORNIdentifier&,
                                       VORNIndexedPatternData& data) override {
    return Give(data, grid);
  }
  VORNResult GetUserDefinedPatternData(const VORNIdentifier&,
                                       VORNUserDefinedPatternData& data) override {
    return Give(data.count, 2);
  }
  // The second instance has the pattern's own entities; the others cannot be had.
  VORNResult GetPatternInstance(const VORNIdentifier& id, VORNPatternInstanceKey key,
                                VORNIdentifier& instance) override {
    return key.i == 1 ? Give(instance, id) : VORNResult::NotAvailable;
  }
};

// Replaces what a host would supply: the stores come from public pointers, which may stay null to
// test that case, and the native hooks just record that they ran.
class Importer : public VORNKelManufacturingImporter {
 public:
  using VORNKelManufacturingImporter::VORNKelManufacturingImporter;

  VORNKelMfgDataImpl* store = nullptr;
  VORNKelMappingDataImpl* mapping = nullptr;
  std::vector<std::string> native_calls;

 private:
  VORNKelMfgDataImpl* GetMfgData() override { return store; }
  VORNKelMappingDataImpl* GetMappingData() override { return mapping; }
  VORNResult CreateTargetPID(const VORNIdentifier&, VORNPersistentID& target) override {
    // Counts up before use, so the first created target is 101, well clear of the mapped targets 1
    // to 3.
    target = TargetID(++last_created_);
    return VORNResult::Success;
  }
  VORNResult ImportNative(VORNDocument*, VORNExportRepresentation*) override {
    native_calls.push_back("import");
    // A failure on purpose: the tests can see from it that this result reaches the caller and that
    // post-processing still runs.
    return VORNResult::CannotCreate;
  }
  VORNResult PostProcessNative() override {
    native_calls.push_back("post-process");
    return VORNResult::Success;
  }

  unsigned last_created_ = 100;
};

class MfgImporter : public testing::Test {
 protected:
  // The mapping knows two sources: "a" has the single target 1, while "b" has two, 2 and 3. Any
  // other ID is unmapped, and a test that expects [2 3] has asked for "b".
  MfgImporter() {
    target_.SetTranslationContext(new VORNConverter);
    mapping_.InitializeMappingData(0);
    mapping_.AddIdMapping(SourceID("a"), TargetID(1));
    mapping_.AddIdMapping(SourceID("b"), TargetID(2));
    mapping_.AddIdMapping(SourceID("b"), TargetID(3));
    importer_.store = &store_;
    importer_.mapping = &mapping_;
  }

  // Repeated calls add to the same store, so a test can import twice and compare the items by
  // index.
  VORNResult Import(std::vector<const Feature*> features) {
    source_.features = std::move(features);
    return importer_.Import(&source_);
  }

  // The order of the members matters: the source refers to document_ and the importer to target_,
  // so both documents are built before their users and destroyed after them.
  Document document_{VORNUnit::Centimeter};
  Document target_{VORNUnit::Millimeter};
  FakeSource source_{document_};
  VORNKelMfgDataImpl store_;
  VORNKelMappingDataImpl mapping_;
  Importer importer_{&target_};
  const Feature hole_{Type::SimpleHole};
};

TEST_F(MfgImporter, NeedsADocumentASourceAndAStore) {
  EXPECT_EQ(Importer(nullptr).DoImport(&source_), VORNResult::NoImplementation);
  EXPECT_EQ(importer_.DoImport(nullptr), VORNResult::NotInitialized);
  EXPECT_EQ(importer_.SetExporterOptions(nullptr), VORNResult::Failure);
  // This importer has a target document but its store is null, unlike importer_, which the fixture
  // has completed.
  EXPECT_EQ(Importer(&target_).DoImport(&source_), VORNResult::Failure);
}

TEST_F(MfgImporter, AsksForDegreesAndRunsTheNativeHooksOnlyToPreserve) {
  EXPECT_EQ(Import({}), VORNResult::Success);
  EXPECT_THAT(importer_.native_calls, IsEmpty());
  bool degrees = false;
  source_.GetOptions().GetValue(VORNOptionName::XUg_Export_ManufacturingAnglesInDegrees, degrees);
  EXPECT_TRUE(degrees);

  target_.GetTranslationContext()->AddUserOption("*.*.*.PreserveMfgMode", true);
  // The import hook's CannotCreate is the overall result, although the post-processing after it
  // succeeds.
  EXPECT_EQ(Import({}), VORNResult::CannotCreate);
  EXPECT_THAT(importer_.native_calls, ElementsAre("import", "post-process"));
}

// A null feature yields NotAvailable, but a later success covers it. Either order stores the one
// sound hole, which makes two after both imports.
TEST_F(MfgImporter, TheLastFeatureDecidesTheResult) {
  EXPECT_EQ(Import({nullptr, &hole_}), VORNResult::Success);
  EXPECT_EQ(Import({&hole_, nullptr}), VORNResult::NotAvailable);
  EXPECT_EQ(store_.GetMfgFeatureSimpleHoleCount(), 2);
}

TEST_F(MfgImporter, PassesOverUnknownTypesAndThreadsOfUnknownKind) {
  const Feature unknown{static_cast<Type>(42)}, thread{Type::Thread};
  EXPECT_EQ(Import({&unknown, &thread}), VORNResult::Success);
  EXPECT_FALSE(store_.HasData());
}

// The first spacing of 5 cm arrives as 50 mm. The second is never set and keeps the largest
// double, which marks a number as not given; scaled by ten it would overflow to infinity and lose
// that meaning. Counts of 1 and 2 give the instances (0,0) and (0,1).
TEST_F(MfgImporter, WhatIsNotDeliveredIsNeitherSetNorScaled) {
  source_.grid.first.count = 1;
  source_.grid.first.spacing = 5;
  source_.grid.second.count = 2;
  const Feature grid{.type = Type::RectangularPattern, .base = &hole_};
  EXPECT_EQ(Import({&grid}), VORNResult::Success);
  EXPECT_THAT(Describe(store_),
              ElementsAre("simple id='F' name='F' hole='' pattern=2 grid{name='' count=(1,2) "
                          "spacing=(50,1.79769313e+308) all=[(0,0) (0,1)]}"));
}

// A depth of 2 cm arrives as 20 mm at index 0. The second import has the same depth in its data,
// but the source calls it undefined, so the hole at index 1 reports none.
TEST_F(MfgImporter, ADepthCountsOnlyWhenTheSourceCallsItDefined) {
  source_.hole.depth = 2;
  Import({&hole_});
  source_.depth_defined = false;
  Import({&hole_});

  double depth = 0;
  EXPECT_TRUE(store_.GetMfgFeatureSimpleHoleAt(0).GetHoleData().GetHolePrimaryDepth(depth));
  EXPECT_EQ(depth, 20);
  EXPECT_FALSE(store_.GetMfgFeatureSimpleHoleAt(1).GetHoleData().GetHolePrimaryDepth(depth));
}

// The fake does not override the queries for bores and circular patterns, so the base class
// answers them. The result is NotHandled, which does not count as a determined failure, and the
// features are stored with what is known: the pattern leaves its base, a simple hole.
TEST_F(MfgImporter, AFailedQueryShowsInTheResultAndLeavesTheRest) {
  const Feature bore{Type::CounterBoreHole};
  const Feature circle{.type = Type::CircularPattern, .base = &hole_};
  for (const Feature* feature : {&circle, &bore}) {
    const VORNResult result = Import({feature});
    EXPECT_EQ(result, VORNResult::NotHandled);
    EXPECT_FALSE(result.IsDeterminedFailure());
  }
  EXPECT_THAT(Describe(store_),
              ElementsAre("simple id='F' name='F' hole=''", "bore id='F' name='F' hole=''"));
}

// The null entity and the unmapped one are passed over, and the entity after each still counts.
// The base hole thus has top=[1] from "a" and defining=[2 3] from "b". Instance 0 cannot be had
// and stays without entities, while instance 1 takes the pattern's own, top=[2 3] and
// defining=[1].
TEST_F(MfgImporter, OneBadEntityOrInstanceDoesNotDropTheLaterOnes) {
  const Feature hole{Type::SimpleHole, {nullptr, "a"}, {"unmapped", "b"}};
  const Feature free{Type::UserDefinedPattern, {nullptr, "b"}, {"unmapped", "a"}, &hole};
  EXPECT_EQ(Import({&free}), VORNResult::NotAvailable);
  EXPECT_THAT(Describe(store_),
              ElementsAre("simple id='F' links=[1 2 3] name='F' top=[1] defining=[2 3] hole='' "
                          "pattern=4 free{name='' count=2 original=? "
                          "all=[?* ?{top=[2 3] defining=[1]}]}"));
}

// Both holes share target 101, since "new" has an ID under which the first import of it is
// remembered. The entity without an ID gets a fresh target each time, 102 and then 103, and leaves
// no trace in the mapping.
TEST_F(MfgImporter, ACreatedTargetIsRememberedOnlyForAnEntityWithAnID) {
  const Feature hole{Type::SimpleHole, {"new", ""}};
  EXPECT_EQ(Import({&hole, &hole}), VORNResult::Success);
  EXPECT_THAT(Describe(store_), ElementsAre(testing::HasSubstr("top=[101 102]"),
                                            testing::HasSubstr("top=[101 103]")));
  VORNPersistentID source;
  EXPECT_FALSE(mapping_.FindOriginalId(TargetID(102), source));
}

TEST_F(MfgImporter, PatternsOfPatternsEndWhetherLongOrCircular) {
  // A deque keeps its elements in place when it grows at the end, so the base pointers stay valid;
  // a vector would move them.
  std::deque<Feature> chain = {{.type = Type::RectangularPattern, .base = &hole_}};
  while (chain.size() < 100'000) {
    chain.push_back({.type = Type::CircularPattern, .base = &chain.back()});
  }
  EXPECT_EQ(Import({&chain.back()}), VORNResult::Success);
  // The number is that of the rectangular grid tested above: what is stored is the pattern next to
  // the hole, chain[0], and not the circular one that the import began with.
  EXPECT_THAT(Describe(store_), ElementsAre(testing::HasSubstr("pattern=2")));

  // Now chain[0] and chain[1] are each other's base. The import starts at chain[2], outside the
  // loop, so watching for a return to the start would not end it. Nothing is added: the one hole
  // is from the import before.
  chain[0].base = &chain[1];
  EXPECT_EQ(Import({&chain[2]}), VORNResult::Failure);
  EXPECT_EQ(store_.GetMfgFeatureSimpleHoleCount(), 1);
}

}  // namespace
}  // namespace vornkel::test
