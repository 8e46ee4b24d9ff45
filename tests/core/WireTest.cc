/*
 * Checks the serialized form of records byte for byte, for a sample struct and for persistent IDs.
 * One field list drives both writing and reading, so its order is the order in the stream. The
 * expected bytes are spelled out, so a changed layout is noticed even if writer and reader still
 * agree.
 */
#include <gtest/gtest.h>

#include "core/Wire.h"
#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

enum class Kind : int { Plain, Fancy = 7 };

struct Sample {
  Kind kind = Kind::Plain;
  StreamHasValue<VORNPair<double, VORNString>> density;
  StreamHasValue<unsigned short> alpha;
  float axis[2] = {};
  std::vector<StreamPoint3D> points;
  std::vector<Sample> children;

  bool operator==(const Sample&) const = default;
};

template <class Wire>
void Fields(Wire& wire, Sample& sample) {
  // Reading fills the same fields, hence the non-const sample. Reordering the arguments changes
  // the format.
  wire(sample.kind, sample.density, sample.alpha, sample.axis, sample.points, sample.children);
}

TEST(Wire, OneFieldListServesBothDirections) {
  const Sample sample{Kind::Fancy, {{7.8, "g/cm3"}}, 256, {1, 2}, {{3, 4, 5}}, {Sample()}};
  // 7 is Fancy; `true` precedes each optional that is present. The 1 before 3.0 counts points and
  // the 1 after 5.0 counts children, while the fixed array has no count. The second row is the
  // default child.
  const Bytes expected = BytesOf(7, true, 7.8, "g/cm3", true, 256, 1.0F, 2.0F, 1, 3.0, 4.0, 5.0, 1,
                                 0, false, false, 0.0F, 0.0F, 0, 0);
  VORNIPCOutStream out;
  WriteRecord(out, sample);
  EXPECT_EQ(Bytes(out.GetBytes().begin(), out.GetBytes().end()), expected);

  VORNIPCInStream in(expected);
  EXPECT_TRUE(ReadRecord<Sample>(in) == sample);
}

TEST(PersistentIDRecord, EachKindHasItsPayloadAndComesBackEqual) {
  using ID = VORNPersistentID;
  const std::pair<ID, Bytes> cases[] = {
      {ID::Make<VORNPersistentIDSource>("Face", "f1"), BytesOf(2, "Face", false, 1, "f1")},
      {ID::Make<VORNPersistentIDOrdo>(5U), BytesOf(1, "Ordo", true, 3, 5U)},
      {ID::Make<VORNPersistentIDOrdo>("5"), BytesOf(2, "Ordo", true, 3, "5")},
      {ID::Make<VORNPersistentIDQMX>(5U), BytesOf(1, "QMX", true, 4, 5U)},
      {ID::Make<VORNPersistentIDParasolid>(7, 8, 9), BytesOf(3, "Parasolid", true, 5, 7, 8, 9)},
      {ID::Make<VORNPersistentIDVisualization>("v"), BytesOf(2, "Visualization", false, 6, "v")},
      {ID::Make<VORNPersistentIDManufacturingFeature>("v"),
       BytesOf(2, "Manufacturing", false, 7, "v")},
      {ID(), BytesOf(0, "", false, 0)},
  };
  for (const auto& [id, bytes] : cases) {
    EXPECT_EQ(BytesOf(id), bytes) << id;
    ID read;
    ReadInto(bytes, read);
    EXPECT_STREQ(read.GetDescription(), id.GetDescription());
    // Each ID equals itself alone, so the number 5 and the text "5" differ, as do two kinds that
    // both hold "v".
    for (const auto& other : cases) EXPECT_EQ(read == other.first, &other.first == &id) << id;
  }
}

TEST(PersistentIDRecord, AKindWithoutPayloadLeavesTheTarget) {
  for (const int entity_type : {0, 2, 8, -1}) {
    // Starts from a recognisable ID, so that overwriting or clearing it would show.
    VORNPersistentID id = TargetID(1);
    ReadInto(BytesOf(4, "Asm Instance", false, entity_type), id);
    EXPECT_EQ(id, TargetID(1));
  }
}

}  // namespace
}  // namespace vornkel::test
