// The inter-process record of a part's miscellaneous data. For each kind there is a plain record
// with its field list, `Capture`, which takes it from an item, and `Restore`, which fills an item.

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include <VORNKel/MiscDataImpl.h>

#include "core/Wire.h"

namespace vornkel {
namespace {

using Store = VORNKelMiscDataImpl;
using PersistentIDs = std::vector<VORNPersistentID>;

// The iterator is taken by value and starts before its first element, so `Next` must come before
// `Current`.
PersistentIDs Gather(VORNKelEntityPIDIter entities) {
  PersistentIDs ids;
  while (entities.Next()) ids.push_back(entities.Current());
  return ids;
}

// Working coordinate systems

struct StreamWCS {
  // When false, the four arrays below still travel, but `Restore` does not apply them.
  bool has_axes = false;
  double origin[3] = {}, x[3] = {}, y[3] = {}, z[3] = {};
  bool active = false;
  VORNString identifier;
  VORNString name;
  bool show = true;
  int layer = -1;
  bool has_color = false;
  unsigned red = 0, green = 0, blue = 0, alpha = 0;
};

// Hands the members to the wire in a set order. As the wire is a template parameter, one list can
// serve both directions. A member that is missing here does not travel, and a change of order
// changes the format, so both processes must agree on it.
template <class Wire>
void Fields(Wire& wire, StreamWCS& wcs) {
  wire(wcs.has_axes, wcs.origin, wcs.x, wcs.y, wcs.z, wcs.active);
  wire(wcs.identifier, wcs.name, wcs.show, wcs.layer);
  wire(wcs.has_color, wcs.red, wcs.green, wcs.blue, wcs.alpha);
}

// The getters for axes and color write their outputs even when they return false, so the two flags
// must travel with the values.
StreamWCS Capture(const VORNKelMiscWCSData& wcs) {
  StreamWCS record;
  record.has_axes = wcs.GetAxis(record.origin, record.x, record.y, record.z);
  record.active = wcs.GetActiveState();
  wcs.GetAttributes(record.identifier, record.name, record.show, record.layer);
  record.has_color = wcs.GetColor(record.red, record.green, record.blue, record.alpha);
  return record;
}

void Restore(const StreamWCS& record, VORNKelMiscWCS& wcs) {
  if (record.has_axes) wcs.SetAxis(record.origin, record.x, record.y, record.z);
  wcs.SetActiveState(record.active);
  wcs.SetAttributes(record.identifier, record.name, record.show, record.layer);
  // `SetColor` marks the color as set, whatever its values. Without this test a system that has no
  // color would arrive with one of four zeros.
  if (record.has_color) wcs.SetColor(record.red, record.green, record.blue, record.alpha);
}

// Layers

struct StreamLayer {
  using RGB = std::array<unsigned short, 3>;

