#include <algorithm>
#include <array>

#include <VORNBase/Exception.h>
#include <VORNKel/Entity.h>
#include <VORNKel/EntityDataImpl.h>
#include <VORNKel/MappingDataImpl.h>
#include <VORNKel/MfgDataImpl.h>
#include <VORNKel/MiscDataImpl.h>
#include <VORNKel/PMIDataImpl.h>
#include <VORNKel/PartImportResult.h>
#include <VORNKel/String.h>

#include <gtest/gtest.h>

#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

using IDs = std::vector<VORNPersistentID>;

IDs TargetsOf(const VORNKelMappingDataImpl& mapping, const VORNPersistentID& source) {
  IDs targets;
  const bool found = mapping.FindTargetPIDsFor(source, targets);
  EXPECT_EQ(found, !targets.empty());
  return targets;
}

TEST(Mapping, RecordsOnceInitialisedAndTheFirstSourceOfATargetWins) {
  VORNKelMappingDataImpl mapping;
  mapping.AddIdMapping(SourceID("early"), TargetID(1));
  EXPECT_FALSE(mapping.HasData());
  EXPECT_EQ(mapping.GetNewToOldHashMap(), nullptr);

  mapping.InitializeMappingData(0);
  mapping.AddIdMapping(SourceID("split"), TargetID(1));
  mapping.AddIdMapping(SourceID("late"), TargetID(1));
  mapping.AddIdMapping(SourceID("split"), TargetID(2));

  VORNPersistentID source;
  ASSERT_TRUE(mapping.FindOriginalId(TargetID(1), source));
  EXPECT_EQ(source, SourceID("split"));
  EXPECT_FALSE(mapping.FindOriginalId(TargetID(3), source));
  const VORNKelMappingDataImpl::IdMap& map = *mapping.GetNewToOldHashMap();
  std::vector<std::pair<VORNPersistentID, VORNPersistentID>> pairs(map.begin(), map.end());
  EXPECT_EQ(pairs, (std::vector<std::pair<VORNPersistentID, VORNPersistentID>>{
                       {TargetID(1), SourceID("split")}, {TargetID(2), SourceID("split")}}));
  EXPECT_EQ(map.count(TargetID(2)), 1U);
  EXPECT_EQ(map.count(TargetID(3)), 0U);
  EXPECT_EQ(TargetsOf(mapping, SourceID("split")), (IDs{TargetID(1), TargetID(2)}));
  EXPECT_EQ(TargetsOf(mapping, SourceID("late")), IDs());
}

TEST(Mapping, RecordListsTargetThenSourceAndTellsCollidingIDsApart) {
  const VORNPersistentID first = SourceID("Aa"), second = SourceID("BB");
  ASSERT_EQ(first.HashCode(), second.HashCode());
  const Bytes bytes = BytesOf(2, first, SourceID("one"), second, SourceID("two"));

  VORNKelMappingDataImpl mapping;
  ReadInto(bytes, mapping);
  VORNPersistentID source;
  ASSERT_TRUE(mapping.FindOriginalId(second, source));
  EXPECT_EQ(source, SourceID("two"));
  EXPECT_EQ(BytesOf(mapping), bytes);
}

TEST(Mapping, FindsEveryPairAsItGrowsAmongCollidingSources) {
  // Each text of six "Aa" or "BB" shares one hash code with the others.
  std::vector<VORNPersistentID> sources;
  for (int bits = 0; bits < 64; ++bits) {
    VORNString text;
    for (int i = 0; i < 6; ++i) text += (bits >> i & 1) ? "BB" : "Aa";
    sources.push_back(SourceID(text));
  }
  ASSERT_EQ(sources.front().HashCode(), sources.back().HashCode());

  VORNKelMappingDataImpl mapping;
  mapping.InitializeMappingData(1);
  std::vector<IDs> expected(sources.size());
  for (unsigned target = 0; target < 1000; ++target) {
    const std::size_t source = target * 7 % sources.size();
    mapping.AddIdMapping(sources[source], TargetID(target));
    expected[source].push_back(TargetID(target));
  }
  for (std::size_t source = 0; source < sources.size(); ++source) {
    EXPECT_EQ(TargetsOf(mapping, sources[source]), expected[source]);
    VORNPersistentID found;
    for (const VORNPersistentID& target : expected[source]) {
      ASSERT_TRUE(mapping.FindOriginalId(target, found));
      EXPECT_EQ(found, sources[source]);
    }
  }
}

