// Manufacturing features, from a part file in inches to the store of a modeler in millimetres.

#include <string>
#include <vector>

#include <VORNKel/MappingDataImpl.h>
#include <VORNKel/MfgDataImpl.h>
#include <VORNKel/PartImportResult.h>
#include <VORNKelModeler/Model.h>
#include <VORNVeltrax/Events.h>

#include <gmock/gmock.h>

#include "tests/support/EndToEnd.h"
#include "tests/support/Manufacturing.h"
#include "tests/support/Policies.h"
#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// `features` is the inside of a JSON array, so callers join several features with commas. The
// faces `top`, `a`, `b`, `c` and `d` belong to the one body, while `plane` lies outside it. Every
// length is in inches: a 1 in a feature must show up as 25.4.
std::string PartWith(const std::string& features) {
  return R"({"vkel": 1, "unit": "in",
    "bodies": [{"id": "block", "faces": [{"id": "top", "name": "Top"}, {"id": "a", "name": "A"},
                                         {"id": "b"}, {"id": "c"}, {"id": "d"}]}],
    "freeSurfaces": [{"id": "plane"}],
    "manufacturing": [)" +
         features + "]}";
}

/// The store, with each target entity named after the source entity that it was made from.
std::vector<std::string> DescribeBySource(const VORNKelPartImportResult& result) {
  return Describe(*result.GetMfgDataImpl(), [&](const VORNPersistentID& target) {
    VORNPersistentID source;
    // A target entity that the mapping doesn't know becomes "?", so a lost mapping shows as a
    // difference in the text.
    return result.GetMappingDataImpl()->FindOriginalId(target, source) ? PlainName(source) : "?";
  });
}

/// Notes each announced feature: its class, its name and whether it arrived whole.
class Announcements : private VORCEventListener {
 public:
  // Hears events only during its own lifetime, so a test must declare it before the import that it
  // watches. The destructor unsubscribes, or the bus would be left with a dead listener.
  Announcements() { VORCEventBus::Subscribe(*this); }
  ~Announcements() override { VORCEventBus::Unsubscribe(*this); }

  std::vector<std::string> features;

 private:
  void HandleEvent(const VORCEvent& event) override {
    const auto* end = dynamic_cast<const VORNEndTranslateEntityEvent*>(&event);
    // The type must be checked first, because the `static_cast` below relies on it.
    if (!end || VORNString(end->GetTarget().GetType()) != "VORNKelMfgFeature") return;
    VORNString name;
    static_cast<VORNKelMfgFeatureData*>(end->GetTarget().GetEntity())->GetFeatureName(name);
    features.push_back(std::string(end->GetTarget().GetClassName()) + " " + name.str() +
                       (end->GetResult().IsSuccess() ? "" : " failed"));
  }
};

class Manufacturing : public EndToEndTest {
 protected:
  VORNKelPartImportResult Import(const std::string& features, const VORNKelPolicy& policy = {}) {
    const PartResult result = ImportLonePart(PartWith(features), policy);
    EXPECT_TRUE(result);
    // A failed import is recorded as a failed expectation and gives an empty result, so the
    // caller's comparison still runs without dereferencing null.
    return result ? *result : VORNKelPartImportResult();
  }

  VORNKelPartImportResult ImportFlattened(const std::string& features) {
    return Import(features, GeneralPolicy({{"*.*.*.FlattenManufacturingFeatures", true}}));
  }
};

