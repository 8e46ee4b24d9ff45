/*
 * Checks the store of miscellaneous data and its items directly, without an importer or a byte
 * record. The store has a number of slots for each kind and makes an item when a slot is first
 * asked for, and most tests turn on what happens at the edges of that scheme. They cover slots
 * that are empty, taken or out of range, layers found by ID, and values that count as unset. The
 * rest deals with lifetimes: which pointers, copies and iterators stay usable once the store or
 * its tables change.
 */
#include <limits>
#include <memory>

#include <VORNKel/MiscData.h>
#include <VORNKel/MiscDataImpl.h>

#include <gtest/gtest.h>

#include "tests/support/MiscData.h"
#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

using Store = VORNKelMiscDataImpl;

// Leaves the type unset, which the descriptions show as Unknown.
VORNKelMiscProperty Property(const VORNString& name, const VORNString& value) {
  VORNKelMiscProperty property;
  property.SetName(name);
  property.SetValue(value);
  return property;
}

TEST(MiscTypes, TextsAreExactAndUnlistedValuesFallBack) {
  using Util = VORNKelMiscTypesUtil;
  // The position in the list is the number of the type. The last entry stands for 6, which is no
  // listed type and must fall back to Unknown, hence the `number % 6` below.
  const char* const names[] = {"Unknown", "String",   "Integer", "Double",
                               "Boolean", "DateTime", "Unknown"};
  for (int number = 0; number < std::ssize(names); ++number) {
    EXPECT_STREQ(Util::AsString(VORNKelMiscPropertyType{number}), names[number]);
    // Both start at 9, which no case expects, so a conversion that leaves its output alone is
    // noticed.
    VORNKelMiscPropertyType from_text{9}, from_number{9};
    Util::FromString(names[number], from_text);
    Util::FromInteger(number, from_number);
    EXPECT_EQ(static_cast<int>(from_text), number % 6);
    EXPECT_EQ(from_number, from_text);
  }

  // The comparison is case-sensitive: "all" is not "All" and falls back to 2, as the empty text
  // does.
  const std::pair<const char*, int> filters[] = {{"All", 0}, {"Current", 1}, {"all", 2}, {"", 2}};
  for (const auto& [text, number] : filters) {
    VORKelMiscLayerFilterType type{9};
    Util::FromString(text, type);
    EXPECT_EQ(static_cast<int>(type), number) << text;
  }
  EXPECT_STREQ(Util::AsString(VORKelMiscLayerFilterType{7}), "Other");

  // This overload returns an array that the caller has to free, unlike the two used above, so it
  // goes straight into an owner.
  const std::unique_ptr<char[]> mode(Util::AsString(VORNKelMiscSymmetryTransformMode::Opposite));
  EXPECT_STREQ(mode.get(), "Transform_Opposite");
}

TEST(MiscStore, ItemsAreMadeOnRequestAndEmptySlotsArePassedOver) {
  Store store;
  EXPECT_FALSE(store.HasData());
  store.SetGroupCount(3);
  // Slots alone count as data, even before an item has been made.
  EXPECT_TRUE(store.HasData());
  EXPECT_EQ(store.GetOrCreateGroup(-1), nullptr);
  EXPECT_EQ(store.GetOrCreateGroup(3), nullptr);

  store.GetOrCreateGroup(1)->AddEntityTag(TargetID(1));
  // The second request for slot 1 returns the same group, so all three tags end up in one item.
  store.GetOrCreateGroup(1)->AddEntityTags({TargetID(2), TargetID(3)});
  EXPECT_EQ(store.GetOrCreateGroup(1)->GetOwningMiscData(), &store);
  EXPECT_EQ(Describe(store), Lines{"group [#1 #2 #3]"});
  EXPECT_EQ(store.GetGroupCount(), 3);

  // With three group slots a plain sum of the counts would be 3 - 3 = 0 and the store would seem
  // empty.
  store.SetWCSCount(-3);
  EXPECT_TRUE(store.HasData()) << "a negative count must not cancel out the groups";
}