  // `Restore` for a layer does not use the id; `RestoreLayers` passes it when it asks the store
  // for the layer.
  int id = 0;
  StreamHasValue<VORNString> name;
  bool current = false;
  // Color and alpha are separate optionals, since a layer may have one without the other.
  StreamHasValue<RGB> color;
  StreamHasValue<unsigned short> alpha;
  PersistentIDs entities;
};

template <class Wire>
void Fields(Wire& wire, StreamLayer& layer) {
  wire(layer.id, layer.name, layer.current, layer.color, layer.alpha, layer.entities);
}

StreamLayer Capture(const VORNKelMiscLayerData& layer) {
  StreamLayer record;
  record.id = layer.GetID();
  record.name = ValueIfSet(layer, &VORNKelMiscLayerData::GetName);
  record.current = layer.IsCurrent();
  // The color is recorded only if the getter reports one; otherwise the optional stays empty and
  // the receiver sets no color.
  if (StreamLayer::RGB rgb{}; layer.GetRGBColor(rgb[0], rgb[1], rgb[2])) record.color = rgb;
  record.alpha = ValueIfSet(layer, &VORNKelMiscLayerData::GetAlpha);
  record.entities = Gather(layer.GetEntityIter());
  return record;
}

void Restore(const StreamLayer& record, VORNKelMiscLayerData& layer) {
  // A missing name is set as an empty one, whereas a missing color or alpha is not set at all.
  layer.SetName(record.name.value_or(""));
  layer.SetIsCurrent(record.current);
  if (const auto& rgb = record.color) layer.SetRGBColor((*rgb)[0], (*rgb)[1], (*rgb)[2]);
  if (record.alpha) layer.SetAlpha(*record.alpha);
  for (const VORNPersistentID& id : record.entities) layer.AddEntity(id);
}

// Layer filters

struct StreamLayerFilter {
  VORNString name;
  VORKelMiscLayerFilterType type{};
  bool current = false;
  std::vector<int> layer_ids;
};

template <class Wire>
void Fields(Wire& wire, StreamLayerFilter& filter) {
  wire(filter.name, filter.type, filter.current, filter.layer_ids);
}

// Reads the stored ids by index and not through `GetLayerIterator`, which gives nothing for an
// `All` filter and would lose its ids.
StreamLayerFilter Capture(const VORNKelMiscLayerFilterData& filter) {
  StreamLayerFilter record;
  filter.GetAttributes(record.name, record.type, record.current);
  for (int i = 0; i < filter.GetLayerCount(); ++i) {
    // `emplace_back` returns a reference to the new element, which the getter then fills in place.
    // The index is below the count, so the -1 for a bad index does not arise here.
    filter.GetLayerIndex(i, record.layer_ids.emplace_back());
  }
  return record;
}

void Restore(const StreamLayerFilter& record, VORNKelMiscLayerFilter& filter) {
  filter.SetAttributes(record.name, record.type, record.current);
  for (const int id : record.layer_ids) filter.AddLayer(id);
}

// Selection sets

struct StreamSelectionSet {
  VORNString name;
  bool state = false;
  PersistentIDs entities;
};

template <class Wire>
void Fields(Wire& wire, StreamSelectionSet& set) {
  wire(set.name, set.state, set.entities);
}

// Reads the entities by index, which keeps their order in the record.
StreamSelectionSet Capture(const VORNKelMiscSelectionSetData& set) {
  StreamSelectionSet record;
  set.GetAttributes(record.name, record.state);
  for (int i = 0; i < set.GetSelectedEntityCount(); ++i) {
    record.entities.push_back(set.GetSelectedEntity(i));
  }
  return record;
}

void Restore(const StreamSelectionSet& record, VORNKelMiscSelectionSet& set) {
  set.SetAttributes(record.name, record.state);
  set.AddEntityTags(record.entities);
}

// Groups

using StreamGroup = PersistentIDs;

// The record is a bare list of ids, so groups have no struct and no field list of their own.
StreamGroup Capture(const VORNKelMiscGroupData& group) {
  StreamGroup record;
  for (int i = 0; i < group.GetGroupedEntityCount(); ++i) {
    record.push_back(group.GetGroupedEntity(i));
  }
  return record;
}

void Restore(const StreamGroup& record, VORNKelMiscGroup& group) { group.AddEntityTags(record); }

// User-property lists and note-parameter lists

struct StreamProperty {
  VORNString name;
  VORNKelMiscPropertyType type{};
  VORNString value;
};

template <class Wire>
void Fields(Wire& wire, StreamProperty& property) {
  wire(property.name, property.type, property.value);
}

// One record type serves both user properties and note parameters. The type of the target object
// decides which `Restore` runs.
struct StreamPropertyList {
  VORNString name;
  std::vector<StreamProperty> properties;
};

template <class Wire>
void Fields(Wire& wire, StreamPropertyList& list) {
  wire(list.name, list.properties);
}

// The list is passed for its name and the iterator for its contents, because the two kinds of list
// name their iterator getters differently. The receiver's count will be the number of properties
// that the iterator yields.
StreamPropertyList Capture(const PropertyList& list, VORNKelMiscPropertyDataIter properties) {
  StreamPropertyList record{list.GetName(), {}};
  for (const VORNKelMiscPropertyData& property : properties) {
    record.properties.push_back({property.GetName(), property.GetType(), property.GetValue()});
  }
  return record;
}

StreamPropertyList Capture(const VORNKelMiscUserPropertiesData& list) {
  return Capture(list, list.GetPropertyIterator());
}

StreamPropertyList Capture(const VORNKelMiscNoteParametersData& list) {
  return Capture(list, list.GetParameterIterator());
}

// Sets the value as it came. It does not go through `MakeProperty`, so the text is not rewritten
// on its way between processes.
VORNKelMiscProperty ToProperty(const StreamProperty& record) {
  VORNKelMiscProperty property;
  property.SetName(record.name);
  property.SetType(record.type);
  property.SetValue(record.value);
  return property;
}

// The count is set before the properties, which are then placed by index in the order of the
// record.
void Restore(const StreamPropertyList& record, VORNKelMiscUserProperties& list) {
  const int count = static_cast<int>(record.properties.size());
  list.SetName(record.name);
  list.SetPropertyCount(count);
  for (int i = 0; i < count; ++i) list.SetProperty(i, ToProperty(record.properties[i]));
}

// Same steps as for user properties, by way of the parameter methods.
void Restore(const StreamPropertyList& record, VORNKelMiscNoteParameters& list) {
  const int count = static_cast<int>(record.properties.size());
  list.SetName(record.name);
  list.SetParameterCount(count);
  for (int i = 0; i < count; ++i) list.SetParameter(i, ToProperty(record.properties[i]));
}

// Materials

/// The entries at one index of a material's two lists of IDs. Where one list is longer than the
/// other, its last entries travel alone.
struct StreamMaterialLinkedElement {
  StreamHasValue<VORNPersistentID> id;
  StreamHasValue<VORNPersistentID> source_id;
};

template <class Wire>
void Fields(Wire& wire, StreamMaterialLinkedElement& link) {
  wire(link.id, link.source_id);
}

struct StreamMaterial {
  StreamHasValue<VORNString> name;
  bool part_level = false;
  // The position in this container is the numeric value of the property, and an empty entry means
  // that the quantity was not set.
  VORNKelMiscMaterialData::Quantities quantities;
  std::vector<StreamMaterialLinkedElement> links;
};

template <class Wire>
void Fields(Wire& wire, StreamMaterial& material) {
  wire(material.name, material.part_level, material.quantities, material.links);
}

// Pairs the two id lists by index. Only persistent ids are recorded; the identifiers from
// `GetMaterialLinkedElement` are not part of the record.
StreamMaterial Capture(const VORNKelMiscMaterialData& material) {
  StreamMaterial record;
  record.name = ValueIfSet(material, &VORNKelMiscMaterialData::GetMaterialName);
  record.part_level = material.IsPartLevelMaterial();
  record.quantities = material.GetQuantities();
  // The loop needs no count, since both getters return false past their end. With 3 ids and 2
  // source ids, links 0 and 1 hold both, link 2 holds only the id, and index 3 ends the loop. This
  // relies on the lists having no gaps, which the material's setters ensure by dropping invalid
  // ids.
  for (int i = 0;; ++i) {
    StreamMaterialLinkedElement link;
    if (VORNPersistentID id; material.GetLinkedElementPID(i, id)) link.id = id;
    if (VORNPersistentID id; material.GetLinkedElementSourceID(i, id)) link.source_id = id;
    if (!link.id && !link.source_id) return record;
    record.links.push_back(std::move(link));
  }
}

// A material without a name gets no call to `SetMaterialName`, unlike layers and display sets,
// which get an empty name.
void Restore(const StreamMaterial& record, VORNKelMiscMaterial& material) {
  if (record.name) material.SetMaterialName(*record.name);
  material.SetIsPartLevel(record.part_level);
  // The index becomes the property again, so both processes must number the properties alike.
  // Empty entries are skipped and leave the target's slot as it is.
  for (int i = 0; i < std::ssize(record.quantities); ++i) {
    if (const auto& quantity = record.quantities[i]) {
      material.SetQuantity(VORNKelMiscMaterial::Property{i}, quantity->first, quantity->second);
    }
  }
  // Each setter appends to its own list. Entries that are missing occur only at the end of the
  // shorter list, so every id returns to the index it had.
  for (const StreamMaterialLinkedElement& link : record.links) {
    if (link.id) material.SetLinkedElementPID(*link.id);
    if (link.source_id) material.SetLinkedElementSourceID(*link.source_id);
  }
}

// Symmetries

struct StreamSymmetry {
  VORNKelMiscSymmetryTransformMode mode{};
  // The matrix by rows in entries 0 to 8 and the translation in 9 to 11, the layout that the
  // symmetry's constructor expects. All zeros mean that there is no transform.
  double transform[12] = {};
  VORNPersistentID element_id;
};

template <class Wire>
void Fields(Wire& wire, StreamSymmetry& symmetry) {
  wire(symmetry.mode, symmetry.transform, symmetry.element_id);
}

StreamSymmetry Capture(const VORNKelMiscSymmetryData& symmetry) {
  StreamSymmetry record;
  record.mode = symmetry.GetTransformMode();
  // The translation goes straight into the last three entries, while the matrix needs a 3x3 array
  // of its own and is then copied by row. On failure nothing is written, the zeros stay, and the
  // restored symmetry reports no transform either.
  if (double matrix[3][3]; symmetry.GetTransform(matrix, &record.transform[9]).IsSuccess()) {
    for (int row = 0; row < 3; ++row) std::copy_n(matrix[row], 3, &record.transform[3 * row]);
  }
  record.element_id = symmetry.GetLinkedElementPID();
  return record;
}

// Replaces the whole item with a new one built from the persistent id. The owner is read from the
// item first and passed on, because it belongs to the receiving process and is not in the record.
void Restore(const StreamSymmetry& record, VORNKelMiscSymmetryData& symmetry) {
  symmetry = {symmetry.GetOwningMiscData(), record.element_id, record.mode, record.transform};
}

// Display sets

struct StreamDisplaySet {
  StreamHasValue<VORNString> name;
  bool active = false;
  PersistentIDs entities;
};

template <class Wire>
void Fields(Wire& wire, StreamDisplaySet& set) {
  wire(set.name, set.active, set.entities);
}

// The values are matched to the members of `StreamDisplaySet` by position, so a change of their
// order there must be repeated here.
StreamDisplaySet Capture(const VORNKelMiscDisplaySetData& set) {
  return {ValueIfSet(set, &VORNKelMiscDisplaySetData::GetName), set.IsActive(),
          Gather(set.GetEntityIter())};
}

// A set without a name arrives with an empty one.
void Restore(const StreamDisplaySet& record, VORNKelMiscDisplaySet& set) {
  set.SetName(record.name.value_or(""));
  set.SetIsActive(record.active);
  for (const VORNPersistentID& id : record.entities) set.AddEntity(id);
}

// The store

struct StreamMiscData {
  // One vector for each kind of item. A new kind needs a member here and an entry in `Fields`,
  // `Capture` and `Restore` below. The compiler does not report one that was forgotten: its vector
  // just stays empty or unused.
  std::vector<StreamWCS> coordinate_systems;
  std::vector<StreamLayer> layers;
  std::vector<StreamLayerFilter> layer_filters;
  std::vector<StreamSelectionSet> selection_sets;
  std::vector<StreamGroup> groups;
  std::vector<StreamPropertyList> user_properties;
  std::vector<StreamPropertyList> note_parameters;
  std::vector<StreamMaterial> materials;
  std::vector<StreamSymmetry> symmetries;
  std::vector<StreamDisplaySet> display_sets;
};

// Fixes the order of the kinds on the wire.
template <class Wire>
void Fields(Wire& wire, StreamMiscData& data) {
  wire(data.coordinate_systems, data.layers, data.layer_filters, data.selection_sets, data.groups,
       data.user_properties, data.note_parameters, data.materials, data.symmetries,
       data.display_sets);
}

// The record type is whatever `Capture` returns for the iterator's item type. The call to
// `Current` inside decltype is not evaluated, so an empty iterator is fine and gives an empty
// vector. A new overload of `Capture` belongs above this template, where the call can find it.
template <class Iter>
auto CaptureAll(Iter items) {
  std::vector<decltype(Capture(items.Current()))> records;
  for (const auto& item : items) records.push_back(Capture(item));
  return records;
}

// Designated initializers must follow the order in which the struct declares its members.
StreamMiscData Capture(const Store& store) {
  return {
      .coordinate_systems = CaptureAll(store.GetWCSIterator()),
      .layers = CaptureAll(store.GetLayerIterator()),
      .layer_filters = CaptureAll(store.GetLayerFilterIterator()),
      .selection_sets = CaptureAll(store.GetSelectionSetIterator()),
      .groups = CaptureAll(store.GetGroupIterator()),
      .user_properties = CaptureAll(store.GetUserPropertiesIterator()),
      .note_parameters = CaptureAll(store.GetNoteParametersIterator()),
      .materials = CaptureAll(store.GetMaterialsIterator()),
      .symmetries = CaptureAll(store.GetSymmetryDataIterator()),
      .display_sets = CaptureAll(store.GetDisplaySetsIterator()),
  };
}

// Works for the kinds whose store methods have the same shape: one sets the count, the other gives
// the item at an index. The count must be set first, and `get_or_create` must give an item for
// each index below it, since the result is dereferenced without a test. With no records the count
// is still set, to 0.
template <class Record, class Item>
void RestoreAll(const std::vector<Record>& records, Store& store, void (Store::*set_count)(int),
                Item* (Store::*get_or_create)(int)) {
  const int count = static_cast<int>(records.size());
  (store.*set_count)(count);
  for (int i = 0; i < count; ++i) Restore(records[i], *(store.*get_or_create)(i));
}

// Layers can't use `RestoreAll`, because `GetOrCreateLayer` also takes the id and a flag.
void RestoreLayers(const std::vector<StreamLayer>& records, Store& store) {
  const int count = static_cast<int>(records.size());
  store.SetLayerCount(count);
  for (int i = 0; i < count; ++i) {
    const StreamLayer& record = records[i];
    // By slot, so that two layers with the same id stay two.
    VORNKelMiscLayerData* layer = store.GetOrCreateLayer(i, record.id, /*by_id=*/false);
    // A slot for which the store gives no layer is skipped, and the layers after it are still
    // restored.
    if (!layer) continue;
    Restore(record, *layer);
    // `Restore` has set only the layer's own flag; this tells the store as well, by id. If several
    // records are current, the store is told of each in turn.
    if (record.current) store.SetLayerCurrent(record.id);
  }
}

// Each kind is handled even if it has no records, so the store's count for it is then set to 0.
void Restore(const StreamMiscData& data, Store& store) {
  RestoreAll(data.coordinate_systems, store, &Store::SetWCSCount, &Store::GetOrCreateWCS);
  RestoreLayers(data.layers, store);
  RestoreAll(data.layer_filters, store, &Store::SetLayerFilterCount,
             &Store::GetOrCreateLayerFilter);
  RestoreAll(data.selection_sets, store, &Store::SetSelectionSetCount,
             &Store::GetOrCreateSelectionSet);
  RestoreAll(data.groups, store, &Store::SetGroupCount, &Store::GetOrCreateGroup);
  RestoreAll(data.user_properties, store, &Store::SetUserPropertiesCount,
             &Store::GetOrCreateUserProperties);
  RestoreAll(data.note_parameters, store, &Store::SetNoteParametersCount,
             &Store::GetOrCreateNoteParameters);
  RestoreAll(data.materials, store, &Store::SetMaterialsCount, &Store::GetOrCreateMaterial);
  RestoreAll(data.symmetries, store, &Store::SetSymmetryCount, &Store::GetOrCreateSymmetryData);
  RestoreAll(data.display_sets, store, &Store::SetDisplaySetsCount, &Store::GetOrCreateDisplaySet);
}

}  // namespace
}  // namespace vornkel

// The whole store is captured into a record before the writing starts.
VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNKelMiscDataImpl& store) {
  return vornkel::WriteRecord(out, vornkel::Capture(store));
}

// The whole record is read before `Restore` begins, so an exception while reading leaves the store
// as it was.
VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelMiscDataImpl& store) {
  vornkel::Restore(vornkel::ReadRecord<vornkel::StreamMiscData>(in), store);
  return in;
}
