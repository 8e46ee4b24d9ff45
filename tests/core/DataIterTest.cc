/*
 * Checks the slot tables that hold records and the iterators that walk them. A table has a set
 * number of slots, each filled at most once, and its copies share counted items. An iterator
 * starts before the first element and needs a call to Next before Current; copying one gives a
 * walk from the start, whatever the position of the source.
 */
#include <VORNBase/Exception.h>
#include <VORNKel/BRepContainer.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/EntityPIDIter.h>
#include <VORNKel/SlotTable.h>

#include <gtest/gtest.h>

#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

TEST(SlotTable, FillsEachSlotOnce) {
  SlotTable<int> table;
  table.Reset(2);
  EXPECT_EQ(table.GetOrCreate(-1), nullptr);
  EXPECT_EQ(table.GetOrCreate(2), nullptr);
  // The second call finds slot 1 filled, so it returns the same item and ignores the 8, while
  // GetNew answers null.
  const int* item = table.GetOrCreate(1, 7);
  EXPECT_EQ(table.GetOrCreate(1, 8), item);
  EXPECT_EQ(table.GetNew(1, 8), nullptr);
  EXPECT_EQ(*item, 7);
}

TEST(SlotTable, CountedItemOutlastsAHostsReferenceAndTheFirstTable) {
  int deaths = 0;
  SlotTable<VORNKelBRepContainer> table;
  // The callback runs when the container dies and counts that in `deaths`. The balanced AddRef and
  // Release must not end it while a table still holds it.
  auto* item = table.Append(1, &deaths, [](void* count) { ++*static_cast<int*>(count); });
  item->AddRef();
  item->Release();
  auto copy = table;
  table.Reset(0);
  EXPECT_EQ(deaths, 0);
  copy.Reset(0);
  EXPECT_EQ(deaths, 1);
}

TEST(DataIter, SkipsEmptySlotsAndACopyStartsAgain) {
  SlotTable<int> table;
  table.Reset(5);
  table.GetOrCreate(1, 10);
  table.GetOrCreate(3, 30);

  DataIter<int> iter(table);
  EXPECT_THROW(iter.Current(), VORNException);
  ASSERT_TRUE(iter.Next());
  EXPECT_EQ(iter.Current(), 10);

  std::vector<int> seen;
  for (const int item : DataIter<int>(iter)) seen.push_back(item);
  EXPECT_EQ(seen, (std::vector{10, 30}));

  // The loop over the copy did not move this iterator: it still stands on 10, so one more step
  // reaches 30 and the next ones fail.
  EXPECT_TRUE(iter.Next());
  EXPECT_FALSE(iter.Next());
  EXPECT_FALSE(iter.Next());
  // The count is that of the slots, 5, and not of the two filled ones.
  EXPECT_EQ(iter.GetCount(), 5);
  EXPECT_FALSE(DataIter<int>().Next());

  iter = DataIter<int>(table);
  ASSERT_TRUE(iter.Next());
  EXPECT_EQ(iter.Current(), 10);
}

TEST(EntityPIDIter, VisitsEveryIDAndACopyKeepsTheContainer) {
  const std::vector ids = {TargetID(1), VORNPersistentID(), TargetID(2)};
  VORNKelBRepContainer container(1, nullptr, nullptr);
  VORNKelEntityPIDIter iter(ids, &container);
  ASSERT_TRUE(iter.Next());

  VORNKelEntityPIDIter copy = iter;
  // The copy stands before the first ID, where this iterator gives an invalid ID instead of
  // throwing as DataIter does. The invalid ID in the middle of the list is visited, not skipped.
  EXPECT_FALSE(copy.Current().IsValid());
  EXPECT_EQ(copy.GetImportedBrepContainer(), &container);
  std::vector<VORNPersistentID> seen;
  for (const VORNPersistentID& id : copy) seen.push_back(id);
  EXPECT_EQ(seen, ids);
}

}  // namespace
}  // namespace vornkel::test