TEST(MiscStore, FindsLayersBySlotOrByID) {
  Store store;
  EXPECT_EQ(store.GetOrCreateLayer(0, 7, true), nullptr);
  store.SetLayerCount(2);
  // The number of layer slots can be set only once, so the 5 has no effect.
  store.SetLayerCount(5);
  EXPECT_EQ(store.GetLayerCount(), 2);

  VORNKelMiscLayerData* seven = store.GetOrCreateLayer(1, 7, true);
  // With true the ID comes first: layer 7 is found in slot 1 although the empty slot 0 or the
  // impossible slot 99 was asked for. If no layer has the ID, a slot that is taken by another
  // layer gives null.
  EXPECT_EQ(store.GetOrCreateLayer(0, 7, true), seven);
  EXPECT_EQ(store.GetOrCreateLayer(99, 7, true), seven);
  EXPECT_EQ(store.GetOrCreateLayer(1, 9, true), nullptr);
  // With false only the slot counts, and whatever it holds is returned, here layer 7 for a request
  // for 9.
  EXPECT_EQ(store.GetOrCreateLayer(1, 9, false), seven);
  EXPECT_EQ(Describe(store), Lines{"layer 7 []"});

  // Of two layers with one id, the slot that is asked for wins, and else the lower one.
  VORNKelMiscLayerData* twin = store.GetOrCreateLayer(0, 7, false);
  EXPECT_NE(twin, seven);
  EXPECT_EQ(store.GetOrCreateLayer(1, 7, true), seven);
  EXPECT_EQ(store.GetOrCreateLayer(99, 7, true), twin);
}

TEST(MiscStore, ALayerTableThatIsHandedOverLeavesEarlierLayersAlive) {
  Store store;
  store.SetLayerCount(1);
  const VORNKelMiscLayerData* earlier = store.GetOrCreateLayer(0, 1, true);

  Store::LayerArray layers = Store::GetEmptyLayerArray(2);
  // Slot 0 is left empty on purpose. The layer is found by its ID in slot 1, and slot 0 can still
  // take a new layer below.
  layers[1] = std::make_unique<VORNKelMiscLayerData>(&store, 8);
  store.SetLayerArray(std::move(layers), 2);
  EXPECT_EQ(store.GetOrCreateLayer(0, 8, true)->GetID(), 8);
  EXPECT_EQ(Describe(store), Lines{"layer 8 []"});
  // The pointer from the old table can still be read after the table was replaced, but its layer
  // is no longer part of the store. Asking for ID 1 again therefore makes another layer.
  EXPECT_EQ(earlier->GetID(), 1);
  EXPECT_NE(store.GetOrCreateLayer(0, 1, true), earlier);
}

TEST(MiscLayerFilter, GivesTheStoresLayersAndMakesUpThoseThatItLacks) {
  Store store;
  store.SetLayerCount(2);
  const VORNKelMiscLayerData* one = store.GetOrCreateLayer(0, 1, true);
  const VORNKelMiscLayerData* two = store.GetOrCreateLayer(1, 2, true);
  VORNKelMiscLayerFilter filter(&store), ownerless(nullptr);
  // Layer 40 does not exist in the store, and the order differs from the slots, since the iterator
  // has to follow the order in which the layers were added.
  for (const int id : {2, 40, 1}) filter.AddLayer(id);
  ownerless.AddLayer(1);

  VORNKelMiscLayerDataIter layers;
  EXPECT_FALSE(layers.Next());
  layers = filter.GetLayerIterator();
  std::vector<const VORNKelMiscLayerData*> seen;
  // The addresses are used after the loop. That holds for layer 40 too, which exists only for the
  // iterator, so `layers` must stay alive until the checks are done.
  for (const auto& layer : layers) seen.push_back(&layer);
  ASSERT_EQ(seen.size(), 3U);
  EXPECT_EQ(seen[0], two);
  EXPECT_EQ(seen[1]->GetID(), 40);
  EXPECT_EQ(seen[1]->GetOwningMiscData(), nullptr);
  EXPECT_EQ(seen[2], one);

  // A copy starts again at the first layer, although the loop has already run through the
  // original.
  VORNKelMiscLayerDataIter copy = layers;
  ASSERT_TRUE(copy.Next());
  EXPECT_EQ(&copy.Current(), two);

  int id = 0;
  // An index past the end overwrites the output with -1 instead of leaving the 0.
  filter.GetLayerIndex(3, id);
  EXPECT_EQ(id, -1);
  EXPECT_FALSE(ownerless.GetLayerIterator().Next());
  // Once the type is All the iterator gives nothing, although three layers were added before.
  filter.SetAttributes("", VORKelMiscLayerFilterType::All, false);
  EXPECT_FALSE(filter.GetLayerIterator().Next());
}

