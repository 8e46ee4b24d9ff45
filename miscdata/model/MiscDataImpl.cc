/*
 * Keeps a part's tables and an index from layer ID to slot, which has to change whenever a layer
 * is placed. Layers are made on request in slots that must exist beforehand, so the count or an
 * array is set first.
 */
#include <algorithm>
#include <utility>

#include <VORNKel/MiscDataImpl.h>

#include "miscdata/model/Properties.h"

VORNKelMiscDataImpl::VORNKelMiscDataImpl(const VORNKelMiscOutputPartData* output) {
  vornkel::CopyUserProperties(output, *this);
}

bool VORNKelMiscDataImpl::HasData() const {
  // Empty slots count too: `SetLayerCount(3)` makes this true before any layer exists.
  const auto any_slot = [](const auto&... tables) { return (!tables.empty() || ...); };
  return any_slot(coordinate_systems_, layers_, layer_filters_, selection_sets_, groups_,
                  user_properties_, materials_, note_parameters_, symmetries_, display_sets_);
}

void VORNKelMiscDataImpl::SetLayerCount(int count) {
  // Ignored once there are slots, so layers already handed out survive.
  if (layers_.empty()) layers_ = GetEmptyLayerArray(count);
}

VORNKelMiscLayerData* VORNKelMiscDataImpl::GetOrCreateLayer(int i, int id, bool by_id) {
  VORNKelMiscLayerData* in_slot = GetLayerAt(i);
  if (in_slot && (!by_id || in_slot->GetID() == id)) return in_slot;
  // Looking for the ID elsewhere before creating keeps a second layer with the same ID from being
  // made here.
  if (VORNKelMiscLayerData* elsewhere = by_id ? FindLayer(id) : nullptr) return elsewhere;
  if (in_slot || i < 0 || i >= GetLayerCount()) return nullptr;

  layers_[i] = std::make_unique<VORNKelMiscLayerData>(this, id);
  IndexLayer(i);
  return layers_[i].get();
}

VORNKelMiscDataImpl::LayerArray VORNKelMiscDataImpl::GetEmptyLayerArray(int count) {
  return LayerArray(std::max(count, 0));
}

bool VORNKelMiscDataImpl::SetLayerArray(LayerArray layers, int count) {
  layers.resize(std::max(count, 0));
  // The old array is kept, so pointers to its layers stay valid.
  replaced_layers_.push_back(std::exchange(layers_, std::move(layers)));
  layer_slots_.clear();
  for (int i = 0; i < GetLayerCount(); ++i) {
    if (layers_[i]) IndexLayer(i);
  }
  return true;
}

VORNKelMiscLayerData* VORNKelMiscDataImpl::GetLayerAt(int i) const {
  return i >= 0 && i < GetLayerCount() ? layers_[i].get() : nullptr;
}

VORNKelMiscLayerData* VORNKelMiscDataImpl::FindLayer(int id) const {
  const auto found = layer_slots_.find(id);
  return found != layer_slots_.end() ? GetLayerAt(found->second) : nullptr;
}

void VORNKelMiscDataImpl::IndexLayer(int i) {
  int& slot = layer_slots_.try_emplace(layers_[i]->GetID(), i).first->second;
  // The lowest slot wins for a shared ID: slots 2 and 5 give 2.
  slot = std::min(slot, i);
}
