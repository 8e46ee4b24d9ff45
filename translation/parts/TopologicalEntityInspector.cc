#include <algorithm>
#include <utility>

#include <VORNKel/EntityDataImpl.h>
#include <VORNKel/OptionalValue.h>
#include <VORNKel/TopologicalEntityInspector.h>

using vornkel::GetIfSet;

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
  data_->persistent_names_.Append(name);
  return true;
}

bool VORNKelTopologicalEntityInspectorHashList::Add(
    VORNKelTopologicalEntityInspectorData* inspector) {
  if (!by_id_.try_emplace(inspector->GetPersistentID(), inspector).second) return false;
  inspectors_.emplace_back(inspector);
  return true;
}

bool VORNKelTopologicalEntityInspectorHashList::GetInspector(
    const VORNPersistentID& id, VORNKelTopologicalEntityInspectorData*& inspector) const {
  const auto found = by_id_.find(id);
  if (found == by_id_.end()) return false;
  inspector = found->second;
  return true;
}

void VORNKelTopologicalEntityInspectorHashList::GetInspectorSet(
    std::unordered_set<VORNKelTopologicalEntityInspectorData*>& set) const {
  set.clear();
  for (const auto& inspector : inspectors_) set.insert(inspector.get());
}

void VORNKelTopologicalEntityInspectorHashList::Reserve(int count) {
  inspectors_.reserve(std::max(count, 0));
  by_id_.reserve(std::max(count, 0));
}

void VORNKelTopologicalEntityInspectorHashList::Clear() {
  by_id_.clear();
  inspectors_.clear();
}
