/*
 * Turns the manufacturing section of a file into feature records and answers the exporter's
 * queries from them. All parsing happens in the constructor of `ManufacturingReader`:
 * `FeatureParser` reads each listed feature, descends into the base feature of a pattern, and puts
 * the records into the entity table of the source. The reader keeps pointers to the listed
 * features alone; base features and instances are reached through their pattern. Afterwards the
 * getters take an identifier, use `With` to get at the record type they need, and copy values out.
 */
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <VORNManufacturingRep/ManufacturingExporter.h>

#include "backend/format/Sections.h"

namespace vornkel::format {
namespace {

using Type = VORNManufacturingFeatureType;
using Key = VORNPatternInstanceKey;

// Holes, threads and patterns all carry this one type string, and `Feature::kind` tells them
// apart. The instances a pattern states carry the second.
constexpr char kFeatureType[] = "ManufacturingFeature";
constexpr char kInstanceType[] = "PatternInstance";

// A few digits in a file state any number of instances, and an import makes every one of them.
constexpr int kMaxCountedInstances = 1'000'000;

// A new kind needs an entry here and, unless it is a hole, its own case in `FeatureParser::Read`,
// whose default branch reads a hole.
constexpr EnumName<Type> kTypes[] = {
    {Type::SimpleHole, "simpleHole"},
    {Type::TaperHole, "taperHole"},
    {Type::CounterBoreHole, "counterBoreHole"},
    {Type::CounterSinkHole, "counterSinkHole"},
    {Type::CounterDrillHole, "counterDrillHole"},
    {Type::Thread, "thread"},
    {Type::RectangularPattern, "rectangularPattern"},
    {Type::CircularPattern, "circularPattern"},
    {Type::UserDefinedPattern, "userDefinedPattern"},
    {Type::Unclassified, "unclassified"},
};

constexpr EnumName<VORNHoleBottomType> kHoleBottoms[] = {
    {VORNHoleBottomType::Flat, "flat"},
    {VORNHoleBottomType::Conical, "conical"},
    {VORNHoleBottomType::Through, "through"},
};

constexpr EnumName<VORNThreadKind> kThreadKinds[] = {
    {VORNThreadKind::Internal, "internal"},
    {VORNThreadKind::External, "external"},
};

constexpr EnumName<VORNThreadBottomType> kThreadBottoms[] = {
    {VORNThreadBottomType::Depth, "depth"},
    {VORNThreadBottomType::SupportDepth, "supportDepth"},
    {VORNThreadBottomType::LimitingElement, "limitingElement"},
};

constexpr EnumName<VORNThreadDesignationSystem> kDesignationSystems[] = {
    {VORNThreadDesignationSystem::ISO, "iso"},
    {VORNThreadDesignationSystem::Other, "other"},
};

/// A feature, or an instance of a pattern.
struct Linked : Entity {
  // Pointers to records of the entity table, which this struct does not own.
  std::vector<const Entity*> linked;
  std::vector<const Entity*> top_limits;
};

struct Feature : Linked {
  Type kind = Type::Unclassified;
};

struct Hole : Feature {
  VORNHoleData data;
  // Set exactly when the file gives the hole a thread; `IsHoleThreaded` reports just that.
  std::optional<VORNHoleThreadData> thread;
  // Starts as the not-given marker, so an angle missing from the file can be told from an angle of
  // zero.
  double taper_angle = VORNNotGiven::kNumber;
  VORNCounterDrillData mouth;  // A counter-bore and a counter-sink have some of its values.
};

struct Thread : Feature {
  VORNThreadData data;
};

struct Pattern : Feature {
  // Null only until `ReadPattern` has read the base feature, which it does before anything can ask
  // for it.
  const Feature* base = nullptr;
  VORNCircularPatternData data;  // The other kinds have some of its values.
  bool simplified = false;
  // Filled for user-defined patterns alone. The index into it is also the first number of the
  // instance's key.
  std::vector<VORNPoint3D> positions;
  std::map<Key, const Linked*> instances;  // Those of which the file says something.
  // Both lists hold keys in the form callers use, in the order in which the file states the
  // instances.
  std::vector<Key> visible;
  std::vector<Key> deactivated;
};

// Takes the object that directly holds the three values, so the same names serve a hole, its mouth
// and its thread.
VORNToleratedDiameter ReadDiameter(Json json) {
  VORNToleratedDiameter diameter;
  json["diameter"].Update(diameter.value);
  json["maxTolerance"].Update(diameter.max_tolerance);
  json["minTolerance"].Update(diameter.min_tolerance);
  return diameter;
}

// Fills the part that a hole's thread and a thread feature have in common; the callers read the
// diameter themselves, because only the hole's has tolerances.
void ReadThreading(Json json, VORNThreadingData& data) {
  json["depth"].Update(data.depth);
  json["pitch"].Update(data.pitch);
  // The file states the exception: without "leftHanded" the thread is right-handed, whatever
  // `data` held before.
  data.right_handed = !json["leftHanded"].Get(false);
  json["designation"].Update(data.designation);
  data.designation_system =
      json["designationSystem"].Enum(kDesignationSystems, data.designation_system);
}

/// Reads the features of one part.
class FeatureParser {
 public:
  // The reader is still being constructed when it arrives here. The parser passes its address on
  // to the entity table and calls nothing on it.
  FeatureParser(EntityTable& entities, VORNRepresentation& reader)
      : entities_(entities), reader_(reader) {}

