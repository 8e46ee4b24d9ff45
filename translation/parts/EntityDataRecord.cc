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

using StreamInspectors = std::vector<StreamTopologicalEntityInspectorData>;

struct StreamEntityData {
  StreamInspectors translated;
  StreamInspectors untranslated;
};

template <class Wire>
void Fields(Wire& wire, StreamEntityData& data) {
  wire(data.translated, data.untranslated);
}

StreamInspectors ToRecords(VORNKelTopologicalEntityInspectorDataIter inspectors) {
  using vornkel::ValueIfSet;
  StreamInspectors records;
  for (const InspectorData& inspector : inspectors) {
    auto& record = records.emplace_back();
    record.id = inspector.GetPersistentID();
    record.name = ValueIfSet(inspector, &InspectorData::GetName);
    record.hidden = ValueIfSet(inspector, &InspectorData::GetIsHidden);
    record.line_type = ValueIfSet(inspector, &InspectorData::GetLineType);
    record.line_thickness = ValueIfSet(inspector, &InspectorData::GetLineThickness);
    for (const VORNKelString& name : inspector.GetPersistentNameIterator()) {
      record.persistent_names.push_back(name.GetManagedString());
    }
  }
  return records;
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

}  // namespace

VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNKelEntityDataImpl& data) {
  return vornkel::WriteRecord(
      out, StreamEntityData{ToRecords(data.GetTopologicalEntityInspectorIterator()),
                            ToRecords(data.GetUntranslatedEntityInspectorIterator())});
}

VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelEntityDataImpl& data) {
  const auto records = vornkel::ReadRecord<StreamEntityData>(in);
  data.translated_.Reserve(data.translated_.Size() + static_cast<int>(records.translated.size()));
  data.untranslated_.Reserve(data.untranslated_.Size() +
                             static_cast<int>(records.untranslated.size()));
  // A large part's lists are far larger than the cache, and each ID's slot lies anywhere in them:
  // fetching that of a record some way ahead lets the memory work while this one is restored.
  const auto restore_all = [&data](const StreamInspectors& list, auto create,
                                   const VORNKelTopologicalEntityInspectorHashList& into) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (const std::size_t ahead = i + vornkel::kPrefetchAhead; ahead < list.size()) {
        into.Prefetch(list[ahead].id);
      }
      Restore(list[i], (data.*create)(list[i].id));
    }
  };
  restore_all(records.translated, &VORNKelEntityDataImpl::CreateTopologicalEntityInspector,
              data.translated_);
  restore_all(records.untranslated, &VORNKelEntityDataImpl::CreateUntranslatedEntityInspector,
              data.untranslated_);
  return in;
}
