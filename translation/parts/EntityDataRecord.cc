#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include <VORNKel/EntityDataImpl.h>
#include <VORNKel/HashIndex.h>
#include <VORNKel/OptionalValue.h>

#include "core/Wire.h"

namespace {

using InspectorData = VORNKelTopologicalEntityInspectorData;

struct StreamTopologicalEntityInspectorData {
  VORNPersistentID id;
  StreamHasValue<VORNString> name;
  StreamHasValue<bool> hidden;
  StreamHasValue<VORN_Attribute_Line_Font> line_type;
  StreamHasValue<double> line_thickness;
  std::vector<VORNString> persistent_names;
};

template <class Wire>
void Fields(Wire& wire, StreamTopologicalEntityInspectorData& inspector) {
  wire(inspector.id, inspector.name, inspector.hidden, inspector.line_type,
       inspector.line_thickness, inspector.persistent_names);
}

/// The least that an inspector's record takes: its ID's type, description, flag and entity type,
/// the four flags of its values and the count of its names.
constexpr std::size_t kLeastRecordBytes = 4 + 4 + 1 + 4 + 4 * 1 + 4;

/// Writes the count of the inspectors and a record of each. The records are made one at a time in
/// the same place: a list of them all would take a large part's memory once more.
void WriteList(VORNIPCOutStream& out, VORNKelTopologicalEntityInspectorDataIter inspectors) {
  using vornkel::ValueIfSet;
  out << inspectors.GetCount();
  StreamTopologicalEntityInspectorData record;
  for (const InspectorData& inspector : inspectors) {
    record.id = inspector.GetPersistentID();
    record.name = ValueIfSet(inspector, &InspectorData::GetName);
    record.hidden = ValueIfSet(inspector, &InspectorData::GetIsHidden);
    record.line_type = ValueIfSet(inspector, &InspectorData::GetLineType);
    record.line_thickness = ValueIfSet(inspector, &InspectorData::GetLineThickness);
    record.persistent_names.clear();
    for (const VORNKelString& name : inspector.GetPersistentNameIterator()) {
      record.persistent_names.push_back(name.GetManagedString());
    }
    vornkel::WriteRecord(out, record);
  }
}

/// `data` is null for an ID that arrived twice, whose first record stands.
void Restore(const StreamTopologicalEntityInspectorData& record, InspectorData* data) {
  if (!data) return;
  VORNKelTopologicalEntityInspector inspector(data);
  if (record.name) inspector.SetName(*record.name);
  if (record.hidden) inspector.SetShowState(!*record.hidden);
  if (record.line_type) inspector.SetLineType(*record.line_type);
  if (record.line_thickness) inspector.SetLineThickness(*record.line_thickness);
  for (const VORNString& name : record.persistent_names) inspector.AddPersistentName(name);
}

/// Reads the count of a list and its records, and restores each into the inspector that `create`
/// makes for its ID. A record is read some records ahead of the one restored, and the slot of its
/// ID fetched: a large part's list is far larger than the cache, and each ID's slot lies anywhere
/// in it. The records read ahead are kept in a ring, where a list of them all would take a large
/// part's memory once more.
template <class Create>
void RestoreList(VORNIPCInStream& in, VORNKelTopologicalEntityInspectorHashList& list,
                 const Create& create) {
  constexpr std::size_t kAhead = vornkel::kPrefetchAhead;
  // A count that the bytes left cannot hold throws here, before room is made for it.
  const auto count = static_cast<std::size_t>(in.ReadCount(kLeastRecordBytes));
  list.Reserve(list.Size() + static_cast<int>(count));
  std::array<StreamTopologicalEntityInspectorData, 2 * kAhead> ring;
  const auto read = [&in, &ring](std::size_t i) -> const VORNPersistentID& {
    StreamTopologicalEntityInspectorData& record = ring[i % ring.size()];
    // An ID without a payload leaves what it is read into as it was: each starts empty, as in a
    // new record.
    record.id = VORNPersistentID();
    vornkel::WireReader{in}(record);
    return record.id;
  };
  for (std::size_t i = 0; i < std::min(count, kAhead); ++i) read(i);
  for (std::size_t i = 0; i < count; ++i) {
    if (const std::size_t ahead = i + kAhead; ahead < count) list.Prefetch(read(ahead));
    const StreamTopologicalEntityInspectorData& record = ring[i % ring.size()];
    Restore(record, create(record.id));
  }
}

}  // namespace

VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNKelEntityDataImpl& data) {
  WriteList(out, data.GetTopologicalEntityInspectorIterator());
  WriteList(out, data.GetUntranslatedEntityInspectorIterator());
  return out;
}

VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelEntityDataImpl& data) {
  // Inspectors are made as their records arrive; a record that turns out damaged, or memory that
  // runs out, takes back those made so far.
  const int translated = data.translated_.Size(), untranslated = data.untranslated_.Size();
  try {
    RestoreList(in, data.translated_, [&data](const VORNPersistentID& id) {
      return data.CreateTopologicalEntityInspector(id);
    });
    RestoreList(in, data.untranslated_, [&data](const VORNPersistentID& id) {
      return data.CreateUntranslatedEntityInspector(id);
    });
  } catch (...) {
    data.KeepFirstInspectors(translated, untranslated);
    throw;
  }
  return in;
}