/// A record of `count` pairs, more than the reader reads ahead; every third source has the target
/// before as well, so that sources have chains of targets.
Bytes ManyPairs(unsigned count) {
  VORNIPCOutStream out;
  out << static_cast<int>(count);
  for (unsigned i = 0; i < count; ++i) {
    out << TargetID(i) << SourceID("s" + VORNStringFromULong(i - i % 3));
  }
  return {out.GetBytes().begin(), out.GetBytes().end()};
}

TEST(Mapping, ADamagedRecordThrowsAndLeavesTheMappingAsItWas) {
  const Bytes record = ManyPairs(40);
  VORNKelMappingDataImpl sent;
  ReadInto(record, sent);
  EXPECT_EQ(BytesOf(sent), record);
  EXPECT_EQ(TargetsOf(sent, SourceID("s39")), (IDs{TargetID(39)}));
  EXPECT_EQ(TargetsOf(sent, SourceID("s30")), (IDs{TargetID(30), TargetID(31), TargetID(32)}));

  for (std::size_t size = 0; size < record.size(); ++size) {
    VORNIPCInStream cut({record.data(), size});
    VORNKelMappingDataImpl fresh;
    EXPECT_THROW(cut >> fresh, VORNException) << size;
    // Still not recording.
    fresh.AddIdMapping(SourceID("s0"), TargetID(0));
    EXPECT_FALSE(fresh.HasData()) << size;

    VORNIPCInStream cut_again({record.data(), size});
    VORNKelMappingDataImpl earlier;
    earlier.InitializeMappingData(1);
    earlier.AddIdMapping(SourceID("s3"), TargetID(100));
    EXPECT_THROW(cut_again >> earlier, VORNException) << size;
    EXPECT_EQ(BytesOf(earlier), BytesOf(1, TargetID(100), SourceID("s3"))) << size;
    // The chain of a source goes on from where it was.
    earlier.AddIdMapping(SourceID("s3"), TargetID(101));
    EXPECT_EQ(TargetsOf(earlier, SourceID("s3")), (IDs{TargetID(100), TargetID(101)})) << size;
  }
}

TEST(Mapping, AnEmptyIDFarIntoARecordComesBackEmpty) {
  // An empty ID travels as a header alone, which leaves what it is read into as it was.
  VORNIPCOutStream out;
  out << 41;
  for (unsigned i = 0; i < 40; ++i) out << TargetID(i) << SourceID("s" + VORNStringFromULong(i));
  out << VORNPersistentID() << VORNPersistentID();
  const Bytes record(out.GetBytes().begin(), out.GetBytes().end());
  VORNKelMappingDataImpl mapping;
  ReadInto(record, mapping);
  EXPECT_EQ(BytesOf(mapping), record);
  VORNPersistentID source = SourceID("none");
  EXPECT_TRUE(mapping.FindOriginalId(VORNPersistentID(), source));
  EXPECT_EQ(source, VORNPersistentID());
}