// One feature of each kind, in the order in which the tests expect them. The -1 given as the taper
// hole's `maxTolerance` and the external thread's `supportDiameter` leaves no trace in the
// expected texts, whereas the simple hole's `minTolerance` of 0 does appear, as `min=0`.
const std::string kEachKind = R"(
  {"type": "simpleHole", "name": "S", "holeName": "H", "diameter": 1, "maxTolerance": 0.1,
   "minTolerance": 0, "depth": 2, "tipAngle": 118, "bottom": "conical", "center": [1, 2, 3],
   "direction": [0, 0, -1], "topLimits": ["top"], "linked": ["b", "a"],
   "thread": {"standard": "DIN", "diameter": 3, "maxTolerance": 0.2, "minTolerance": 0.01,
              "depth": 4, "pitch": 0.5, "designation": "M8", "designationSystem": "iso"}},
  {"type": "taperHole", "name": "T", "taperAngle": 7, "maxTolerance": -1, "bottom": "flat",
   "thread": {"leftHanded": true, "designationSystem": "other"}},
  {"type": "counterBoreHole", "name": "B",
   "mouth": {"diameter": 1, "maxTolerance": 0.2, "minTolerance": 0.1, "depth": 2}},
  {"type": "counterSinkHole", "name": "K",
   "mouth": {"diameter": 1, "maxTolerance": 0.2, "minTolerance": 0.1, "angle": 82}},
  {"type": "counterDrillHole", "name": "D",
   "mouth": {"diameter": 1, "maxTolerance": 0.2, "minTolerance": 0.1, "depth": 2,
             "sinkDiameter": 3, "angle": 90}},
  {"type": "thread", "kind": "internal", "name": "I", "diameter": 1, "supportDiameter": 2,
   "depth": 3, "supportDepth": 4, "pitch": 0.5, "bottom": "limitingElement", "designation": "M10",
   "designationSystem": "iso", "linked": ["c"], "lateralLimits": ["c", "d"], "topLimit": "top",
   "bottomLimit": "plane"},
  {"type": "thread", "kind": "external", "name": "E", "supportDiameter": -1, "leftHanded": true},
  {"type": "unclassified", "name": "U", "linked": ["d"]})";

// Lengths are multiplied by 25.4 and the rest is kept: diameter 1 gives 25.4, tolerance 0.1 gives
// 2.54 and pitch 0.5 gives 12.7, but the tip angle stays 118 and the direction stays (0,0,-1).
const std::string kSimpleValues =
    "d=25.4 max=2.54 min=0 depth=50.8 tip=118 bottom=2 at=(25.4,50.8,76.2) along=(0,0,-1) threaded "
    "thread{d=76.2 depth=101.6 pitch=12.7 hand=1 size='M8' system=1 standard='DIN' max=5.08 "
    "min=0.254}";
// `leftHanded` gives hand=2, and leaving it out gives hand=1, as in the simple hole. The
// designation system "other" is not printed here, while "iso" shows as system=1.
const std::string kTaperValues = "bottom=1 threaded thread{hand=2 standard=''} own{angle=7}";
// In this text and the next two, `own{}` holds what the file has under `mouth`. Diameters,
// tolerances and depths are scaled, but the angles 82 and 90 are not.
const std::string kBoreValues = "own{d=25.4 max=5.08 min=2.54 depth=50.8}";
const std::string kSinkValues = "own{d=25.4 max=5.08 min=2.54 angle=82}";
const std::string kDrillValues = "own{d=25.4 max=5.08 min=2.54 depth=50.8 sink=76.2 angle=90}";
// The supporting cylinder is scaled as well: `supportDiameter` 2 gives 50.8 and `supportDepth` 4
// gives 101.6.
const std::string kInternalValues =
    "d=25.4 depth=76.2 pitch=12.7 hand=1 size='M10' system=1 support.d=50.8 support.depth=101.6 "
    "bottom=3";

// A member without braces, to be spliced into each pattern below. The hole itself is linked to
// `a`, and the instances add their own links.
const std::string kHole = R"("feature": {"type": "simpleHole", "name": "H", "linked": ["a"]})";

// A grid of 2 by 3, so six instances, of which just two are listed. The original is (1,1), which
// is also one of the listed ones.
const std::string kRectangular = R"({"type": "rectangularPattern", "name": "Grid", )" + kHole + R"(,
  "anchor": [1, 2, 3], "original": [1, 1], "simplified": true,
  "first": {"alignment": [1, 0, 0], "count": 2, "spacing": 1},
  "second": {"alignment": [0, 1, 0], "count": 3, "spacing": 2},
  "instances": [{"index": [1, 1], "linked": ["d"], "visibleWhenSimplified": true},
                {"index": [0, 2], "linked": ["b"], "topLimits": ["top"], "deactivated": true}]})";