  // Reads one feature and everything below it. `ReadPattern` calls back into this method for its
  // base, so patterns may nest. The reference answered is to a record in the entity table and
  // outlives the parser.
  const Feature& Read(Json json) {
    switch (const Type type = json["type"].Enum(kTypes)) {
      case Type::Unclassified:
        return AddFeature<Feature>(json, type);
      case Type::Thread:
        return ReadThread(json);
      case Type::RectangularPattern:
      case Type::CircularPattern:
      case Type::UserDefinedPattern:
        return ReadPattern(json, type);
      // The five kinds of hole, which share one record and one set of fields.
      default:
        return ReadHole(json, type);
    }
  }

 private:
  // The step common to features and instances. The linked entities and top limits are looked up at
  // once, so what they name has to be in the entity table before this section is read.
  template <class T>
  T& Add(Json json, const char* type) {
    T& entity = entities_.Add<T>(json, type, &reader_);
    entity.linked = entities_.FindAll(json["linked"]);
    entity.top_limits = entities_.FindAll(json["topLimits"]);
    return entity;
  }

  template <class T>
  T& AddFeature(Json json, Type type) {
    T& feature = Add<T>(json, kFeatureType);
    // Set before the caller reads any more, since `ReadPlace` later goes by the kind.
    feature.kind = type;
    return feature;
  }

  const Hole& ReadHole(Json json, Type type) {
    Hole& hole = AddFeature<Hole>(json, type);
    // Falls back on the feature's own name, which `AddFeature` has to have read by now.
    hole.data.name = json["holeName"].Get(hole.attributes.name);
    hole.data.diameter = ReadDiameter(json);
    json["depth"].Update(hole.data.depth);
    json["tipAngle"].Update(hole.data.tip_angle);
    hole.data.bottom_type = json["bottom"].Enum(kHoleBottoms, hole.data.bottom_type);
    json["center"].Update(hole.data.center);
    json["direction"].Update(hole.data.direction);
    json["taperAngle"].Update(hole.taper_angle);

    // The fields are read for every kind of hole. The counter-bore, counter-sink and counter-drill
    // getters each pick the ones that belong to them.
    const Json mouth = json["mouth"];
    hole.mouth.diameter = ReadDiameter(mouth);
    mouth["depth"].Update(hole.mouth.depth);
    mouth["sinkDiameter"].Update(hole.mouth.sink_diameter);
    mouth["angle"].Update(hole.mouth.angle);

    // The optional is filled only inside this branch, because its mere presence makes the hole a
    // threaded one.
    if (const Json thread = json["thread"]) {
      ReadThreading(thread, hole.thread.emplace());
      hole.thread->diameter = ReadDiameter(thread);
      thread["standard"].Update(hole.thread->standard);
    }
    return hole;
  }