TEST(EntityData, ADamagedRecordThrowsAndLeavesTheStoreAsItWas) {
  VORNIPCOutStream out;
  constexpr int kTranslated = 40;
  out << kTranslated;
  for (unsigned i = 0; i < kTranslated; ++i) {
    out << TargetID(i) << true << ("Face " + VORNStringFromULong(i)) << false << false << false << 1
        << ("Pad." + VORNStringFromULong(i));
  }
  out << 1 << SourceID("axis") << false << false << false << false << 0;
  const Bytes record(out.GetBytes().begin(), out.GetBytes().end());
  VORNKelEntityDataImpl sent;
  ReadInto(record, sent);
  EXPECT_EQ(BytesOf(sent), record);
  ASSERT_NE(sent.GetTopologicalEntityInspector(TargetID(39)), nullptr);
  EXPECT_EQ(
      sent.GetTopologicalEntityInspector(TargetID(39))->GetPersistentNameAt(0)->GetManagedString(),
      "Pad.39");

  const Bytes one = BytesOf(1, TargetID(7), false, false, false, false, 0, 0);
  for (std::size_t size = 0; size < record.size(); ++size) {
    VORNKelEntityDataImpl data;
    ReadInto(one, data);
    VORNIPCInStream cut({record.data(), size});
    EXPECT_THROW(cut >> data, VORNException) << size;
    EXPECT_EQ(BytesOf(data), one) << size;
    EXPECT_EQ(data.GetTopologicalEntityInspector(TargetID(0)), nullptr) << size;
    EXPECT_NE(data.GetTopologicalEntityInspector(TargetID(7)), nullptr) << size;
  }
}

TEST(EntityData, AnEmptyIDFarIntoARecordComesBackEmpty) {
  VORNIPCOutStream out;
  out << 41;
  for (unsigned i = 0; i < 40; ++i) out << TargetID(i) << false << false << false << false << 0;
  out << VORNPersistentID() << true << "Loose" << false << false << false << 0 << 0;
  const Bytes record(out.GetBytes().begin(), out.GetBytes().end());
  VORNKelEntityDataImpl data;
  ReadInto(record, data);
  EXPECT_EQ(BytesOf(data), record);
  const auto* loose = data.GetTopologicalEntityInspector(VORNPersistentID());
  ASSERT_NE(loose, nullptr);
  VORNString name;
  EXPECT_TRUE(loose->GetName(name) && name == "Loose");
}

TEST(EntityData, RecordKeepsEachFieldInItsPlace) {
  const VORNPersistentID face = SourceID("Aa"), colliding = SourceID("BB");
  const Bytes bytes = BytesOf(2,                                                              //
                              face, true, "Top", true, false, true, 2, true, 0.35, 1, "Pad",  //
                              colliding, false, false, false, false, 0,                       //
                              1, SourceID("axis"), true, "Axis", true, true, false, false, 0);
  VORNKelEntityDataImpl data;
  ReadInto(bytes, data);
  EXPECT_EQ(BytesOf(data), bytes);

  const auto* full = data.GetTopologicalEntityInspector(face);
  bool hidden = true;
  auto line_type = VORN_Attribute_Line_Font::Unknown;
  double thickness = 0;
  ASSERT_NE(full, nullptr);
  EXPECT_TRUE(full->GetIsHidden(hidden) && !hidden);
  EXPECT_TRUE(full->GetLineType(line_type) && line_type == VORN_Attribute_Line_Font::Dashed);
  EXPECT_TRUE(full->GetLineThickness(thickness) && thickness == 0.35);
  EXPECT_EQ(full->GetPersistentNameAt(0)->GetManagedString(), "Pad");
  EXPECT_EQ(full->GetPersistentNameAt(1), nullptr);

  const auto* bare = data.GetTopologicalEntityInspector(colliding);
  ASSERT_NE(bare, nullptr);
  EXPECT_FALSE(bare->GetIsHidden(hidden) || bare->GetLineThickness(thickness));
  EXPECT_EQ(data.GetTopologicalEntityInspector(SourceID("axis")), nullptr);
}

TEST(EntityData, AnIteratorOutlastsARequestForAnother) {
  VORNKelEntityDataImpl data;
  ReadInto(BytesOf(2, TargetID(1), false, false, false, false, 0,  //
                   TargetID(2), false, false, false, false, 0, 0),
           data);
  int pairs = 0;
  for (const auto& outer : data.GetTopologicalEntityInspectorIterator()) {
    for (const auto& inner : data.GetTopologicalEntityInspectorIterator()) {
      pairs += outer.GetPersistentID() != inner.GetPersistentID();
    }
  }
  EXPECT_EQ(pairs, 2);
}

