/*
 * Checks the byte record of a store of miscellaneous data. A fixture fills one store with an item
 * of each kind, and the tests write it, read it into a second store and compare the two by their
 * descriptions. One test spells out the bytes, so that a change of layout is noticed even if
 * reader and writer change together. The others cover what the round trip drops, what it must keep
 * when values are unset, and what remains after a record that breaks off.
 */
#include <VORNBase/Exception.h>
#include <VORNKel/MiscDataImpl.h>

#include <gtest/gtest.h>

#include "tests/support/MiscData.h"
#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

/// One item of each kind, most of them behind an empty slot.
class MiscDataRecord : public testing::Test {
 protected:
  // Fills the items with values that differ within each group of like fields, so that a swap shows
  // in the bytes. Where two slots are made and only slot 1 is used, the empty slot 0 must not
  // appear in the record.
  MiscDataRecord() {
    const double origin[] = {1, 2, 3}, x[] = {4, 5, 6}, y[] = {7, 8, 9}, z[] = {10, 11, 12};
    store_.SetWCSCount(2);
    VORNKelMiscWCS& wcs = *store_.GetOrCreateWCS(1);
    wcs.SetAxis(origin, x, y, z);
    wcs.SetActiveState(true);
    wcs.SetAttributes("cs1", "Fixture", false, 7);
    wcs.SetColor(10, 20, 30, 40);

    store_.SetLayerCount(2);
    VORNKelMiscLayerData& layer = *store_.GetOrCreateLayer(1, 7, true);
    layer.SetName("Top");
    layer.SetIsCurrent(true);
    layer.SetRGBColor(1, 2, 3);
    layer.SetAlpha(4);
    layer.AddEntity(TargetID(1));

    store_.SetLayerFilterCount(2);
    store_.GetOrCreateLayerFilter(1)->SetAttributes("F", VORKelMiscLayerFilterType::Current, true);
    store_.GetOrCreateLayerFilter(1)->AddLayer(7);
    store_.SetSelectionSetCount(2);
    store_.GetOrCreateSelectionSet(1)->SetAttributes("Picked", true);
    store_.GetOrCreateSelectionSet(1)->AddEntityTag(TargetID(2));
    store_.SetGroupCount(2);
    store_.GetOrCreateGroup(1)->AddEntityTag(TargetID(3));

    VORNKelMiscProperty property;
    property.SetName("Price");
    // The value is kept as text whatever its type says, so the comma has to come through
    // unchanged.
    property.SetValue("1,5");
    property.SetType(VORNKelMiscPropertyType::Double);
    store_.SetUserPropertiesCount(1);
    store_.GetOrCreateUserProperties(0)->SetName("Buying");
    // A list of properties can have empty slots too. Only slot 1 is filled, and the record has a
    // count of 1.
    store_.GetOrCreateUserProperties(0)->SetPropertyCount(2);
    store_.GetOrCreateUserProperties(0)->SetProperty(1, property);
    store_.SetNoteParametersCount(1);
    store_.GetOrCreateNoteParameters(0)->SetName("Note");
    store_.GetOrCreateNoteParameters(0)->SetParameterCount(1);
    store_.GetOrCreateNoteParameters(0)->SetParameter(0, property);

    store_.SetMaterialsCount(1);
    VORNKelMiscMaterial& material = *store_.GetOrCreateMaterial(0);
    material.SetMaterialName("Steel");
    material.SetIsPartLevel(true);
    material.SetMaterialDensity(7850, "Kg_m3");
    material.SetMaterialShearModulus(80.0, "GPa");
    // Targets and sources are kept in separate calls and paired by position in the record: #4 goes
    // with "body", and #5 has no source.
    material.SetLinkedElementPID(TargetID(4));
    material.SetLinkedElementPID(TargetID(5));
    material.SetLinkedElementSourceID(SourceID("body"));

    // The same numbers 1 to 12 as in the axes of the coordinate system, so the layout test can use
    // one block of bytes for both.
    const double transform[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    store_.SetSymmetryCount(1);
    *store_.GetOrCreateSymmetryData(0) = {&store_, SourceID("plane"),
                                          VORNKelMiscSymmetryTransformMode::Both, transform};
    store_.SetDisplaySetsCount(1);
    store_.GetOrCreateDisplaySet(0)->SetName("Shown");
    store_.GetOrCreateDisplaySet(0)->SetIsActive(true);
    store_.GetOrCreateDisplaySet(0)->AddEntity(SourceID("face"));
  }

  VORNKelMiscDataImpl store_;
  VORNKelMiscDataImpl restored_;
};

// The kinds come in a fixed sequence, each with a count of its filled slots: 1, even where the
// store has two. An unset value is a lone false, and a set one is true followed by its content. So
// the seven false flags in the material are values that were never set, ahead of the shear
// modulus.
TEST_F(MiscDataRecord, HasItsFieldsInAFixedOrder) {
  const Bytes twelve = BytesOf(1., 2., 3., 4., 5., 6., 7., 8., 9., 10., 11., 12.);
  Bytes expected;
  for (const Bytes& piece : {
           BytesOf(1, true),
           twelve,
           BytesOf(true, "cs1", "Fixture", false, 7, true, 10U, 20U, 30U, 40U),
           BytesOf(1, 7, true, "Top", true, true, 1, 2, 3, true, 4, 1, TargetID(1)),
           BytesOf(1, "F", 1, true, 1, 7),
           BytesOf(1, "Picked", true, 1, TargetID(2)),
           BytesOf(1, 1, TargetID(3)),
           BytesOf(1, "Buying", 1, "Price", 3, "1,5"),
           BytesOf(1, "Note", 1, "Price", 3, "1,5"),
           BytesOf(1, true, "Steel", true, true, 7850., "Kg_m3"),
           BytesOf(false, false, false, false, false, false, false, true, 80., "GPa"),
           BytesOf(2, true, TargetID(4), true, SourceID("body"), true, TargetID(5), false),
           BytesOf(1, 2),
           twelve,
           BytesOf(SourceID("plane")),
           BytesOf(1, true, "Shown", true, 1, SourceID("face")),
       }) {
    expected.insert(expected.end(), piece.begin(), piece.end());
  }
  EXPECT_EQ(BytesOf(store_), expected);
}

TEST_F(MiscDataRecord, BringsEveryKindBackWithoutItsEmptySlots) {
  RoundTrip(store_, restored_);
  EXPECT_EQ(Describe(restored_), Describe(store_));
  // Ten kinds with one item each. Without this check two empty descriptions would also count as
  // equal.
  EXPECT_EQ(Describe(restored_).size(), 10U);
  // The store that was sent has two slots, but only the filled one arrives.
  EXPECT_EQ(restored_.GetWCSCount(), 1);
  EXPECT_EQ(restored_.GetLayerCurrent(), 7);
  // The owner is a pointer and cannot travel, so the reader has to set it to the store that it
  // fills.
  EXPECT_EQ(restored_.GetOrCreateSymmetryData(0)->GetOwningMiscData(), &restored_);
}

// Covers items that were made but hardly filled: they must arrive as unset, neither dropped nor
// given made-up values.
TEST_F(MiscDataRecord, KeepsUnsetValuesTwinLayersAndLinksThatLackATarget) {
  VORNKelMiscDataImpl sparse;
  sparse.SetWCSCount(1);
  sparse.GetOrCreateWCS(0);
  sparse.SetLayerCount(2);
  sparse.GetOrCreateLayer(0, 3, false);
  // Passing false makes the slot decide. With true the search by ID would return the first layer
  // 3, and there would be no twin.
  sparse.GetOrCreateLayer(1, 3, false)->SetName("Twin");
  sparse.SetMaterialsCount(1);
  // A source without a target is a valid entry and must keep its place in the list.
  sparse.GetOrCreateMaterial(0)->SetLinkedElementSourceID(SourceID("untranslated"));
  sparse.SetSymmetryCount(1);
  sparse.GetOrCreateSymmetryData(0);

  RoundTrip(sparse, restored_);
  EXPECT_EQ(Describe(restored_), (Lines{"wcs (0 0 0) layer -1", "layer 3 []", "layer 3 Twin []",
                                        "material [] [] from [untranslated]", "symmetry mode 0"}));
  // No layer was marked as current, which is reported as -1.
  EXPECT_EQ(restored_.GetLayerCurrent(), -1);
}

TEST_F(MiscDataRecord, ATruncatedRecordThrowsAndLeavesTheStoreEmpty) {
  const Bytes bytes = BytesOf(store_);
  // Tries each length from zero up to one byte short of the whole. All reads go into the same
  // store, so anything that a single failed read left behind would still be there at the end.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    VORNIPCInStream in({bytes.data(), size});
    EXPECT_THROW(in >> restored_, VORNException) << size;
  }
  EXPECT_FALSE(restored_.HasData());
}

}  // namespace
}  // namespace vornkel::test
