#include "manufacturing/record/PatternRecords.h"

#include <algorithm>

namespace vornkel::mfg {
namespace {

using Index = VORNPair<int, int>;

// From the store to the record.

void Append(InstanceLinks& links, const VORNKelMfgPatternInstanceData& instance) {
  mfg::Append(links.top_limiting, instance.GetTopLimitingLinkedElementPIDIterator());
  mfg::Append(links.defining, instance.GetDefiningLinkedElementPIDIterator());
}

StreamHasValue<Index> PlaceOf(const VORNKelMfgPatternInstanceIndexData& instance) {
  Index index;
  if (!instance.GetInstanceIndex(index.first, index.second)) return std::nullopt;
  return index;
}

StreamHasValue<Triple> PlaceOf(const VORNKelMfgPatternInstancePositionData& instance) {
  return ValueIfSet(instance, &VORNKelMfgPatternInstancePositionData::GetPosition);
}

template <class Place, class Iter>
void CaptureGroup(InstanceGroup<Place>& group, Iter instances) {
  for (const auto& instance : instances) {
    if (const auto place = PlaceOf(instance)) group.places.push_back(*place);
    Append(group.links, instance);
  }
}

template <class Record, class Pattern>
std::unique_ptr<Record> CaptureCommon(const Pattern& pattern) {
  auto record = std::make_unique<Record>();
  record->name = ValueIfSet(pattern, &Pattern::GetPatternName);
  record->type = pattern.GetPatternType();
  record->anchor = ValueIfSet(pattern, &Pattern::GetAnchorPoint);
  return record;
}

template <class Record, class Pattern>
std::unique_ptr<Record> CaptureIndexed(const Pattern& pattern) {
  auto record = CaptureCommon<Record>(pattern);
  if (Triple first, second; pattern.GetAlignmentParameters(first.data(), second.data())) {
    record->alignment = {first, second};
  }
  if (int first, second; pattern.GetInstanceCount(first, second)) record->count = {first, second};
  if (double first, second; pattern.GetInstanceSpacing(first, second)) {
    record->spacing = {first, second};
  }
  if (typename Pattern::Instance instance; pattern.GetOriginalInstanceIndex(instance)) {
    auto& original = record->original.emplace();
    original.is_original = instance.IsOriginalInstance();
    if (const auto index = PlaceOf(instance)) original.index = {index->first, index->second};
    Append(original.links, instance);
  }
  record->simplified = pattern.IsSimplified();
  CaptureGroup(record->all, pattern.GetInstanceIndexIterator());
  CaptureGroup(record->simplified_visible, pattern.GetVisibleSimplifiedInstanceIndexIterator());
  CaptureGroup(record->deactivated, pattern.GetDeactivatedInstanceIndexIterator());
  return record;
}

std::unique_ptr<StreamPattern> Capture(const VORNKelMfgPatternRectangularData& pattern) {
  return CaptureIndexed<StreamPatternRectangular>(pattern);
}

std::unique_ptr<StreamPattern> Capture(const VORNKelMfgPatternCircularData& pattern) {
  auto record = CaptureIndexed<StreamPatternCircular>(pattern);
  record->fixed_rotation_orientation = pattern.IsFixedRotationOrientation();
  return record;
}

std::unique_ptr<StreamPattern> Capture(const VORNKelMfgPatternUserDefinedData& pattern) {
  auto record = CaptureCommon<StreamPatternUserDefined>(pattern);
  if (VORNKelMfgPatternInstancePositionData instance;
      pattern.GetOriginalInstancePosition(instance)) {
    record->original = {instance.IsOriginalInstance(), PlaceOf(instance), {}};
    Append(record->original->links, instance);
  }
  CaptureGroup(record->all, pattern.GetMfgPatternInstancePositionIterator());
  CaptureGroup(record->deactivated, pattern.GetMfgPatternInstancePositionDeactivatedIterator());
  return record;
}

// From the record to the store.

void SetLinks(VORNKelMfgPatternInstanceData& instance, const InstanceLinks& links) {
  VORNKelMfgPatternInstance view(instance);
  view.SetTopLimitingLinkedElementPIDs(links.top_limiting);
  view.SetDefiningLinkedElementPIDs(links.defining);
}

// Every instance gets the links of the whole group. They share one copy, or a pattern would cost
// the square of its size.
template <class Place, class AddInstance>
void RebuildGroup(const InstanceGroup<Place>& group, AddInstance add_instance) {
  const VORNKelMfgPatternInstanceData* first = nullptr;
  for (const Place& place : group.places) {
    VORNKelMfgPatternInstanceData& instance = add_instance(place);
    if (first) {
      VORNKelMfgPatternInstance(instance).ShareLinkedElementPIDs(*first);
    } else {
      SetLinks(instance, group.links);
      first = &instance;
    }
  }
}

template <class View>
View RebuildCommon(const StreamPattern& record, typename View::Data& pattern) {
  if (record.name) VORNKelMfgPattern(pattern).SetPatternName(*record.name);
  View view(pattern);
  if (record.anchor) view.SetAnchorPoint(record.anchor->data());
  return view;
}

template <class View, Order kOrder>
View RebuildIndexed(const IndexedPattern<kOrder>& record, typename View::Data& pattern) {
  View view = RebuildCommon<View>(record, pattern);
  if (const auto& [first, second] = record.alignment; first && second) {
    view.SetAlignmentParameters(first->data(), second->data());
  }
  if (const auto& [first, second] = record.count; first && second) {
    view.SetInstanceCount(*first, *second);
  }
  if (const auto& [first, second] = record.spacing; first && second) {
    view.SetInstanceSpacing(*first, *second);
  }
  view.SetSimplified(record.simplified);

  const auto rebuild = [&](const InstanceGroup<Index>& group, auto add) {
    RebuildGroup(
        group, [&](Index index) -> auto& { return (view.*add)(index.first, index.second); });
  };
  rebuild(record.all, &View::AddInstanceIndex);
  rebuild(record.simplified_visible, &View::AddSimplifiedVisibleInstanceIndex);
  rebuild(record.deactivated, &View::AddDeactivatedInstanceIndex);

  if (!record.original) return view;
  const auto& [i, j] = record.original->index;
  if (i && j && std::count(record.all.places.begin(), record.all.places.end(), Index(*i, *j)) > 0) {
    view.SetOriginalInstanceIndex(*i, *j);
    SetLinks(view.AddInstanceIndex(*i, *j), record.original->links);
  }
  return view;
}

void Rebuild(const StreamPatternRectangular& record, VORNKelMfgPatternRectangularData& pattern) {
  RebuildIndexed<VORNKelMfgPatternRectangular>(record, pattern);
}

void Rebuild(const StreamPatternCircular& record, VORNKelMfgPatternCircularData& pattern) {
  auto view = RebuildIndexed<VORNKelMfgPatternCircular>(record, pattern);
  view.SetFixedRotationOrientation(record.fixed_rotation_orientation);
}

// The record has no instance numbers. The original is number 0, as after an import, wherever the
// list has it; the others are numbered as they arrive.
void Rebuild(const StreamPatternUserDefined& record, VORNKelMfgPatternUserDefinedData& pattern) {
  constexpr int kOriginalNumber = 0;
  auto view = RebuildCommon<VORNKelMfgPatternUserDefined>(record, pattern);
  const Triple* original = nullptr;
  if (record.original && record.original->position) {
    original = &*record.original->position;
    view.SetOriginalInstancePosition(kOriginalNumber, original->data());
  }

  int next_number = original ? kOriginalNumber + 1 : 0;
  bool original_is_ahead = original != nullptr;
  RebuildGroup(
      record.all, [&](const Triple& position) -> auto& {
        const bool is_original = original_is_ahead && position == *original;
        if (is_original) original_is_ahead = false;
        return view.AddInstancePosition(is_original ? kOriginalNumber : next_number++,
                                        position.data());
      });
  if (original) {
    SetLinks(view.AddInstancePosition(kOriginalNumber, original->data()), record.original->links);
  }

  next_number = 0;
  RebuildGroup(
      record.deactivated, [&](const Triple& position) -> auto& {
        return view.AddInstancePositionDeactivated(next_number++, position.data());
      });
}

}  // namespace

FeaturePattern CapturePattern(const VORNKelMfgFeatureData& feature) {
  const auto type = ValueIfSet(feature, &VORNKelMfgFeatureData::HasPattern);
  switch (type.value_or(VORNKelMfgPatternType::None)) {
    case VORNKelMfgPatternType::Rectangular:
      return {type, Capture(feature.GetRectangularPatternData())};
    case VORNKelMfgPatternType::Circular:
      return {type, Capture(feature.GetCircularPatternData())};
    case VORNKelMfgPatternType::UserDefined:
      return {type, Capture(feature.GetUserDefinedPatternData())};
    default:
      return {type, nullptr};
  }
}

void RebuildPattern(const FeaturePattern& pattern, VORNKelMfgFeatureData& feature) {
  if (!pattern.type) return;
  VORNKelMfgFeature(feature).SetHasPattern(*pattern.type);
  if (!pattern.record) return;
  switch (*pattern.type) {
    case VORNKelMfgPatternType::Rectangular:
      return Rebuild(static_cast<const StreamPatternRectangular&>(*pattern.record),
                     feature.GetRectangularPatternData());
    case VORNKelMfgPatternType::Circular:
      return Rebuild(static_cast<const StreamPatternCircular&>(*pattern.record),
                     feature.GetCircularPatternData());
    case VORNKelMfgPatternType::UserDefined:
      return Rebuild(static_cast<const StreamPatternUserDefined&>(*pattern.record),
                     feature.GetUserDefinedPatternData());
    default:
      return;
  }
}

}  // namespace vornkel::mfg