  const Thread& ReadThread(Json json) {
    Thread& thread = AddFeature<Thread>(json, Type::Thread);
    VORNThreadData& data = thread.data;
    ReadThreading(json, data);
    // No fallback is passed, unlike for "bottom" below, which keeps the default of the data.
    data.kind = json["kind"].Enum(kThreadKinds);
    json["diameter"].Update(data.diameter);
    json["supportDiameter"].Update(data.support_diameter);
    json["supportDepth"].Update(data.support_depth);
    data.bottom_type = json["bottom"].Enum(kThreadBottoms, data.bottom_type);
    // The limits are turned into identifiers here because `GetThreadData` hands the whole struct
    // out as it is.
    for (const Entity* entity : entities_.FindAll(json["lateralLimits"])) {
      data.lateral_limiting.push_back(entity->Identifier());
    }
    // Either limit may be missing on its own, and its identifier then keeps its default.
    if (const Json id = json["topLimit"]) data.top_limiting = entities_.Find(id).Identifier();
    if (const Json id = json["bottomLimit"]) data.bottom_limiting = entities_.Find(id).Identifier();
    return thread;
  }

  // The order counts: the directions have to be read before the instances, since `ReadPlace`
  // checks each index against their counts.
  const Pattern& ReadPattern(Json json, Type type) {
    Pattern& pattern = AddFeature<Pattern>(json, type);
    // The base does not enter the reader's list of features and is reached through
    // `GetPatternBaseFeature`. If it is a pattern itself, its instances count towards the same
    // limit.
    pattern.base = &Read(json["feature"].Required());
    json["anchor"].Update(pattern.data.anchor);
    // A user-defined pattern has no directions; its size is the number of positions that its
    // instances state.
    if (type != Type::UserDefinedPattern) ReadDirections(json, pattern);

    for (Json instance : json["instances"].Elements()) {
      const Key key = ReadPlace(instance, pattern);
      // Only patterns with directions can repeat a key, as each instance of a user-defined one
      // gets the next free number.
      if (!pattern.instances.emplace(key, &Add<Linked>(instance, kInstanceType)).second) {
        instance.Fail("this instance is stated twice");
      }
      if (instance["visibleWhenSimplified"].Get(false)) pattern.visible.push_back(key);
      if (instance["deactivated"].Get(false)) pattern.deactivated.push_back(key);
    }
    return pattern;
  }

  void ReadDirections(Json json, Pattern& pattern) {
    VORNCircularPatternData& data = pattern.data;
    data.first = ReadDirection(json["first"]);
    data.second = ReadDirection(json["second"]);
    // The product is taken in 64 bits because that of two int counts can overflow an int. The
    // total runs over the whole part: a 1000 by 1000 pattern just fits, and a further 1 by 1
    // pattern brings it to 1,000,001 and fails.
    counted_instances_ += std::int64_t{data.first.count} * data.second.count;
    if (counted_instances_ > kMaxCountedInstances) {
      json.Fail("the part's patterns have more than " + VORNStringFromULong(kMaxCountedInstances) +
                " instances");
    }
    // Read after both counts, which bound the index. Its numbers go to the two directions as the
    // file orders them, without the swap that `ReadPlace` makes for circular patterns.
    if (const Json original = json["original"]) {
      const Key index = ReadIndex(original, data);
      data.first.original_index = index.i;
      data.second.original_index = index.j;
    }
    json["fixedOrientation"].Update(data.fixed_rotation_orientation);
    json["simplified"].Update(pattern.simplified);
  }

  static VORNIndexedPatternData::Direction ReadDirection(Json json) {
    VORNIndexedPatternData::Direction direction;
    json["alignment"].Update(direction.alignment);
    json["spacing"].Update(direction.spacing);
    direction.count = json["count"].Get(1);
    // A zero or negative count would keep the running total of instances from growing, or lower
    // it, and would leave no valid index.
    if (direction.count < 1) json["count"].Fail("expected at least 1");
    return direction;
  }

  // Indices start at 0: with counts of 3 and 4, [2, 3] is the last instance, and [3, 0] is
  // refused.
  static Key ReadIndex(Json json, const VORNIndexedPatternData& data) {
    const auto [i, j] = json.Get<std::array<int, 2>>();
    if (i < 0 || i >= data.first.count || j < 0 || j >= data.second.count) {
      json.Fail("the pattern has no such instance");
    }
    return {i, j};
  }

