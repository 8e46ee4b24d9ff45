/*
 * Pins down the hash containers' slot layout, growth and walk order as well as their map and list
 * behaviour. A key starts at its hash modulo the slot count and moves on to the next free slot,
 * wrapping at the end; a walk goes by slot. Several tests replace the hash function to force
 * collisions, so their expected orders can be worked out by hand. The last one compares random
 * changes with std::map.
 */
#include <map>
#include <random>
#include <vector>

#include <VORNKel/HashList.h>
#include <VORNKel/HashMap.h>
#include <VORNVeltrax/Identifier.h>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using IntPair = VORNPair<int, int>;

template <class Key>
std::vector<Key> Keys(const VORNHashList<Key>& list) {
  std::vector<Key> keys;
  for (auto iterator = list.GetIterator(); iterator.HasNext();) keys.push_back(iterator.Next());
  return keys;
}

// Walk order depends on these exact values, so a different hash would reorder every container that
// uses the default. With 17 slots, 0x23744B91 gives slot 14 and 0x46E9572B slot 8.
TEST(HashTable, KeepsItsDefaultHashes) {
  EXPECT_EQ(VORNHashList<int>::GetHashValue(0), 0U);
  EXPECT_EQ(VORNHashList<int>::GetHashValue(1), 0x23744B91U);
  EXPECT_EQ(VORNHashList<unsigned>::GetHashValue(2), 0x46E9572BU);
  EXPECT_EQ(VORNHashList<IntPair>::GetHashValue({1, 2}), 6U);
  EXPECT_EQ(VORNHashList<IntPair>::GetHashValue({2, 1}), 5U);
  EXPECT_EQ(VORNHashList<IntPair>::GetHashValue({-3, 0}), 2U);
}

TEST(HashTable, KnowsAnIdentifierByItsEntityAlone) {
  const int entities[2] = {};
  VORNHashList<VORNIdentifier> list;
  list.Add(VORNIdentifier(&entities[0], "Face"));
  EXPECT_TRUE(list.Contains(VORNIdentifier(&entities[0], "Edge")));
  EXPECT_FALSE(list.Contains(VORNIdentifier(&entities[1], "Face")));
}

TEST(HashTable, WalksInSlotOrder) {
  VORNHashList<int> list;
  for (int key : {1, 2, 0}) list.Add(key);  // Slots 14, 8 and 0.
  EXPECT_THAT(Keys(list), ElementsAre(0, 2, 1));
}

TEST(HashTable, DoublesBeforeTheThirteenthAddEvenOfAPresentKey) {
  VORNHashMap<int, int> map;
  for (int key = 0; key < 12; ++key) map.Add(key, key);
  // Replacing the value of a present key does not grow the table.
  EXPECT_TRUE(map.Put(0, 7));
  EXPECT_EQ(map.GetSlotCount(), 17);

  // The growth comes before the search for the key, so this Add fails and still takes the table
  // from 17 slots to 34.
  EXPECT_FALSE(map.Add(0, 8));
  EXPECT_EQ(map.GetSlotCount(), 34);
  EXPECT_EQ(map.Size(), 12);
  EXPECT_EQ(*map.FindValue(0), 7);

  map.Purge();
  EXPECT_EQ(map.GetSlotCount(), 17);
  EXPECT_EQ(map.Size(), 0);
  map.Reserve(1);
  EXPECT_EQ(map.GetSlotCount(), 2);
}

TEST(HashTable, ClosesTheGapInAClusterThatWraps) {
  VORNHashList<int> list;
  // Each key starts at 16, the last of 17 slots: key 1 stays there, and 2, 3 and 4 wrap to slots
  // 0, 1 and 2.
  list.SetFunctions([](const int&) { return 16U; }, nullptr);
  for (int key : {1, 2, 3, 4}) list.Add(key);
  EXPECT_THAT(Keys(list), ElementsAre(2, 3, 4, 1));

  EXPECT_TRUE(list.Remove(1));
  EXPECT_FALSE(list.Remove(1));
  // With slot 16 free again, 2 moves back into it, and 3 and 4 move down to slots 0 and 1. Without
  // that, the empty slot would end each search before it reached them.
  EXPECT_THAT(Keys(list), ElementsAre(3, 4, 2));
}