// The first spacing is an angle and must stay 120, while the second is a length and becomes 50.8.
// The first alignment is scaled like a point, from [1,2,0] to (25.4,50.8,0), but the second stays
// (0,0,1).
const std::string kCircular = R"({"type": "circularPattern", "name": "Ring", )" + kHole + R"(,
  "anchor": [1, 0, 0], "original": [1, 0], "fixedOrientation": true,
  "first": {"alignment": [1, 2, 0], "count": 3, "spacing": 120},
  "second": {"alignment": [0, 0, 1], "count": 2, "spacing": 2},
  "instances": [{"index": [0, 1], "linked": ["b"], "visibleWhenSimplified": true},
                {"index": [2, 0], "linked": ["c"], "deactivated": true}]})";

// No original is given, so the first position is expected in its place. The count of 3 comes from
// the list of instances.
const std::string kUserDefined = R"({"type": "userDefinedPattern", "name": "Free", )" + kHole + R"(,
  "anchor": [0, 0, 1],
  "instances": [{"position": [1, 0, 0], "linked": ["d"], "deactivated": true},
                {"position": [2, 0, 0]},
                {"position": [3, 0, 0], "linked": ["c"], "deactivated": true}]})";

// `defining` keeps the file's order, [b a], while `links` joins these faces with the hole's limits
// as [a b top]. A thread's `links` hold only the linked faces, so the internal thread shows [c]
// although `d` and `top` limit it. A hole without a `holeName` takes its `name`, as in hole='T'.
TEST_F(Manufacturing, EachKindOfFeatureArrivesScaledAndLinked) {
  EXPECT_THAT(
      DescribeBySource(Import(kEachKind)),
      ElementsAre("simple id='S' links=[a b top] name='S' top=[top] defining=[b a] hole='H' " +
                      kSimpleValues,
                  "taper id='T' name='T' hole='T' " + kTaperValues,
                  "bore id='B' name='B' hole='B' " + kBoreValues,
                  "sink id='K' name='K' hole='K' " + kSinkValues,
                  "drill id='D' name='D' hole='D' " + kDrillValues,
                  "internal id='I' links=[c] name='I' lateral=[c d] top=[top] end=[plane] " +
                      kInternalValues,
                  "external id='E' name='E' hand=2 system=0",
                  "unclassified id='U' links=[d] name='U'"));
}

// Each feature becomes one result that carries the values of its kind in braces and the name of
// its source. The three patterns come out as bare results of type 1, with neither links nor
// instances. The simple hole's links are [a b] here, without its limit `top`.
TEST_F(Manufacturing, FlatteningGivesTechnologicalResultsAndAnnouncesNothing) {
  const Announcements announced;
  EXPECT_THAT(DescribeBySource(ImportFlattened(kEachKind + "," + kRectangular + "," + kCircular +
                                               "," + kUserDefined)),
              ElementsAre("result type=2 links=[a b] from='S' simple{" + kSimpleValues + "}",
                          "result type=3 from='T' taper{" + kTaperValues + "}",
                          "result type=4 from='B' bore{" + kBoreValues + "}",
                          "result type=6 from='K' sink{" + kSinkValues + "}",
                          "result type=5 from='D' drill{" + kDrillValues + "}",
                          "result type=8 links=[c] from='I' internal{" + kInternalValues + "}",
                          "result type=7 from='E' external{hand=2 system=0}",
                          "result type=9 links=[d] from='U'", "result type=1", "result type=1",
                          "result type=1"));
  // The same kinds of feature do raise events when they are not flattened, as a later test shows,
  // so an empty list is down to the policy.
  EXPECT_THAT(announced.features, testing::IsEmpty());
}