  /// Answers the key under which the instance is asked for.
  static Key ReadPlace(Json instance, Pattern& pattern) {
    if (pattern.kind == Type::UserDefinedPattern) {
      // The position is added first, so the key is the new size less one: the third instance gets
      // {2, 0}.
      pattern.positions.push_back(instance["position"].Get<VORNPoint3D>());
      return {static_cast<int>(pattern.positions.size()) - 1, 0};
    }
    const Key index = ReadIndex(instance["index"], pattern.data);
    // The index is checked in the file's order and swapped only afterwards: [2, 5] in a circular
    // pattern becomes the key {5, 2}.
    return pattern.kind == Type::CircularPattern ? Key{index.j, index.i} : index;
  }

  EntityTable& entities_;
  VORNRepresentation& reader_;
  // One parser reads one part, so this adds up over all its patterns with directions, nested ones
  // included.
  std::int64_t counted_instances_ = 0;
};

class ManufacturingReader final : public Reader<VORNManufacturingExporter> {
 public:
  explicit ManufacturingReader(const Source& source) : Reader(source.document) {
    FeatureParser parser(source.entities, *this);
    // The order of the section becomes the index that `GetFeatureAt` takes.
    for (Json json : source.section.Elements()) features_.push_back(&parser.Read(json));
  }

  VORNResult GetNumberOfFeatures(int& count) override { return GiveCount(features_, count); }
  VORNResult GetFeatureAt(int index, VORNIdentifier& feature) override {
    return GiveAt(features_, index, feature);
  }
  VORNResult GetFeatureType(const VORNIdentifier& feature, Type& type) override {
    return With<Feature>(feature, [&](const Feature& f) { return Give(f.kind, type); });
  }
  VORNResult GetFeatureName(const VORNIdentifier& feature, VORNString& name) override {
    return With<Feature>(feature, [&](const Feature& f) { return Give(f.attributes.name, name); });
  }

  // Asks for `Linked` and not `Feature`, so that pattern instances can be owners as well.
  VORNResult GetNumberOfLinkedElements(const VORNIdentifier& owner, int& count) override {
    return With<Linked>(owner, [&](const Linked& l) { return GiveCount(l.linked, count); });
  }
  VORNResult GetLinkedElementAt(const VORNIdentifier& owner, int index,
                                VORNIdentifier& entity) override {
    return With<Linked>(owner, [&](const Linked& l) { return GiveAt(l.linked, index, entity); });
  }
  VORNResult GetNumberOfTopLimitingElements(const VORNIdentifier& owner, int& count) override {
    return With<Linked>(owner, [&](const Linked& l) { return GiveCount(l.top_limits, count); });
  }
  VORNResult GetTopLimitingElementAt(const VORNIdentifier& owner, int index,
                                     VORNIdentifier& entity) override {
    return With<Linked>(owner,
                        [&](const Linked& l) { return GiveAt(l.top_limits, index, entity); });
  }

  VORNResult GetHoleData(const VORNIdentifier& hole, VORNHoleData& data) override {
    return With<Hole>(hole, [&](const Hole& h) { return Give(h.data, data); });
  }
  // A depth that the file leaves out still holds the marker; `GetHoleData` hands that out
  // unchanged, and this call tells the difference.
  VORNResult IsHoleDepthDefined(const VORNIdentifier& hole, bool& defined) override {
    return With<Hole>(
        hole, [&](const Hole& h) { return Give(h.data.depth != VORNNotGiven::kNumber, defined); });
  }
  VORNResult GetTaperAngle(const VORNIdentifier& hole, double& angle) override {
    return With<Hole>(hole, [&](const Hole& h) { return Give(h.taper_angle, angle); });
  }
  // The kind of the hole is not looked at; the values come from the shared `mouth` record.
  VORNResult GetCounterBoreData(const VORNIdentifier& hole, VORNCounterBoreData& data) override {
    return With<Hole>(hole, [&](const Hole& h) {
      return Give(VORNCounterBoreData{h.mouth.diameter, h.mouth.depth}, data);
    });
  }
  VORNResult GetCounterSinkData(const VORNIdentifier& hole, VORNCounterSinkData& data) override {
    return With<Hole>(hole, [&](const Hole& h) {
      return Give(VORNCounterSinkData{h.mouth.diameter, h.mouth.angle}, data);
    });
  }
  VORNResult GetCounterDrillData(const VORNIdentifier& hole, VORNCounterDrillData& data) override {
    return With<Hole>(hole, [&](const Hole& h) { return Give(h.mouth, data); });
  }
  VORNResult IsHoleThreaded(const VORNIdentifier& hole, bool& threaded) override {
    return With<Hole>(hole, [&](const Hole& h) { return Give(h.thread.has_value(), threaded); });
  }
  VORNResult GetHoleThreadData(const VORNIdentifier& hole, VORNHoleThreadData& data) override {
    return With<Hole>(hole, [&](const Hole& h) { return GiveIfSet(h.thread, data); });
  }
  VORNResult GetThreadData(const VORNIdentifier& thread, VORNThreadData& data) override {
    return With<Thread>(thread, [&](const Thread& t) { return Give(t.data, data); });
  }