TEST(EntityData, AnInspectorHeldBeyondItsStoreHasNoOwner) {
  auto data = VORNMakeHolder<VORNKelEntityDataImpl>();
  ReadInto(BytesOf(1, TargetID(1), false, false, false, false, 0, 0), *data);
  const VORNUseCountedHolder<VORNKelTopologicalEntityInspectorData> inspector =
      data->GetTopologicalEntityInspector(TargetID(1));
  EXPECT_EQ(inspector->OwningEntityData(), data.get());
  data = nullptr;
  EXPECT_EQ(inspector->OwningEntityData(), nullptr);
}

TEST(EntityData, AListRefusesASecondInspectorForAnID) {
  using Data = VORNKelTopologicalEntityInspectorData;
  const auto first = VORNMakeHolder<Data>(nullptr, TargetID(1));
  const auto second = VORNMakeHolder<Data>(nullptr, TargetID(1));
  VORNKelTopologicalEntityInspectorHashList list;
  EXPECT_TRUE(list.Add(first.get()));
  EXPECT_FALSE(list.Add(second.get()));

  std::unordered_set<Data*> set = {second.get()};
  list.GetInspectorSet(set);
  EXPECT_EQ(set, std::unordered_set<Data*>{first.get()});
}

TEST(Entity, GivesANumberAsText) {
  const VORNKelTopologicalEntity entity(TargetID(42), nullptr);
  VORNString text;
  auto type = VORNKelEntityType::Unknown;
  EXPECT_TRUE(entity.GetPIDString(text) && entity.GetEntityType(type));
  EXPECT_EQ(text, "42");
  EXPECT_EQ(type, VORNKelEntityType::QMX);
  EXPECT_FALSE(VORNKelEntity(VORNPersistentID(), nullptr).GetPIDString(text));
}

TEST(PartImportResult, BodiesAreDeletedOnceWhicheverHolderGoesLast) {
  std::array order = {0, 1, 2, 3};
  do {
    int deletions = 0;
    auto result = VORNMakeHolder<VORNKelPartImportResult>();
    result->SetImportedBrepContainer(1, &deletions, [](void* n) { ++*static_cast<int*>(n); });
    VORNKelMiscDataImpl* misc = result->GetMiscDataImpl();
    VORNUseCountedHolder<VORNUseCounted> holders[] = {
        misc, result->GetMappingDataImpl(),
        new VORNKelEntity(TargetID(1), misc->GetImportedBrepContainer()), result.get()};
    result = nullptr;

    for (const int holder : order) {
      EXPECT_EQ(deletions, 0);
      holders[holder] = nullptr;
    }
    EXPECT_EQ(deletions, 1);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(PartImportResult, RecordFramesTheStoresInOrder) {
  VORNKelPartImportResult result;
  result.GetPMIDataImpl()->SetAnnotationSetCount(1);
  result.GetPMIDataImpl()->GetOrCreateAnnotationSet(0)->SetName("Set");
  result.GetMappingDataImpl()->InitializeMappingData(1);
  result.GetMappingDataImpl()->AddIdMapping(SourceID("face"), TargetID(1));
  result.GetLogFilePath()->SetManagedString("part.log");
  const Bytes bytes = BytesOf(true, *result.GetPMIDataImpl(), true, *result.GetMiscDataImpl(), true,
                              *result.GetMappingDataImpl(), true, *result.GetMfgDataImpl(), true,
                              *result.GetEntityDataImpl(), true, "part.log");
  EXPECT_EQ(BytesOf(result), bytes);

  VORNKelPartImportResult received;
  ReadInto(bytes, received);
  ReadInto(BytesOf(false, false, false, false, false, false), received);  // Replaces nothing.
  EXPECT_EQ(BytesOf(received), bytes);
}

}  // namespace
}  // namespace vornkel::test
