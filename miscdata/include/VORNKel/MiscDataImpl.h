#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <VORNKel/BRepContainer.h>
#include <VORNKel/MiscDisplaySet.h>
#include <VORNKel/MiscGroup.h>
#include <VORNKel/MiscLayer.h>
#include <VORNKel/MiscLayerFilter.h>
#include <VORNKel/MiscMaterial.h>
#include <VORNKel/MiscNoteParameters.h>
#include <VORNKel/MiscSelectionSet.h>
#include <VORNKel/MiscSymmetry.h>
#include <VORNKel/MiscUserProperties.h>
#include <VORNKel/MiscWCS.h>
#include <VORNKel/SlotTable.h>

class VORNIPCInStream;
class VORNIPCOutStream;
class VORNKelMiscOutputPartData;

/// The miscellaneous data of one part: ten kinds of items, each in a table of slots.
///
/// `Set...Count` replaces a kind's items with that many empty slots. `GetOrCreate...` gives the
/// item in a slot, made on first request, or null outside the count. Counts include empty slots,
/// and iterators pass over them. Neither items nor iterators keep the store alive.
class VORNKEL_API VORNKelMiscDataImpl : public vornkel::PartStore {
 public:
  /// A whole table of layers. Its slots may be empty.
  using LayerArray = std::vector<std::unique_ptr<VORNKelMiscLayerData>>;

  VORNKelMiscDataImpl() = default;
  /// Holds the properties of `output`'s lists, though neither the lists' names nor the coordinate
  /// systems. Empty for null.
  explicit VORNKelMiscDataImpl(const VORNKelMiscOutputPartData* output);

  /// Whether any kind has a slot, filled or not.
  bool HasData() const;

  void SetWCSCount(int count) { coordinate_systems_.Reset(count); }
  int GetWCSCount() const { return coordinate_systems_.size(); }
  VORNKelMiscWCS* GetOrCreateWCS(int i) { return coordinate_systems_.GetOrCreate(i); }
  VORNKelMiscWCSDataIter GetWCSIterator() const {
    return VORNKelMiscWCSDataIter(coordinate_systems_);
  }

  void SetLayerFilterCount(int count) { layer_filters_.Reset(count); }
  int GetLayerFilterCount() const { return layer_filters_.size(); }
  VORNKelMiscLayerFilter* GetOrCreateLayerFilter(int i) {
    return layer_filters_.GetOrCreate(i, this);
  }
  VORNKelMiscLayerFilterDataIter GetLayerFilterIterator() const {
    return VORNKelMiscLayerFilterDataIter(layer_filters_);
  }

  void SetSelectionSetCount(int count) { selection_sets_.Reset(count); }
  int GetSelectionSetCount() const { return selection_sets_.size(); }
  VORNKelMiscSelectionSet* GetOrCreateSelectionSet(int i) {
    return selection_sets_.GetOrCreate(i, this);
  }
  VORNKelMiscSelectionSetDataIter GetSelectionSetIterator() const {
    return VORNKelMiscSelectionSetDataIter(selection_sets_);
  }

  void SetGroupCount(int count) { groups_.Reset(count); }
  int GetGroupCount() const { return groups_.size(); }
  VORNKelMiscGroup* GetOrCreateGroup(int i) { return groups_.GetOrCreate(i, this); }
  VORNKelMiscGroupDataIter GetGroupIterator() const { return VORNKelMiscGroupDataIter(groups_); }

  void SetUserPropertiesCount(int count) { user_properties_.Reset(count); }
  int GetUserPropertiesCount() const { return user_properties_.size(); }
  VORNKelMiscUserProperties* GetOrCreateUserProperties(int i) {
    return user_properties_.GetOrCreate(i);
  }
  VORNKelMiscUserPropertiesDataIter GetUserPropertiesIterator() const {
    return VORNKelMiscUserPropertiesDataIter(user_properties_);
  }

  void SetMaterialsCount(int count) { materials_.Reset(count); }
  int GetMaterialsCount() const { return materials_.size(); }
  VORNKelMiscMaterial* GetOrCreateMaterial(int i) { return materials_.GetOrCreate(i, this); }
  VORNKelMiscMaterialDataIter GetMaterialsIterator() const {
    return VORNKelMiscMaterialDataIter(materials_);
  }

