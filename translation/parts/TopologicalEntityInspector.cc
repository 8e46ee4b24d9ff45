#include <algorithm>
#include <utility>

#include <VORNKel/EntityDataImpl.h>
#include <VORNKel/OptionalValue.h>
#include <VORNKel/TopologicalEntityInspector.h>

using vornkel::GetIfSet;

namespace {

using Inspectors = VORNKelTopologicalEntityInspectorHashList::Inspectors;

auto IdAt(const Inspectors& inspectors) {
  return [&inspectors](int position) -> const VORNPersistentID& {
    return inspectors[position]->GetPersistentID();
  };
}

}  // namespace

VORNKelTopologicalEntityInspectorData::VORNKelTopologicalEntityInspectorData(
    VORNKelEntityDataImpl* owner, VORNPersistentID id)
    : owner_(owner), id_(std::move(id)) {}

bool VORNKelTopologicalEntityInspectorData::GetName(VORNString& name) const {
  return GetIfSet(name_, name);
}

bool VORNKelTopologicalEntityInspectorData::GetIsHidden(bool& hidden) const {
  return GetIfSet(hidden_, hidden);
}

bool VORNKelTopologicalEntityInspectorData::GetLineType(VORN_Attribute_Line_Font& line_type) const {
  return GetIfSet(line_type_, line_type);
}

bool VORNKelTopologicalEntityInspectorData::GetLineThickness(double& thickness) const {
  return GetIfSet(line_thickness_, thickness);
}

bool VORNKelTopologicalEntityInspectorData::HasLineType(bool& has) const {
  has = line_type_.has_value();
  return true;
}

bool VORNKelTopologicalEntityInspectorData::HasLineThickness(bool& has) const {
  has = line_thickness_.has_value();
  return true;
}

VORNKelPersistentNameIter VORNKelTopologicalEntityInspectorData::GetPersistentNameIterator() const {
  return VORNKelPersistentNameIter(persistent_names_);
}

bool VORNKelTopologicalEntityInspector::SetName(const VORNString& name) {
  data_->name_ = name;
  return true;
}

bool VORNKelTopologicalEntityInspector::SetShowState(bool show) {
  data_->hidden_ = !show;
  return true;
}

bool VORNKelTopologicalEntityInspector::SetLineType(VORN_Attribute_Line_Font line_type) {
  data_->line_type_ = line_type;
  return true;
}

bool VORNKelTopologicalEntityInspector::SetLineThickness(double thickness) {
  data_->line_thickness_ = thickness >= 0 ? std::optional(thickness) : std::nullopt;
  return true;
}

bool VORNKelTopologicalEntityInspector::AddPersistentName(const VORNString& name) {
  data_->persistent_names_.push_back(VORNMakeHolder<VORNKelString>(name));
  return true;
}

bool VORNKelTopologicalEntityInspectorHashList::Add(
    VORNKelTopologicalEntityInspectorData* inspector) {
  return by_id_.Append(inspectors_, inspector->GetPersistentID(), inspector, IdAt(inspectors_));
}

bool VORNKelTopologicalEntityInspectorHashList::GetInspector(
    const VORNPersistentID& id, VORNKelTopologicalEntityInspectorData*& inspector) const {
  const int position = by_id_.Find(id, IdAt(inspectors_));
  if (position == vornkel::kNoPosition) return false;
  inspector = inspectors_[position].get();
  return true;
}

void VORNKelTopologicalEntityInspectorHashList::GetInspectorSet(
    std::unordered_set<VORNKelTopologicalEntityInspectorData*>& set) const {
  set.clear();
  for (const auto& inspector : inspectors_) set.insert(inspector.get());
}

void VORNKelTopologicalEntityInspectorHashList::Reserve(int count) {
  inspectors_.reserve(std::max(count, 0));
  by_id_.Reserve(count);
}

void VORNKelTopologicalEntityInspectorHashList::KeepFirst(int count) noexcept {
  if (count >= Size()) return;
  inspectors_.erase(inspectors_.begin() + count, inspectors_.end());
  // The index keeps its room, so indexing the rest again allocates nothing.
  by_id_.Clear();
  for (int position = 0; position < count; ++position) {
    by_id_.Add(inspectors_[position]->GetPersistentID(), position);
  }
}

void VORNKelTopologicalEntityInspectorHashList::Clear() {
  by_id_.Clear();
  inspectors_.clear();
}
