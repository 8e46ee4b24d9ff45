// The records here are spelled out by hand. Reading one pins which field feeds which getter, and
// writing the store again must give the same bytes.

#include <VORNBase/Exception.h>
#include <VORNKel/MfgDataImpl.h>

#include <gmock/gmock.h>

#include "tests/support/Manufacturing.h"
#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

using testing::ElementsAre;

// Takes `head` by value, so the appended bytes go into a copy and the shared constants below stay
// as they are. Records can then be written as sums of their parts.
Bytes operator+(Bytes head, const Bytes& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

/// Optional values, each present.
template <class... T>
Bytes Has(const T&... values) {
  // Puts a true flag before each value and joins the pieces in order: Has(7.) gives true and then
  // 7.0. The fold has no start value, so a call without arguments does not compile.
  return (BytesOf(true, values) + ...);
}

// Each absent value is a lone false flag. A count of zero ends the recursion with no bytes, which
// the results rely on when nothing follows the last field: Absent(6 - 6).
Bytes Absent(int count) { return count > 0 ? BytesOf(false) + Absent(count - 1) : Bytes(); }

// A list of links is its length as an int and then the IDs. IDs(2, 2) gives 2, #2, #2, and IDs()
// is just a zero length.
template <class... T>
Bytes IDs(T... numbers) {
  return BytesOf(static_cast<int>(sizeof...(numbers)), TargetID(numbers)...);
}

// The enumerators follow the order in which the blocks travel, because StoreOf compares them with
// its loop index. kBlocks is their number and has to stay last.
enum Block {
  kSimple,
  kTaper,
  kBore,
  kDrill,
  kSink,
  kInternal,
  kExternal,
  kOther,
  kResult,
  kBlocks
};

/// A store with one item.
Bytes StoreOf(Block block, const Bytes& item) {
  // Each block is a count followed by that many items, and empty blocks still send their zero. For
  // kTaper this gives 0, then 1 and the item, then seven more zeros.
  Bytes bytes;
  for (int i = 0; i < kBlocks; ++i) bytes = bytes + (i == block ? BytesOf(1) + item : BytesOf(0));
  return bytes;
}

// Checks nothing about writing, so it suits records that are only meant to be read. The call to
// at(0) throws if the store describes no item, instead of comparing against nothing.
std::string Read(Block block, const Bytes& item) {
  VORNKelMfgDataImpl store;
  ReadInto(StoreOf(block, item), store);
  return Describe(store).at(0);
}

// Goes both ways: the bytes must give exactly one item with this text, and the store that was
// filled from them must write the same bytes again. The second check catches a field that is read
// but not written, even where the description leaves it out.
void ExpectRecord(Block block, const Bytes& item, const std::string& description) {
  VORNKelMfgDataImpl store;
  ReadInto(StoreOf(block, item), store);
  EXPECT_THAT(Describe(store), ElementsAre(description));
  EXPECT_EQ(BytesOf(store), StoreOf(block, item)) << description;
}

using P = VORNPoint3D;

// The two parts that records share at their start: no ID and no links.
const Bytes kBareObject = Absent(1) + IDs();
// The pattern type is present and is 1, and the last flag says that no pattern details follow. The
// descriptions show nothing for this type.
const Bytes kNoPattern = BytesOf(true, 1, false);
// After the two empty lists of faces come eight flags, although a full hole has nine values and
// the thread flag. The two tolerances travel only behind a diameter, so without one their flags
// are missing as well: 9 + 1 - 2 = 8.
const Bytes kBareHole = kBareObject + Absent(1) + kNoPattern + IDs() + IDs() + Absent(8);
// Travels as standard, diameter, maximum, minimum, depth, pitch, hand, size and system, while the
// text below has another order. The numbers differ wherever two neighbours share a type, so that
// swapped fields show.
const Bytes kHoleThread = Has("DIN", 8., .2, .1, 12., 1.25, 2, "M8", 1);
const std::string kHoleThreadText =
    "threaded thread{d=8 depth=12 pitch=1.25 hand=2 size='M8' system=1 standard='DIN' max=0.2 "
    "min=0.1}";

// The first record fills every field of a hole, and the others add only what their kind has of its
// own. The axis is sent before the position here, and the doubled top link #2 has to come back
// twice.
TEST(MfgRecord, HoleFeatures) {
  ExpectRecord(kSimple,
               Has("ID") + IDs(1) + Has("Name") + kNoPattern + IDs(2, 2) + IDs(3) +
                   Has("Hole", 6., .4, .3, 20., P{0, 0, 1}, P{1, 2, 3}, 118., 2) + BytesOf(true) +
                   kHoleThread,
               "simple id='ID' links=[1] name='Name' top=[2 2] defining=[3] hole='Hole' d=6 "
               "max=0.4 min=0.3 depth=20 tip=118 bottom=2 at=(1,2,3) along=(0,0,1) " +
                   kHoleThreadText);
  // A further flag travels behind the angle. The text does not show it, so only the comparison of
  // the bytes covers it.
  ExpectRecord(kTaper, kBareHole + Has(7.) + BytesOf(true), "taper own{angle=7}");
  ExpectRecord(kBore, kBareHole + Has(1., 2., 3., 4.), "bore own{d=1 max=2 min=3 depth=4}");
  ExpectRecord(kDrill, kBareHole + Has(1., 2., 3., 4., 5., 6.),
               "drill own{d=1 max=2 min=3 depth=4 sink=5 angle=6}");
  ExpectRecord(kSink, kBareHole + Has(1., 2., 3., 4.), "sink own{d=1 max=2 min=3 angle=4}");
}

// Internal and external threads have one layout, so the same bytes are tried in both blocks. The
// support depth (25) is sent before the support diameter (12), and the system is 0 to show that a
// present zero is not taken for an absent value.
TEST(MfgRecord, ThreadFeatures) {
  const Bytes thread = BytesOf(true) + Has("ID") + IDs(1) + Has("Name") + kNoPattern +
                       Has(10., 20., 1.5, 1, 3, 25., 12., "M10", 0) + IDs(2) + IDs(3) + IDs(4);
  const std::string text =
      " id='ID' links=[1] name='Name' lateral=[2] top=[3] end=[4] d=10 depth=20 pitch=1.5 hand=1 "
      "size='M10' system=0 support.d=12 support.depth=25 bottom=3";
  ExpectRecord(kInternal, thread, "internal" + text);
  ExpectRecord(kExternal, thread, "external" + text);
}

// Results hold the same kinds of data as the features, but in other orders, so the expected texts
// here cannot be derived from the feature tests.
TEST(MfgRecord, TechnologicalResults) {
  // `field` counts the seven values in the order in which they travel.
  const auto result = [](int type, int field, const Bytes& values) {
    // Exactly one of the seven values is present. For field 1 that is one false flag, then true
    // and the values, then 6 - 1 = 5 more false flags.
    return kBareObject + Absent(2) + Has(type) + Absent(field) + BytesOf(true) + values +
           Absent(6 - field);
  };
  // Ten flags here against eight in kBareHole: the thread flag and all nine values, since a result
  // sends its tolerances even without a diameter.
  const auto bare_hole = [](int type) { return BytesOf(type) + Absent(10); };
  // A result sends the depth before the diameter, and the hand only after size and system. Hence
  // 20 comes first and is read as the depth.
  const Bytes thread = Has(20., 10., 1.5, "M10", 1, 2, 25., 12., 3);
  const std::string thread_text =
      "{d=10 depth=20 pitch=1.5 hand=2 size='M10' system=1 support.d=12 support.depth=25 bottom=3}";

  ExpectRecord(kResult, Has("ID") + IDs(1) + Has("From", "Name", 9) + Absent(7),
               "result type=9 id='ID' links=[1] from='From' name='Name'");
  // The thread comes before the hole's own values here, and the position before the axis, which is
  // the reverse of a feature's order.
  ExpectRecord(kResult,
               result(2, 0,
                      BytesOf(2, true) + kHoleThread +
                          Has("Hole", 6., .4, .3, 20., 118., 2, P{1, 2, 3}, P{0, 0, 1})),
               "result type=2 simple{hole='Hole' d=6 max=0.4 min=0.3 depth=20 tip=118 bottom=2 "
               "at=(1,2,3) along=(0,0,1) " +
                   kHoleThreadText + "}");
  ExpectRecord(kResult, result(3, 1, bare_hole(3) + Has(7.)), "result type=3 taper{own{angle=7}}");
  // Own values travel as depth, diameter, sink, angle, maximum and minimum, so the number 1 ends
  // up as the depth. Field and type do not run in parallel either: the drill is field 2 but type
  // 5, the bore field 3 but type 4.
  ExpectRecord(kResult, result(5, 2, bare_hole(5) + Has(1., 2., 3., 4., 5., 6.)),
               "result type=5 drill{own{d=2 max=5 min=6 depth=1 sink=3 angle=4}}");
  ExpectRecord(kResult, result(4, 3, bare_hole(4) + Has(1., 2., 3., 4.)),
               "result type=4 bore{own{d=2 max=3 min=4 depth=1}}");
  ExpectRecord(kResult, result(6, 4, bare_hole(6) + Has(1., 2., 3., 4.)),
               "result type=6 sink{own{d=1 max=3 min=4 angle=2}}");
  ExpectRecord(kResult, result(8, 5, thread), "result type=8 internal" + thread_text);
  ExpectRecord(kResult, result(7, 6, thread), "result type=7 external" + thread_text);
}

/// A feature up to its pattern's anchor.
Bytes Patterned(int type) {
  // The type is sent twice, once for the feature and once inside the pattern between its name and
  // its anchor. Both have to agree for the bytes to match after writing.
  return kBareObject + Absent(1) + BytesOf(true, type, true) + Has("P") + BytesOf(type) +
         Has(P{1, 2, 3});
}

// Grid and circle must end in the same text from different bytes. The circle sends its directions,
// counts, spacings and original the other way round, for example 2, 4 for count=(4,2), and has a
// flag of its own for `fixed`.
TEST(MfgRecord, CircularPatternsSendTheirPairsReversed) {
  // Three sets in the order all, visible and off. Each is a count, its index pairs, the top links
  // and the defining links. The pairs in these sets are not reversed, so both patterns share the
  // same bytes.
  const Bytes sets = BytesOf(1, 1, 0) + IDs(1) + IDs(2) + BytesOf(1, 2, 0) + IDs(3) + IDs(4) +
                     BytesOf(1, 3, 1) + IDs(5) + IDs(6);
  const std::string text =
      "name='P' anchor=(1,2,3) alignment=(1,0,0)(0,1,0) count=(4,2) spacing=(5,7) original=(1,0) "
      "simplified all=[(1,0)*{top=[1] defining=[2]}] visible=[(2,0){top=[3] defining=[4]}] "
      "off=[(3,1){top=[5] defining=[6]}]}";
  ExpectRecord(kOther,
               Patterned(2) + Has(P{1, 0, 0}, P{0, 1, 0}, 4, 2, 5., 7.) + BytesOf(true, true) +
                   Has(1, 0) + IDs(1) + IDs(2) + BytesOf(true) + sets,
               "unclassified pattern=2 grid{" + text);
  ExpectRecord(kOther,
               Patterned(3) + Has(P{0, 1, 0}, P{1, 0, 0}) + BytesOf(true) + Has(2, 4, 7., 5.) +
                   BytesOf(true, true) + Has(0, 1) + IDs(1) + IDs(2) + BytesOf(true) + sets,
               "unclassified pattern=3 circle{fixed " + text);
}

// Instances are given by points instead of index pairs, and there are only two sets, all and off.
// The asterisk in the text marks the instance that is the original.
TEST(MfgRecord, UserDefinedPattern) {
  ExpectRecord(kOther,
               Patterned(4) + BytesOf(true, true) + Has(P{4, 5, 6}) + IDs(1) + IDs(2) +
                   BytesOf(1, P{4, 5, 6}) + IDs(1) + IDs(2) + BytesOf(1, P{7, 8, 9}) + IDs(3) +
                   IDs(4),
               "unclassified pattern=4 free{name='P' anchor=(1,2,3) original=(4,5,6) "
               "all=[(4,5,6)*{top=[1] defining=[2]}] off=[(7,8,9){top=[3] defining=[4]}]}");
}

// The bytes hold one list of links for a whole set, so which instance owns which link is not
// known: (1,0) and (2,0) both get [1 2 3]. Only the original has a list of its own, here [1].
TEST(MfgRecord, InstancesGetTheLinksOfTheirWholeSetButTheOriginalItsOwn) {
  const Bytes no_set = BytesOf(0) + IDs() + IDs();
  const auto grid = [&](int original_i) {
    return Patterned(2) + Absent(6) + BytesOf(true, true) + Has(original_i, 0) + IDs(1) + IDs() +
           BytesOf(false) + BytesOf(3, 0, 0, 1, 0, 2, 0) + IDs(1, 2, 3) + IDs() + no_set + no_set;
  };
  EXPECT_THAT(Read(kOther, grid(0)),
              testing::EndsWith("all=[(0,0)*{top=[1]} (1,0){top=[1 2 3]} (2,0){top=[1 2 3]}]}"));
  // The original (5,0) is not among the three listed instances, so it must not be reported at all.
  EXPECT_THAT(Read(kOther, grid(5)), testing::Not(testing::HasSubstr("original")));
}

// The original (2,0,0) stands second in the list. It must get its own links in its place without
// displacing (1,0,0), which a reader that puts the original into the first slot would lose.
TEST(MfgRecord, NoPositionIsLostWhenTheOriginalIsNotListedFirst) {
  EXPECT_THAT(Read(kOther, Patterned(4) + BytesOf(true, true) + Has(P{2, 0, 0}) + IDs(2) + IDs() +
                               BytesOf(3, P{1, 0, 0}, P{2, 0, 0}, P{3, 0, 0}) + IDs(1, 2) + IDs() +
                               BytesOf(0) + IDs() + IDs()),
              testing::EndsWith("all=[(1,0,0){top=[1 2]} (2,0,0)*{top=[2]} (3,0,0){top=[1 2]}]}"));
}

TEST(MfgRecord, ToleratesPartsThatNoWriterLeavesOut) {
  EXPECT_EQ(Read(kInternal, Absent(1)), "internal");
  EXPECT_EQ(Read(kOther, kBareObject + Absent(2)), "unclassified");
  EXPECT_EQ(Read(kOther, kBareObject + Absent(1) + BytesOf(true, 3, false)),
            "unclassified pattern=3");
  // The last flag announces details, but none follow. For a type it does not know the reader must
  // take no further bytes, or it would use up the count of the results block.
  EXPECT_EQ(Read(kOther, kBareObject + Absent(1) + BytesOf(true, 77, true)),
            "unclassified pattern=77");
}

// Neither hole has a diameter. The feature therefore loses its tolerance on the way, while the
// result brings max=0.5 back. `feature` is a handle on data in `sent`, so what is set through it
// is sent.
TEST(MfgRecord, OnlyAResultKeepsAToleranceWithoutItsDiameter) {
  VORNKelMfgDataImpl sent, received;
  int index = 0;
  VORNKelMfgHole feature(sent.CreateMfgFeatureSimpleHole(index).GetSimpleHoleData());
  feature.SetHolePrimaryDiameterMaxTolerance(.5);
  feature.SetIsThreaded(true);
  auto& result = sent.CreateMfgTechnologicalResult(index);
  VORNKelMfgTechnologicalResult(result).SetHasTechnologicalResult(
      VORNKelMfgTechnologicalResultType::SimpleHole);
  VORNKelMfgHole(result.GetSimpleHoleData()).SetHolePrimaryDiameterMaxTolerance(.5);

  RoundTrip(sent, received);
  EXPECT_THAT(Describe(received), ElementsAre("simple threaded", "result type=2 simple{max=0.5}"));
}

// The missing byte belongs to the count of the last block, so the hole itself is complete when the
// read fails. It must still not be added. Reading the whole record afterwards leaves two features,
// with the earlier one first.
TEST(MfgRecord, AppendsToTheStoreAndOnlyWhenWhole) {
  VORNKelMfgDataImpl store;
  int index = 0;
  VORNKelMfgObject(store.CreateMfgFeatureSimpleHole(index)).SetID("first");
  const Bytes whole = StoreOf(kSimple, kBareHole);

  VORNIPCInStream cut({whole.data(), whole.size() - 1});
  EXPECT_THROW(cut >> store, VORNException);
  ReadInto(whole, store);
  EXPECT_THAT(Describe(store), ElementsAre("simple id='first'", "simple"));
}

}  // namespace
}  // namespace vornkel::test