  void SetNoteParametersCount(int count) { note_parameters_.Reset(count); }
  int GetNoteParametersCount() const { return note_parameters_.size(); }
  VORNKelMiscNoteParameters* GetOrCreateNoteParameters(int i) {
    return note_parameters_.GetOrCreate(i);
  }
  VORNKelMiscNoteParametersDataIter GetNoteParametersIterator() const {
    return VORNKelMiscNoteParametersDataIter(note_parameters_);
  }

  void SetSymmetryCount(int count) { symmetries_.Reset(count); }
  int GetSymmetryCount() const { return symmetries_.size(); }
  VORNKelMiscSymmetryData* GetOrCreateSymmetryData(int i) {
    return symmetries_.GetOrCreate(i, this);
  }
  VORNKelMiscSymmetryDataIter GetSymmetryDataIterator() const {
    return VORNKelMiscSymmetryDataIter(symmetries_);
  }

  void SetDisplaySetsCount(int count) { display_sets_.Reset(count); }
  int GetDisplaySetsCount() const { return display_sets_.size(); }
  VORNKelMiscDisplaySet* GetOrCreateDisplaySet(int i) { return display_sets_.GetOrCreate(i, this); }
  VORNKelMiscDisplaySetDataIter GetDisplaySetsIterator() const {
    return VORNKelMiscDisplaySetDataIter(display_sets_);
  }

  /// Unlike the other counts, this one can be set only once: a store that has layer slots keeps
  /// them.
  void SetLayerCount(int count);
  int GetLayerCount() const { return static_cast<int>(layers_.size()); }
  /// The layer in slot `i`, made with `id` on first request; null outside the count.
  ///
  /// With `by_id`, a layer that has `id` is taken from whichever slot holds it, and a layer with
  /// another id in slot `i` gives null.
  VORNKelMiscLayerData* GetOrCreateLayer(int i, int id, bool by_id);
  VORNKelMiscLayerDataIter GetLayerIterator() const { return VORNKelMiscLayerDataIter(*this); }

  /// The id of the current layer; -1 for none.
  int GetLayerCurrent() const { return current_layer_; }
  void SetLayerCurrent(int id) { current_layer_ = id; }

  /// A table of `count` empty slots, to fill and hand to `SetLayerArray`.
  static LayerArray GetEmptyLayerArray(int count);
  /// Takes `count` slots of `layers` in place of the store's own, and answers true. The layers that
  /// it had before are no longer listed, but live as long as the store.
  bool SetLayerArray(LayerArray layers, int count);

 private:
  friend class VORNKelMiscLayerDataIter;

  VORNKelMiscLayerData* GetLayerAt(int i) const;
  /// The layer in the lowest slot that has `id`; null for none.
  VORNKelMiscLayerData* FindLayer(int id) const;
  void IndexLayer(int i);

  vornkel::SlotTable<VORNKelMiscWCS> coordinate_systems_;
  vornkel::SlotTable<VORNKelMiscLayerFilter> layer_filters_;
  vornkel::SlotTable<VORNKelMiscSelectionSet> selection_sets_;
  vornkel::SlotTable<VORNKelMiscGroup> groups_;
  vornkel::SlotTable<VORNKelMiscUserProperties> user_properties_;
  vornkel::SlotTable<VORNKelMiscMaterial> materials_;
  vornkel::SlotTable<VORNKelMiscNoteParameters> note_parameters_;
  vornkel::SlotTable<VORNKelMiscSymmetryData> symmetries_;
  vornkel::SlotTable<VORNKelMiscDisplaySet> display_sets_;

  LayerArray layers_;
  std::unordered_map<int, int> layer_slots_;  // For each id, the lowest slot that has it.
  std::vector<LayerArray> replaced_layers_;
  int current_layer_ = -1;
};

/// The store's inter-process record, which leaves out empty slots. Read it into a new store.
VORNKEL_API VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNKelMiscDataImpl& store);
VORNKEL_API VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelMiscDataImpl& store);
