/*
 * Reads the part's coordinate systems, layers, filters, sets, properties, notes, material and
 * symmetries, and answers the document feature exporter's queries about them. The constructor of
 * `MiscDataReader` does all the parsing, in an order that lets later records refer to earlier
 * ones. What callers address by identifier goes into the entity table of the source, and the
 * reader keeps lists of pointers to it. Layers, which callers address by number, and symmetries
 * and material parameters, which they address by index, are held by the reader itself. The getters
 * then look a record up and copy from it.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include <VORNDocumentFeatureRep/DocumentFeatureExporter.h>

#include "backend/format/Sections.h"

namespace vornkel::format {
namespace {

using Entities = std::vector<const Entity*>;
using Vector = std::array<double, 3>;
using Transform = std::array<double, 12>;

// The numbers are handed to callers unchanged by `GetLayerFilterType`, so they are part of the
// interface and not free to change. The constant below has to match the entry "other".
constexpr EnumName<int> kFilterTypes[] = {{0, "all"}, {1, "current"}, {2, "other"}};
constexpr int kOtherFilter = 2;
// As with the filter types, `GetIthSymmetryData` gives these numbers out as they are.
constexpr EnumName<int> kSymmetryModes[] = {{0, "none"}, {1, "opposite"}, {2, "both"}};
constexpr int kNoSymmetryMode = 0;

struct CoordinateSystem : Entity {
  // Nine numbers for the axes, row by row, and then three for the origin, as `Join` lays them out.
  Transform transform{};
  bool active = false;
};

/// A selection set, a group or a display set.
struct EntitySet : Entity {
  Entities members;
  bool active = false;
};

// Not an entity, because callers name a layer by its number. Its attributes are therefore a member
// that `ReadLayer` fills itself.
struct Layer {
  Attributes attributes;
  bool current = false;
  Entities members;
};

struct LayerFilter : Entity {
  int filter_type = kOtherFilter;
  bool current = false;
  // Layer numbers as the file gives them, not checked against the layers that were read.
  std::vector<int> layers;
};

// Gives a property an identifier of its own, by which callers ask for its name, value and type.
struct PropertyEntity : Entity {
  Property property;
};

/// A list of user properties, or a note.
struct PropertySet : Entity {
  std::vector<const PropertyEntity*> properties;
};

struct Symmetry {
  // Null when the file names no element for the symmetry.
  const Entity* element = nullptr;
  int mode = kNoSymmetryMode;
  Transform transform{};
};

// Lays the rows end to end and puts `last` behind them: the identity and {5, 6, 7} give 1, 0, 0,
// 0, 1, 0, 0, 0, 1, 5, 6, 7. Three rows of three and the last three fill the twelve places
// exactly.
Transform Join(const std::array<Vector, 3>& rows, const Vector& last) {
  Transform transform{};
  auto next = transform.begin();
  // Each copy answers the place where it stopped, and the next row starts there.
  for (const Vector& row : rows) next = std::ranges::copy(row, next).out;
  std::ranges::copy(last, next);
  return transform;
}

// Stands in for axes or a matrix that the file leaves out.
constexpr std::array<Vector, 3> kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Scales 0 to 1 onto 0 to 255, rounding to the nearest and halves upwards: 0.5 gives 127.5 and so
// 128. The range is not checked here, so the fraction has to lie within it already.
unsigned short ToChannel(double fraction) {
  return static_cast<unsigned short>(std::lround(fraction * 255));
}

class MiscDataReader final : public Reader<VORNDocumentFeatureExporter> {
 public:
  // The order matters, since references are looked up in the entity table as it stands at that
  // moment. A group, for example, is read when the selection sets are already there, but not the
  // other way round.
  explicit MiscDataReader(const Source& source) : Reader(&source.document) {
    const Json section = source.section;
    EntityTable& entities = source.entities;
    for (Json json : section["coordinateSystems"].Elements()) ReadCoordinateSystem(json, entities);
    for (Json json : section["layers"].Elements()) ReadLayer(json, entities);
    // Kept apart from the "current" flag of each layer, and not compared with it or with the
    // numbers read above.
    current_layer_ = section["currentLayer"].Optional<int>();
    for (Json json : section["layerFilters"].Elements()) ReadLayerFilter(json, entities);
    selection_sets_ =
        ReadSets(section["selectionSets"], VORNDocumentFeatureTypeSelectionSet, entities);
    groups_ = ReadSets(section["groups"], VORNDocumentFeatureTypeGroup, entities);
    display_sets_ = ReadSets(section["displaySets"], "DisplaySet", entities);
    user_properties_ = ReadPropertySets(section["userProperties"],
                                        VORNDocumentFeatureTypeUserProperties, entities);
    notes_ = ReadPropertySets(section["notes"], VORNDocumentFeatureTypeNote, entities);
    material_ = ReadParameters(section["material"]);
    for (Json json : section["symmetries"].Elements()) ReadSymmetry(json, entities);
  }

  // Coordinate systems

  VORNResult GetNumberOfReferenceAxisSystems(int& count) override {
    return GiveCount(systems_, count);
  }
  VORNResult GetReferenceAxisSystemAt(int index, VORNIdentifier& system) override {
    return GiveAt(systems_, index, system);
  }
  // Writes twelve numbers, so the caller's array must have room for them all.
  VORNResult GetTransformFromReferenceAxisSystem(const VORNIdentifier& system, double transform[12],
                                                 double&) override {
    return With<CoordinateSystem>(system, [&](const auto& s) {
      std::ranges::copy(s.transform, transform);
      return VORNResult::Success;
    });
  }
  VORNResult GetStateFromReferenceAxisSystem(const VORNIdentifier& system, bool& active) override {
    return With<CoordinateSystem>(system, [&](const auto& s) { return Give(s.active, active); });
  }

  // Selection sets and groups

  VORNResult GetNumberOfSelectionSets(int& count) override {
    return GiveCount(selection_sets_, count);
  }
  VORNResult GetIthSelectionSet(int index, VORNIdentifier& set) override {
    return GiveAt(selection_sets_, index, set);
  }
  // Works on the record that selection sets, groups and display sets share, which is why the group
  // getters below can simply forward to the ones here.
  VORNResult GetSelectionSetState(const VORNIdentifier& set, bool& state) override {
    return With<EntitySet>(set, [&](const auto& s) { return Give(s.active, state); });
  }
  VORNResult GetNoEntitiesForSelectionSet(const VORNIdentifier& set, int& count) override {
    return With<EntitySet>(set, [&](const auto& s) { return GiveCount(s.members, count); });
  }
  VORNResult GetIthEntityFromSelectionSet(const VORNIdentifier& set, int index,
                                          VORNIdentifier& entity) override {
    return With<EntitySet>(set, [&](const auto& s) { return GiveAt(s.members, index, entity); });
  }

  VORNResult GetNumberOfGroups(int& count) override { return GiveCount(groups_, count); }
  VORNResult GetIthGroup(int index, VORNIdentifier& group) override {
    return GiveAt(groups_, index, group);
  }
  VORNResult GetNoEntitiesInGroup(const VORNIdentifier& group, int& count) override {
    return GetNoEntitiesForSelectionSet(group, count);
  }
  VORNResult GetIthEntityFromGroup(const VORNIdentifier& group, int index,
                                   VORNIdentifier& entity) override {
    return GetIthEntityFromSelectionSet(group, index, entity);
  }

  // Layer filters

  VORNResult GetNumberLayerFilters(int& count) override { return GiveCount(filters_, count); }
  VORNResult GetIthLayerFilter(int index, VORNIdentifier& filter) override {
    return GiveAt(filters_, index, filter);
  }
  VORNResult GetNumberOfLayersInLayerFilter(const VORNIdentifier& filter, int& count) override {
    return With<LayerFilter>(filter, [&](const auto& f) { return GiveCount(f.layers, count); });
  }
  // Answers a layer's number, which callers can pass on to the layer getters.
  VORNResult GetIthLayerInLayerFilter(const VORNIdentifier& filter, int index,
                                      int& layer) override {
    return With<LayerFilter>(filter, [&](const auto& f) { return GiveAt(f.layers, index, layer); });
  }
  VORNResult GetLayerFilterType(const VORNIdentifier& filter, int& type) override {
    return With<LayerFilter>(filter, [&](const auto& f) { return Give(f.filter_type, type); });
  }
  VORNResult GetLayerFilterName(const VORNIdentifier& filter, VORNString& name) override {
    return With<LayerFilter>(filter, [&](const auto& f) { return Give(f.attributes.name, name); });
  }
  VORNResult GetIsLayerFilterCurrent(const VORNIdentifier& filter, bool& current) override {
    return With<LayerFilter>(filter, [&](const auto& f) { return Give(f.current, current); });
  }

  // Layers

  VORNResult GetNumberOfLayers(int& count) override { return GiveCount(layer_numbers_, count); }
  VORNResult GetIthLayer(int index, int& layer) override {
    return GiveAt(layer_numbers_, index, layer);
  }
  // Without a current layer in the file the optional is empty, and `GiveIfSet` deals with that
  // case.
  VORNResult GetCurrentLayer(int& layer) override { return GiveIfSet(current_layer_, layer); }
  VORNResult GetNumberOfEntitiesInLayer(int layer, int& count) override {
    return WithLayer(layer, [&](const Layer& l) { return GiveCount(l.members, count); });
  }
  VORNResult GetIthEntityInLayer(int layer, int index, VORNIdentifier& entity) override {
    return WithLayer(layer, [&](const Layer& l) { return GiveAt(l.members, index, entity); });
  }
  VORNResult GetLayerName(int layer, VORNString& name) override {
    return WithLayer(layer, [&](const Layer& l) { return GiveIfSet(l.attributes.name, name); });
  }
  VORNResult GetLayerState(int layer, bool& current) override {
    return WithLayer(layer, [&](const Layer& l) { return Give(l.current, current); });
  }
  // The three outputs are written together or not at all. An unknown layer fails in `WithLayer`,
  // while a known one without a colour answers `NotAvailable`.
  VORNResult GetLayerRGBColor(int layer, unsigned short& red, unsigned short& green,
                              unsigned short& blue) override {
    return WithLayer(layer, [&](const Layer& l) {
      const auto& color = l.attributes.More().color;
      if (!color) return VORNResult::NotAvailable;
      red = ToChannel((*color)[0]);
      green = ToChannel((*color)[1]);
      blue = ToChannel((*color)[2]);
      return VORNResult::Success;
    });
  }
  VORNResult GetLayerAlpha(int layer, unsigned short& alpha) override {
    return WithLayer(layer, [&](const Layer& l) {
      const auto& fraction = l.attributes.More().alpha;
      // The opacity is scaled to the same 0 to 255 as the colour channels.
      return fraction ? Give(ToChannel(*fraction), alpha) : VORNResult::NotAvailable;
    });
  }

  // User properties and notes

  VORNResult GetNumberOfUserProperties(int& count) override {
    return GiveCount(user_properties_, count);
  }
  VORNResult GetIthUserProperties(int index, VORNIdentifier& list) override {
    return GiveAt(user_properties_, index, list);
  }
  VORNResult GetNameOfUserProperties(const VORNIdentifier& list, VORNString& name) override {
    return With<PropertySet>(list, [&](const auto& s) { return Give(s.attributes.name, name); });
  }
  VORNResult GetNumberOfUserProperty(const VORNIdentifier& list, int& count) override {
    return With<PropertySet>(list, [&](const auto& s) { return GiveCount(s.properties, count); });
  }
  VORNResult GetIthUserProperty(const VORNIdentifier& list, int index,
                                VORNIdentifier& property) override {
    return With<PropertySet>(list,
                             [&](const auto& s) { return GiveAt(s.properties, index, property); });
  }
  // Serves the properties of user lists and of notes alike. The type goes out as the number behind
  // its enumerator, so the order of that enumeration matters to callers.
  VORNResult GetUserPropertyInfo(const VORNIdentifier& property, VORNString& name,
                                 VORNString& value, int& type) override {
    return With<PropertyEntity>(property, [&](const auto& entity) {
      name = entity.property.name;
      value = entity.property.value;
      return Give(static_cast<int>(entity.property.type), type);
    });
  }

  VORNResult GetNumberOfNotes(int& count) override { return GiveCount(notes_, count); }
  VORNResult GetIthNote(int index, VORNIdentifier& note) override {
    return GiveAt(notes_, index, note);
  }
  // Notes are stored as property sets, so this and the three getters after it forward to those for
  // user properties.
  VORNResult GetNameOfNote(const VORNIdentifier& note, VORNString& name) override {
    return GetNameOfUserProperties(note, name);
  }
  VORNResult GetNumberOfParametersInNote(const VORNIdentifier& note, int& count) override {
    return GetNumberOfUserProperty(note, count);
  }
  VORNResult GetIthParameterFromNote(const VORNIdentifier& note, int index,
                                     VORNIdentifier& parameter) override {
    return GetIthUserProperty(note, index, parameter);
  }
  VORNResult GetParameterInfo(const VORNIdentifier& parameter, VORNString& name, VORNString& value,
                              int& type) override {
    return GetUserPropertyInfo(parameter, name, value, type);
  }

  // The part's material, symmetries and display sets

  VORNResult GetNumberOfMaterialPropertyParams(int& count) override {
    return GiveCount(material_, count);
  }
  VORNResult GetIthMaterialPropertyParam(int index, VORNIdentifier& parameter) override {
    const VORNParamInfo* info = At(material_, index);
    if (!info) return VORNResult::Failure;
    // The identifier is made from the parameter's address inside `material_`. That vector is
    // filled once in the constructor and must not change afterwards, or identifiers already given
    // out would point to freed memory.
    return Give(VORNIdentifier(info, VORNDocumentFeatureTypeMaterialParameter), parameter);
  }

  VORNResult GetNumberOfSymmetryData(int& count) override { return GiveCount(symmetries_, count); }
  // Symmetries have no identifier, so everything about one is answered in a single call.
  VORNResult GetIthSymmetryData(int& index, VORNIdentifier& element, int& mode,
                                double transform[12]) override {
    const Symmetry* symmetry = At(symmetries_, index);
    if (!symmetry) return VORNResult::Failure;
    // Without an element the caller's identifier stays as it was; the mode and the transform are
    // still given.
    if (symmetry->element) element = symmetry->element->Identifier();
    std::ranges::copy(symmetry->transform, transform);
    return Give(symmetry->mode, mode);
  }

  VORNResult GetNumberOfDisplaySets(int& count) override { return GiveCount(display_sets_, count); }
  // A display set is given out whole, with its members turned into identifiers, where the other
  // sets have getters for one member at a time.
  VORNResult GetIthDisplaySet(int& index, DisplaySet& set) override {
    // `At` is used for its range check; the index may be used directly after it.
    if (!At(display_sets_, index)) return VORNResult::Failure;
    const EntitySet& found = *display_sets_[index];
    VORNIdentifiers members;
    for (const Entity* member : found.members) members.push_back(member->Identifier());
    return Give(DisplaySet{{found.attributes.name, members}, found.active}, set);
  }

 private:
  void ReadCoordinateSystem(Json json, EntityTable& entities) {
    auto& system =
        entities.Add<CoordinateSystem>(json, VORNDocumentFeatureTypeReferenceAxisSystem, this);
    // Each half has its own fallback, so a system without axes is only shifted, and one without an
    // origin sits at zero.
    system.transform = Join(json["axes"].Get(kIdentity), json["origin"].Get(Vector{}));
    system.active = json["active"].Get(false);
    systems_.push_back(&system);
  }

  // Needs the entity table only to look members up, as a layer adds no record to it.
  void ReadLayer(Json json, const EntityTable& entities) {
    const int number = json["number"].Get<int>();
    // Finds a duplicate and makes the new entry in one lookup. An existing layer is left untouched
    // by it.
    const auto [entry, is_new] = layers_.try_emplace(number);
    if (!is_new) json["number"].Fail("two layers have this number");
    Layer& layer = entry->second;
    layer.attributes.Read(json);
    layer.current = json["current"].Get(false);
    layer.members = entities.FindAll(json["entities"]);
    // The map has no order of its own, so the numbers are listed here for `GetIthLayer`. A refused
    // duplicate does not get this far, which keeps the list free of repeats.
    layer_numbers_.push_back(number);
  }

  void ReadLayerFilter(Json json, EntityTable& entities) {
    auto& filter = entities.Add<LayerFilter>(json, VORNDocumentFeatureTypeLayerFilter, this);
    // A filter that states no type counts as "other", the same as the default of the struct.
    filter.filter_type = json["type"].Enum(kFilterTypes, kOtherFilter);
    filter.current = json["current"].Get(false);
    json["layers"].Update(filter.layers);
    filters_.push_back(&filter);
  }

  // Reads selection sets, groups and display sets, which differ only in the type string that their
  // identifiers carry. The answer keeps the order of the list.
  std::vector<const EntitySet*> ReadSets(Json list, const char* type, EntityTable& entities) {
    std::vector<const EntitySet*> sets;
    for (Json json : list.Elements()) {
      Entities members = entities.FindAll(json["entities"]);  // First, so no set holds itself.
      auto& set = entities.Add<EntitySet>(json, type, this);
      set.members = std::move(members);
      set.active = json["active"].Get(false);
      sets.push_back(&set);
    }
    return sets;
  }

  // Reads user properties and notes. These records come from parsed lists and not straight from a
  // JSON entry, so they are added by `AddUnlisted`, and the name is set by hand.
  std::vector<const PropertySet*> ReadPropertySets(Json lists, const char* type,
                                                   EntityTable& entities) {
    std::vector<const PropertySet*> sets;
    for (const PropertyList& list : ReadPropertyLists(lists)) {
      auto& set = entities.AddUnlisted<PropertySet>(type, this);
      set.attributes.name = list.name;
      for (const Property& property : list.properties) {
        // Each property becomes a record of its own, with the same type string as the list that
        // holds it.
        auto& entity = entities.AddUnlisted<PropertyEntity>(type, this);
        entity.property = property;
        set.properties.push_back(&entity);
      }
      sets.push_back(&set);
    }
    return sets;
  }

  void ReadSymmetry(Json json, const EntityTable& entities) {
    // The reference is used only within this call, because the next `emplace_back` may move the
    // symmetries.
    Symmetry& symmetry = symmetries_.emplace_back();
    if (const Json element = json["element"]) symmetry.element = &entities.Find(element);
    symmetry.mode = json["mode"].Enum(kSymmetryModes, kNoSymmetryMode);
    // Laid out like a coordinate system: the matrix first, then the translation, with the identity
    // and zero where the file leaves them out.
    symmetry.transform = Join(json["matrix"].Get(kIdentity), json["translation"].Get(Vector{}));
  }

  // Does for layer numbers what `With` does for identifiers: it finds the record and passes it to
  // `answer`, whose result it returns. An unknown number is a failure, and `answer` is not called.
  template <class Answer>
  VORNResult WithLayer(int number, Answer answer) const {
    const auto found = layers_.find(number);
    if (found == layers_.end()) return VORNResult::Failure;
    return answer(found->second);
  }

  // This list and the other lists of pointers refer to records in the entity table. Their order is
  // that of the file, and a getter's index counts along it.
  std::vector<const CoordinateSystem*> systems_;
  std::vector<int> layer_numbers_;  // In the file's order.
  // Looked up by number in `WithLayer`; holds the same layers as `layer_numbers_`.
  std::unordered_map<int, Layer> layers_;
  std::optional<int> current_layer_;
  std::vector<const LayerFilter*> filters_;
  std::vector<const EntitySet*> selection_sets_;
  std::vector<const EntitySet*> groups_;
  std::vector<const EntitySet*> display_sets_;
  std::vector<const PropertySet*> user_properties_;
  std::vector<const PropertySet*> notes_;
  // Held by value, and identifiers point right into it, so it has to stay as the constructor left
  // it.
  std::vector<VORNParamInfo> material_;
  std::vector<Symmetry> symmetries_;
};

}  // namespace

// The section is read in full before this returns; the getters parse nothing.
VORNExportRepresentationHandle ReadMiscData(const Source& source) {
  return new MiscDataReader(source);
}

}  // namespace vornkel::format