// Each kind has its own rule for odd values. Axes with a zero vector or a NaN are dropped and only
// the origin stays, while axes that are parallel or not of unit length are kept as given.
TEST(MiscItems, UnsetAndOversizedValues) {
  Store store;
  store.SetWCSCount(3);
  const double origin[] = {1, 2, 3}, x[] = {2, 0, 0}, none[] = {0, 0, 0};
  // Comparisons with NaN are false, so a check for zero length alone would let this vector
  // through.
  const double not_a_number[] = {std::numeric_limits<double>::quiet_NaN(), 1, 1};
  store.GetOrCreateWCS(0)->SetAxis(origin, x, x, none);
  store.GetOrCreateWCS(1)->SetAxis(origin, x, not_a_number, x);
  store.GetOrCreateWCS(2)->SetAxis(origin, x, x, x);
  // Too large parts of a coordinate system's colour are cut to 255: 300 and 256 both become 255. A
  // layer is stricter, and a single 256 leaves its whole colour unset.
  store.GetOrCreateWCS(2)->SetColor(300, 10, 256, 255);
  store.SetLayerCount(2);
  store.GetOrCreateLayer(0, 1, true)->SetRGBColor(10, 20, 256);
  store.GetOrCreateLayer(1, 2, true)->SetRGBColor(10, 20, 255);
  store.SetSymmetryCount(2);
  // A transform of nothing but zeros counts as unset, and the -0.0 must not change that, although
  // its bits differ from those of 0. A single 1 in the last place is enough for a transform to
  // count.
  const double minus_zero[12] = {-0.0}, lifted[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  *store.GetOrCreateSymmetryData(0) = {&store, VORNIdentifier(), {}, minus_zero};
  *store.GetOrCreateSymmetryData(1) = {&store, VORNIdentifier(), {}, lifted};
  store.SetDisplaySetsCount(1);
  store.GetOrCreateDisplaySet(0)->AddEntity(VORNIdentifier(&store, "an entity without an ID"));

  EXPECT_EQ(Describe(store), (Lines{
                                 "wcs (1 2 3) layer -1",
                                 "wcs (1 2 3) layer -1",
                                 "wcs (1 2 3) (2 0 0)(2 0 0)(2 0 0) rgba 255 10 255 255 layer -1",
                                 "layer 1 []",
                                 "layer 2 rgb 10 20 255 []",
                                 "symmetry mode 0",
                                 "symmetry mode 0 (0 0 0)(0 0 0)(0 0 0) (0 0 1)",
                                 "display []",
                             }));
  EXPECT_EQ(store.GetOrCreateDisplaySet(0)->GetEntitiesCount(), 0);
}

TEST(MiscPropertyList, ASlotIsFilledOnceAndACopyHasItsOwnProperties) {
  VORNKelMiscUserProperties list;
  list.SetPropertyCount(2);
  // Slots -1 and 2 are out of range and are ignored. Slot 1 is filled by the first call, so the
  // second one, which brings "later", must not replace it.
  for (const int slot : {-1, 1, 1, 2}) {
    list.SetProperty(slot, Property("n", list.GetProperty(1) ? "later" : "first"));
  }
  VORNKelMiscUserProperties copy = list;
  // Slot 0 is still empty and can be filled in the copy. The original must go on showing one
  // property, and the two lists must not share the object in slot 1.
  copy.SetProperty(0, Property("only in", "the copy"));

  EXPECT_EQ(Describe(list.GetPropertyIterator()), Lines{"n=first:Unknown"});
  for (const int slot : {-1, 0, 2}) EXPECT_EQ(list.GetProperty(slot), nullptr);
  EXPECT_NE(copy.GetProperty(1), list.GetProperty(1));
  EXPECT_EQ(Describe(copy.GetPropertyIterator()).size(), 2U);
}

TEST(MiscData, TheHandleKeepsTheStoreAndItsBodiesAlive) {
  EXPECT_FALSE(VORNKelMiscData().HasData());
  EXPECT_FALSE(VORNKelMiscData().GetGroupIterator().Next());

  int deletions = 0;
  // The handle takes over the store further down, so it is not deleted here.
  auto* store = new Store;
  // The container calls back when it is destroyed, which makes the end of the store visible as a
  // number.
  store->SetImportedBrepContainer(
      new VORNKelBRepContainer(1, &deletions, [](void* count) { ++*static_cast<int*>(count); }));
  store->SetLayerCount(1);
  const VORNKelMiscLayerData* layer = store->GetOrCreateLayer(0, 1, true);

  VORNKelMiscData data;
  // Assigned from a temporary handle, whose end must not take the store with it. The count is
  // still 0 afterwards.
  data = VORNKelMiscData(store);
  EXPECT_TRUE(data.HasData());
  EXPECT_EQ(layer->GetEntityIter().GetImportedBrepContainer(), store->GetImportedBrepContainer());
  EXPECT_EQ(deletions, 0);
  // Dropping the last handle frees the store and with it the container, exactly once. `layer` must
  // not be used after this.
  data = {};
  EXPECT_EQ(deletions, 1);
}

}  // namespace
}  // namespace vornkel::test