// `all` lists every instance with the second index running fastest, and `*` marks the original.
// `visible` and `off` repeat those that the file marks as visible when simplified or as
// deactivated. The hole's `links` gather its own faces and those of the instances other than the
// original: the grid gives [a b top], without the `d` of (1,1). A pattern around an unclassified
// feature leaves just that feature, as `Rib` shows.
TEST_F(Manufacturing, HolesCarryTheirPatterns) {
  EXPECT_THAT(
      DescribeBySource(Import(kRectangular + "," + kCircular + "," + kUserDefined + R"(,
        {"type": "rectangularPattern", "feature": {"type": "unclassified", "name": "Rib"}})")),
      ElementsAre(
          "simple id='H' links=[a b top] name='H' defining=[a] hole='H' pattern=2 grid{name='Grid' "
          "anchor=(25.4,50.8,76.2) alignment=(1,0,0)(0,1,0) count=(2,3) spacing=(25.4,50.8) "
          "original=(1,1) simplified "
          "all=[(0,0) (0,1) (0,2){top=[top] defining=[b]} (1,0) (1,1)*{defining=[d]} (1,2)] "
          "visible=[(1,1)*{defining=[d]}] off=[(0,2){top=[top] defining=[b]}]}",
          "simple id='H' links=[a b c] name='H' defining=[a] hole='H' pattern=3 circle{fixed "
          "name='Ring' anchor=(25.4,0,0) alignment=(25.4,50.8,0)(0,0,1) count=(3,2) "
          "spacing=(120,50.8) original=(1,0) "
          "all=[(0,0) (0,1){defining=[b]} (1,0)* (1,1) (2,0){defining=[c]} (2,1)] "
          "visible=[(0,1){defining=[b]}] off=[(2,0){defining=[c]}]}",
          "simple id='H' links=[a c] name='H' defining=[a] hole='H' pattern=4 free{name='Free' "
          "anchor=(0,0,25.4) count=3 original=(25.4,0,0) "
          "all=[(25.4,0,0)*{defining=[d]} (50.8,0,0) (76.2,0,0){defining=[c]}] "
          "off=[(25.4,0,0)*{defining=[d]} (76.2,0,0){defining=[c]}]}",
          "unclassified id='Rib' name='Rib'"));
}

// The other tests compare names found through the mapping. This one checks that a linked ID is
// also the ID of a face in the modeler's own model. The first feature of `kEachKind` is the simple
// hole, whose one top limit is `top`, the first face of the only body.
TEST_F(Manufacturing, LinksResolveToFacesOfTheImportedBodies) {
  const VORNKelPartImportResult result = Import(kEachKind);
  auto top = result.GetMfgDataImpl()
                 ->GetMfgFeatureSimpleHoleAt(0)
                 .GetTopLimitingLinkedElementPIDIterator();
  const modeler::Model* model = modeler::Model::From(top.GetImportedBrepContainer());
  ASSERT_NE(model, nullptr);
  // The iterator starts before its first element, so `Next` must succeed before `Current` is read.
  ASSERT_TRUE(top.Next());
  const modeler::Entity& face = model->bodies.at(0).faces.at(0);
  EXPECT_EQ(face.name, "Top");
  EXPECT_EQ(top.Current(), model->GetPersistentID(face));
}

// A pattern is announced once, as the hole that it repeats, and not once for each instance. The
// bad feature is announced as failed but stays in the store with the link that could be resolved,
// `a`, and `Import` itself expects the part to succeed.
TEST_F(Manufacturing, EachFeatureIsAnnouncedAndABadOneDoesNotFailThePart) {
  const Announcements announced;
  // The plane is no entity of a body, so nothing in the target stands for it.
  const std::string bad = R"({"type": "counterBoreHole", "name": "X", "linked": ["plane", "a"]})";
  // The result is dropped, since just its events count here. The bad part is imported afterwards,
  // which puts X at the end of the list.
  Import(kEachKind + "," + kCircular);
  EXPECT_THAT(DescribeBySource(Import(bad)), ElementsAre(HasSubstr("defining=[a]")));
  EXPECT_THAT(
      announced.features,
      ElementsAre(
          "VORNKelMfgFeatureSimpleHoleData S", "VORNKelMfgFeatureTaperHoleData T",
          "VORNKelMfgFeatureCounterBoreHoleData B", "VORNKelMfgFeatureCounterSinkHoleData K",
          "VORNKelMfgFeatureCounterDrillHoleData D", "VORNKelMfgFeatureInternalThreadData I",
          "VORNKelMfgFeatureExternalThreadData E", "VORNKelMfgFeatureUnclassifiedData U",
          "VORNKelMfgFeatureSimpleHoleData H", "VORNKelMfgFeatureCounterBoreHoleData X failed"));
}

TEST_F(Manufacturing, FeaturesAndResultsSurviveTheirRecord) {
  // Both forms are sent, as features and as flattened results. The description looks up source
  // names through the mapping, so the mapping has to survive the record too.
  for (const auto& sent : {Import(kEachKind), ImportFlattened(kEachKind)}) {
    VORNKelPartImportResult received;
    RoundTrip(sent, received);
    EXPECT_EQ(DescribeBySource(received), DescribeBySource(sent));
  }
}

// The links of single instances are merged in `all`. In the ring, (0,1) was sent with [b] and
// (2,0) with [c], yet each instance but the original comes back with [b c], while `visible` and
// `off` keep the exact links. The free pattern also loses its count, and in `off` its original
// loses the `*` and takes the merged links [d c].
TEST_F(Manufacturing, PatternsSurviveTheirRecordButForTheDocumentedLosses) {
  VORNKelPartImportResult received;
  RoundTrip(Import(kCircular + "," + kUserDefined), received);
  EXPECT_THAT(
      DescribeBySource(received),
      ElementsAre(
          "simple id='H' links=[a b c] name='H' defining=[a] hole='H' pattern=3 circle{fixed "
          "name='Ring' anchor=(25.4,0,0) alignment=(25.4,50.8,0)(0,0,1) count=(3,2) "
          "spacing=(120,50.8) original=(1,0) all=[(0,0){defining=[b c]} (0,1){defining=[b c]} "
          "(1,0)* (1,1){defining=[b c]} (2,0){defining=[b c]} (2,1){defining=[b c]}] "
          "visible=[(0,1){defining=[b]}] off=[(2,0){defining=[c]}]}",
          "simple id='H' links=[a c] name='H' defining=[a] hole='H' pattern=4 free{name='Free' "
          "anchor=(0,0,25.4) original=(25.4,0,0) "
          "all=[(25.4,0,0)*{defining=[d]} (50.8,0,0){defining=[d c]} (76.2,0,0){defining=[d c]}] "
          "off=[(25.4,0,0){defining=[d c]} (76.2,0,0){defining=[d c]}]}"));
}

TEST_F(Manufacturing, AFaultInTheSectionNamesItsPlace) {
  // Most places are JSON pointers into the part file, with indices from 0. In the last case the
  // counts multiply to 4 * 10^18, far beyond 32 bits, and the limit on instances must still be
  // what stops it.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"type": "slot"})", "/manufacturing/0/type"},
      {R"({"type": "simpleHole", "linked": ["nowhere"]})", "/manufacturing/0/linked/0"},
      {R"({"type": "circularPattern"})", "feature"},
      {R"({"type": "circularPattern", "feature": {"type": "simpleHole"}, "original": [0, 1]})",
       "/manufacturing/0/original"},
      {R"({"type": "rectangularPattern", "feature": {"type": "simpleHole"},
           "first": {"count": 2000000000}, "second": {"count": 2000000000}})",
       "more than 1000000 instances"},
  };
  for (const auto& [feature, place] : cases) {
    EXPECT_FALSE(ImportLonePart(PartWith(feature))) << feature;
    const std::vector<VORNResult> reports = TakeReports();
    // One report per case: a fault must not set off further reports, and none may be left over
    // from the case before. The check also guards the access to `reports[0]`.
    ASSERT_EQ(reports.size(), 1U) << feature;
    EXPECT_THAT(reports[0].GetMessage().str(), HasSubstr(place));
  }
}

}  // namespace
}  // namespace vornkel::test