TEST(HashTable, PlacesTheWholeClusterAgainOnRemoval) {
  // Under the first hash the keys share a start and fill slots 5, 6 and 7. The second hash, which
  // places nothing again, starts 1 after its slot, so that only a removal can make it reachable.
  VORNHashList<int> list;
  list.SetFunctions([](const int&) { return 5U; }, nullptr);
  for (int key : {1, 2, 3}) list.Add(key);
  list.SetFunctions([](const int& key) { return key == 1 ? 6U : 5U; }, nullptr);

  EXPECT_TRUE(list.Remove(3));
  EXPECT_TRUE(list.Contains(1));
  EXPECT_TRUE(list.Contains(2));
  EXPECT_FALSE(list.Add(1));
  EXPECT_EQ(list.Size(), 2);
  // Key 2 now sits at its start, slot 5, and key 1 follows it, so the walk meets them in the
  // opposite order to their addition.
  EXPECT_THAT(Keys(list), ElementsAre(2, 1));
}

// The hashes of the keys 0, 1, 2...
std::vector<unsigned> key_hashes;

TEST(HashTable, SlotOrderIsTheOrderOfAWalkAfterAdditions) {
  std::mt19937 random(2);
  std::vector<unsigned> crowded, scattered;
  for (unsigned i = 0; i < 300; ++i) {
    // Gives 0, 16, 0, 17, 1, 17 and so on: two ranges 16 apart, with repeated values.
    crowded.push_back(i / 3 + (i % 2) * 16);  // Runs that meet, and wrap in the first tables.
    scattered.push_back(static_cast<unsigned>(random()));
  }
  for (const std::vector<unsigned>& hashes : {std::vector<unsigned>{}, crowded, scattered}) {
    key_hashes = hashes;
    VORNHashList<int> list;
    // The lambda captures nothing and reads the hashes from the variable outside the test, which
    // therefore has to be set before the first Add.
    list.SetFunctions([](const int& key) { return key_hashes[key]; }, nullptr);
    for (int key = 0; key < std::ssize(hashes); ++key) list.Add(key);
    EXPECT_EQ(Keys(list), vornkel::HashSlotOrder(hashes));
  }
}

TEST(HashTable, ListKeepsTheFirstOfEqualKeysUntilItIsSet) {
  VORNHashList<VORNString> list;
  // Hash and comparison must agree: keys that are equal without regard to case need the same hash,
  // hence the lower-casing.
  list.SetFunctions(
      [](const VORNString& key) { return key.toLowerCase().hashCode(); },
      [](const VORNString& a, const VORNString& b) { return a.compareToIgnoreCase(b) == 0; });
  EXPECT_TRUE(list.Add("Bolt"));
  EXPECT_FALSE(list.Add("BOLT"));
  VORNString stored;
  EXPECT_TRUE(list.Get("bolt", stored));
  EXPECT_EQ(stored, "Bolt");

  // Set replaces the stored key itself, so "BOLT" takes the place of "Bolt". For an absent key it
  // fails and adds nothing.
  EXPECT_TRUE(list.Set("bolt", "BOLT"));
  EXPECT_FALSE(list.Set("nut", "NUT"));
  EXPECT_THAT(Keys(list), ElementsAre("BOLT"));
}

TEST(HashTable, MapAgreesWithAStandardMapUnderRandomChanges) {
  std::mt19937 random(1);
  VORNHashMap<int, int> map(0);
  std::map<int, int> model;
  for (int value = 0; value < 5000; ++value) {
    // Only 60 keys, from -30 to 29, so that additions, replacements and removals often meet a
    // present key. The fixed seed repeats the same sequence on each run.
    const int key = static_cast<int>(random() % 60) - 30;
    switch (random() % 4) {
      case 0:
        ASSERT_EQ(map.Add(key, value), model.emplace(key, value).second);
        break;
      case 1:
        ASSERT_TRUE(map.Put(key, value));
        model[key] = value;
        break;
      case 2:
        ASSERT_EQ(map.Set(key, value), model.contains(key));
        if (model.contains(key)) model[key] = value;
        break;
      default:
        ASSERT_EQ(map.Remove(key), model.erase(key) == 1);
    }
    ASSERT_EQ(map.Size(), std::ssize(model));
  }

  std::map<int, int> walked;
  for (const auto& [key, value] : map.Copy()) {
    VORNHashMap<int, int>::HashPair_t pair;
    ASSERT_TRUE(map.GetPairReference(key, pair));
    EXPECT_EQ(*pair.value, value);
    walked.emplace(key, value);
  }
  EXPECT_EQ(walked, model);
}

}  // namespace