  VORNResult GetPatternName(const VORNIdentifier& pattern, VORNString& name) override {
    return GetFeatureName(pattern, name);
  }
  VORNResult GetPatternBaseFeature(const VORNIdentifier& pattern,
                                   VORNIdentifier& feature) override {
    return With<Pattern>(pattern, [&](const Pattern& p) { return Give(p.base, feature); });
  }
  // Naming the type makes `Give` take just the indexed part of the circular data, which is the
  // record all patterns use.
  VORNResult GetRectangularPatternData(const VORNIdentifier& pattern,
                                       VORNIndexedPatternData& data) override {
    return With<Pattern>(
        pattern, [&](const Pattern& p) { return Give<VORNIndexedPatternData>(p.data, data); });
  }
  VORNResult GetCircularPatternData(const VORNIdentifier& pattern,
                                    VORNCircularPatternData& data) override {
    return With<Pattern>(pattern, [&](const Pattern& p) { return Give(p.data, data); });
  }
  VORNResult GetUserDefinedPatternData(const VORNIdentifier& pattern,
                                       VORNUserDefinedPatternData& data) override {
    return With<Pattern>(pattern, [&](const Pattern& p) {
      data.anchor = p.data.anchor;
      return GiveCount(p.positions, data.count);
    });
  }
  VORNResult IsPatternSimplified(const VORNIdentifier& pattern, bool& simplified) override {
    return With<Pattern>(pattern, [&](const Pattern& p) { return Give(p.simplified, simplified); });
  }

  // The key is in the caller's form, as `ReadPlace` made it. Most instances of a large pattern
  // need no entry in the file, so a missing one answers `NotAvailable` and not a failure.
  VORNResult GetPatternInstance(const VORNIdentifier& pattern, Key key,
                                VORNIdentifier& instance) override {
    return With<Pattern>(pattern, [&](const Pattern& p) {
      const auto found = p.instances.find(key);
      return found != p.instances.end() ? Give(found->second, instance) : VORNResult::NotAvailable;
    });
  }
  // The number is the first one of the instance's key. Patterns with directions have no positions
  // here.
  VORNResult GetPatternInstancePosition(const VORNIdentifier& pattern, int number,
                                        VORNPoint3D& position) override {
    return With<Pattern>(pattern,
                         [&](const Pattern& p) { return GiveAt(p.positions, number, position); });
  }
  VORNResult GetNumberOfDeactivatedInstances(const VORNIdentifier& pattern, int& count) override {
    return With<Pattern>(pattern,
                         [&](const Pattern& p) { return GiveCount(p.deactivated, count); });
  }
  VORNResult GetDeactivatedInstanceAt(const VORNIdentifier& pattern, int index, Key& key) override {
    return With<Pattern>(pattern,
                         [&](const Pattern& p) { return GiveAt(p.deactivated, index, key); });
  }
  VORNResult GetNumberOfSimplifiedVisibleInstances(const VORNIdentifier& pattern,
                                                   int& count) override {
    return With<Pattern>(pattern, [&](const Pattern& p) { return GiveCount(p.visible, count); });
  }
  VORNResult GetSimplifiedVisibleInstanceAt(const VORNIdentifier& pattern, int index,
                                            Key& key) override {
    return With<Pattern>(pattern, [&](const Pattern& p) { return GiveAt(p.visible, index, key); });
  }

 private:
  // In the file's order, and pointing into the entity table.
  std::vector<const Feature*> features_;
};

}  // namespace

// All parsing is over when this returns, so faults that the parser finds in the section show up
// here and not in a later getter.
VORNExportRepresentationHandle ReadManufacturing(const Source& source) {
  return new ManufacturingReader(source);
}

}  // namespace vornkel::format
