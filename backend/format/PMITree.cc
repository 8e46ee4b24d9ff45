/*
 * Turns the PMI section of a model's JSON into linked objects held in the shared entity table, and
 * returns pointers to the sets among them. Control runs from ReadSets into TreeReader::Read, which
 * works in passes: the section's own datums, then the sets with their views and annotations, then
 * the frames of the tolerances, and last the captures. The later passes look objects up by id, so
 * they depend on the earlier ones having entered them in the table. The free functions ahead of
 * the class fill the fields of one object from its JSON and need no table, while the methods of
 * the class create objects and resolve ids.
 */
#include "backend/format/PMITree.h"

#include <utility>

#include "backend/format/AssemblyTree.h"
#include "backend/format/PMINames.h"

namespace vornkel::format::pmi {
namespace {

using Kind = VORNPMIAnnotationType;
using Modifier = VORNPMIToleranceModifier;

// Given to every entity that this reader adds. FindGeometry relies on it to tell PMI objects from
// entities of the model, so an object added under another type would pass as geometry.
constexpr char kObjectType[] = "PMI";

/// The elements of an array that may have no more than `limit`.
std::vector<Json> AtMost(std::size_t limit, Json array) {
  std::vector<Json> elements = array.Elements();
  if (elements.size() > limit) {
    array.Fail("expected at most " + VORNStringFromULong(limit) + " elements");
  }
  return elements;
}

/// Overwrites as many of `values` as the array has.
template <class T, std::size_t N>
void UpdateFirst(Json array, std::array<T, N>& values) {
  // AtMost checks the length before the first write, so `i` stays below N. A shorter array leaves
  // the rest alone: two points given for an array of three do not touch values[2].
  for (std::size_t i = 0; Json element : AtMost(N, array)) element.Update(values[i++]);
}

void ReadRoughness(Json json, Roughness& roughness) {
  // The present value is passed as the fallback, so a word that is absent leaves the default in
  // place.
  roughness.obtention = json["obtention"].Enum(kRoughnessObtentions, roughness.obtention);
  roughness.applicability =
      json["applicability"].Enum(kRoughnessApplicabilities, roughness.applicability);
  json["fields"].Update(roughness.fields);
}

void ReadDimensionLine(Json json, Dimension& dimension) {
  VORNPMIDimensionLine& line = dimension.line;
  // The limit comes from the destination's own size, which keeps `i` within it. Unlike most enums
  // here, an arrow has no fallback value.
  for (std::size_t i = 0; Json arrow : AtMost(line.arrows.size(), json["arrows"])) {
    line.arrows[i++] = arrow.Enum(kArrowSymbols);
  }
  UpdateFirst(json["ends"], line.ends);
  json["flag"].Update(line.flag);
  json["textPoint"].Update(line.text_point);
  UpdateFirst(json["points"], dimension.points);
}

void ReadDimension(Json json, Dimension& dimension) {
  dimension.main_type = json["type"].Enum(kDimensionMainTypes, VORNPMIDimensionMainType::Tolerance);
  dimension.sub_type = json["measures"].Enum(kDimensionSubTypes, VORNPMIDimensionType::NoDim);
  json["driving"].Update(dimension.driving);

  json["value"].Update(dimension.value.value);
  json["precision"].Update(dimension.value.precision);
  dimension.value.display_unit = json["displayUnit"].Enum(kDisplayUnits, VORNPMIUnit::None);
  json["point"].Update(dimension.coordinates);

  // The presence of either key makes the dimension toleranced, whatever the numbers are: limits of
  // 0 and 0 still count, while "tolerancePrecision" alone does not.
  dimension.tolerances.toleranced = json["tolerances"] || json["toleranceTexts"];
  json["tolerances"].Update(dimension.tolerances.values);
  UpdateFirst(json["toleranceTexts"], dimension.tolerances.texts);
  json["tolerancePrecision"].Update(dimension.tolerances.precision);

  // The number takes precedence: when both keys are present, "shownText" is not read. Either one
  // is stored as a string, so the type beside it is what tells them apart. With neither, `fake`
  // keeps its default.
  if (const Json number = json["shownNumber"]) {
    dimension.fake = {VORNPMIDimensionFakeType::Numerical, number.Get<VORNString>()};
  } else if (const Json text = json["shownText"]) {
    dimension.fake = {VORNPMIDimensionFakeType::Alphanumerical, text.Get<VORNString>()};
  }
  UpdateFirst(json["texts"], dimension.texts);
  ReadDimensionLine(json["line"], dimension);
}

void ReadDatumTarget(Json json, DatumTarget& target) {
  json["label"].Update(target.label);
  target.info.type = json["shape"].Enum(kDatumTargetTypes, target.info.type);
  json["flag"].Update(target.info.flag);
  UpdateFirst(json["texts"], target.info.texts);
  UpdateFirst(json["points"], target.info.points);
}

void ReadCamera(Json json, VORNPMICamera& camera) {
  json["name"].Update(camera.name);
  camera.type = json["type"].Enum(kCameraTypes, camera.type);
  json["position"].Update(camera.position);
  json["target"].Update(camera.target);
  json["direction"].Update(camera.direction);
  json["up"].Update(camera.up);
  json["angle"].Update(camera.angle);
  json["zoom"].Update(camera.zoom);
}

class TreeReader {
 public:
  TreeReader(const Source& source, VORNRepresentation& representation)
      : source_(source), representation_(representation) {}

  Entities Read() {
    for (Json json : source_.section["datums"].Elements()) ReadAnnotation(json, Kind::Datum);
    std::vector<std::pair<Json, Set*>> sets;
    // Each set is kept with its JSON so that its captures can be read in a later pass. The
    // pointers have to stay valid while further entities are added to the table.
    for (Json json : source_.section["sets"].Elements()) sets.emplace_back(json, &ReadSet(json));

    // Now every annotation has its id, and what refers to annotations can be read.
    for (const auto& [json, gdt] : gdts_) {
      gdt->frame = ReadFrame(json["frame"]);
      gdt->composite_frame = ReadFrame(json["composite"]["frame"]);
    }
    Entities read;
    for (const auto& [json, set] : sets) {
      // A capture finds its annotations by id, and they may belong to a view of a later set, so no
      // capture is read until all sets are in the table.
      for (Json item : json["captures"].Elements()) set->captures.push_back(&ReadCapture(item));
      read.push_back(set);
    }
    return read;
  }

 private:
  template <class T>
  T& Make() {
    // For the helper objects: leaders, text runs, frames and datum references. No JSON is handed
    // over, so these take no id from the input.
    return source_.entities.AddUnlisted<T>(kObjectType, &representation_);
  }

  template <class T>
  T& AddObject(Json json) {
    T& object = source_.entities.Add<T>(json, kObjectType, &representation_);
    json["rootName"].Update(object.root_name);
    return object;
  }

  /// Something of the model, as against an object of the PMI.
  const Entity& FindGeometry(Json id) const {
    // In an assembly the id has to name a PartEntity. Otherwise any entity of the model will do,
    // and only the objects of this reader are refused, for example when an "owners" entry names a
    // note.
    if (source_.model.IsAssembly()) return source_.entities.Find<PartEntity>(id);
    const Entity& entity = source_.entities.Find(id);
    if (entity.type == kObjectType) id.Fail("\"" + entity.id + "\" is no geometry");
    return entity;
  }

  Entities FindAllGeometry(Json ids) const {
    Entities found;
    for (Json id : ids.Elements()) found.push_back(&FindGeometry(id));
    return found;
  }

  Set& ReadSet(Json json) {
    // A Set has no root_name, so it is added directly and not through AddObject.
    Set& set = source_.entities.Add<Set>(json, kObjectType, &representation_);
    json["standard"].Update(set.standard);
    set.geometry = FindAllGeometry(json["geometry"]);
    for (Json view : json["views"].Elements()) set.views.push_back(&ReadView(view));
    return set;
  }

  View& ReadView(Json json) {
    View& view = AddObject<View>(json);
    // The axis is optional as a whole, but once it is present both directions must be given. The
    // origin may be left out and then keeps its default.
    if (const Json axis = json["axis"]) {
      axis["origin"].Update(view.axis.origin);
      axis["x"].Required().Update(view.axis.first_direction);
      axis["y"].Required().Update(view.axis.second_direction);
    }
    const std::vector<Json> items = json["annotations"].Elements();
    // Makes room in the table before the loop starts. The count covers the view's direct
    // annotations; targets nested in a datum and leaders come on top of it.
    source_.entities.Reserve(items.size());
    view.annotations.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      // The table of a view of many annotations is larger than the cache: where an annotation
      // some way ahead will be listed is fetched while this one is read.
      if (i + vorn::kPrefetchAhead < items.size()) {
        source_.entities.Prefetch(items[i + vorn::kPrefetchAhead]);
      }
      view.annotations.push_back(
          &ReadAnnotation(items[i], items[i]["kind"].Enum(kAnnotationKinds)));
    }
    return view;
  }

  Annotation& ReadAnnotation(Json json, Kind kind) {
    // ReadKind creates the object in its derived type and fills what is special to it; the fields
    // common to all annotations follow here. ReadDatum calls back into this method for its
    // targets, so they get the common fields too.
    Annotation& annotation = ReadKind(json, kind);
    annotation.kind = kind;

    VORNPMIPlacement& placement = annotation.placement;
    json["position"].Update(placement.position);
    placement.orientation = json["orientation"].Enum(kTextOrientations, placement.orientation);
    json["angle"].Update(placement.angle);
    json["height"].Update(annotation.height);
    for (Json line : json["leaders"].Elements()) {
      Leader& leader = Make<Leader>();
      line.Update(leader.points);
      annotation.leaders.push_back(&leader);
    }

    for (Json owner : json["owners"].Elements()) {
      VORNIdentifiers& entities = annotation.owners.emplace_back();
      // An owner is either one id or an array of ids, and a single id is treated as an array of
      // one. For example, ["f1", ["f2", "f3"]] yields two lists, the first with one identifier and
      // the second with two.
      for (Json id : owner.IsArray() ? owner.Elements() : std::vector<Json>{owner}) {
        entities.push_back(FindGeometry(id).Identifier());
      }
    }
    annotation.associates = FindAllGeometry(json["associates"]);
    return annotation;
  }

  Annotation& ReadKind(Json json, Kind kind) {
    // The three note kinds share one type and differ afterwards only by `kind`. A kind without a
    // case of its own becomes a plain Annotation, which keeps the common fields and drops whatever
    // else its JSON holds.
    switch (kind) {
      case Kind::Datum:
        return ReadDatum(json);
      case Kind::DatumTarget:
        return AddFilled(json, ReadDatumTarget);
      case Kind::Dimension:
        return AddFilled(json, ReadDimension);
      case Kind::GDT:
        return ReadGDT(json);
      case Kind::Note:
      case Kind::FlagNote:
      case Kind::PLV:
        return ReadNote(json);
      case Kind::Roughness:
        return AddFilled(json, ReadRoughness);
      default:
        return AddObject<Annotation>(json);
    }
  }

  template <class T>
  T& AddFilled(Json json, void (*fill)(Json, T&)) {
    // T is deduced from the function passed in, so ReadDimension makes this create a Dimension. It
    // suits kinds whose reading needs neither the table nor other objects.
    T& annotation = AddObject<T>(json);
    fill(json, annotation);
    return annotation;
  }

  Datum& ReadDatum(Json json) {
    Datum& datum = AddObject<Datum>(json);
    json["label"].Update(datum.label);
    for (Json target : json["targets"].Elements()) {
      datum.targets.push_back(&ReadAnnotation(target, Kind::DatumTarget));
    }
    return datum;
  }

  Note& ReadNote(Json json) {
    Note& note = AddObject<Note>(json);
    const Json text = json["text"];
    // A plain string is short for a single run with the default look. Anything else is read as an
    // array of runs, each with a look of its own.
    if (text.IsString()) {
      TextRun& run = Make<TextRun>();
      text.Update(run.text);
      note.runs.push_back(&run);
    } else {
      for (Json run : text.Elements()) note.runs.push_back(&ReadTextRun(run));
    }
    return note;
  }

  TextRun& ReadTextRun(Json json) {
    TextRun& run = Make<TextRun>();
    run.text = json["text"].Get<VORNString>();
    run.look.font = json["font"].Enum(kFonts, run.look.font);
    json["fontName"].Update(run.look.font_name);
    json["flag"].Update(run.look.flag);
    json["size"].Update(run.look.size);
    json["styles"].Update(run.look.styles);
    json["factors"].Update(run.look.factors);
    json["values"].Update(run.look.values);
    return run;
  }

  GDT& ReadGDT(Json json) {
    GDT& gdt = AddObject<GDT>(json);
    VORNPMITolerance& tolerance = gdt.tolerance;
    tolerance.type = json["characteristic"].Enum(kCharacteristics);
    tolerance.value_type = json["zone"].Enum(kZoneShapes, VORNPMIToleranceValueType::None);
    UpdateFirst(json["values"], tolerance.lengths);
    json["zoneAngle"].Update(tolerance.angle);
    json["flag"].Update(tolerance.flag);
    json["text"].Update(tolerance.text);

    gdt.modifiers.material = json["materialCondition"].Enum(kModifiers, Modifier::NoModifier);
    // The JSON has a simple flag where the target field is an enum. False and absent are alike and
    // leave the modifier at its default.
    if (json["tangentPlane"].Get(false)) {
      gdt.modifiers.tangent_plane = Modifier::TangentPlaneTangent;
    }
    if (json["freeState"].Get(false)) gdt.modifiers.free_state = Modifier::FreeStateFree;

    // Only the zone and values of the second line are read here. Its frame waits, like that of the
    // first line, for the pass in Read.
    if (const Json second_line = json["composite"]) {
      tolerance.composite = true;
      gdt.composite_tolerance.value_type =
          second_line["zone"].Enum(kZoneShapes, VORNPMIToleranceValueType::None);
      UpdateFirst(second_line["values"], gdt.composite_tolerance.lengths);
    }
    // A frame may refer to a datum that is listed further on, in this view or another, so the
    // object is queued with its JSON and completed in Read.
    gdts_.emplace_back(json, &gdt);
    return gdt;
  }

  /// Null when it is absent.
  const Frame* ReadFrame(Json json) {
    if (!json) return nullptr;
    Frame& frame = Make<Frame>();
    json["label"].Update(frame.label);
    for (Json item : json["references"].Elements()) {
      auto& reference = Make<DatumReference>();
      item["label"].Update(reference.label);
      for (Json entry : item["datums"].Elements()) {
        // Find needs the datum to be in the table already, which is why this method must not be
        // called while annotations are still being read. One reference can hold several datums,
        // each with its own modifier.
        reference.datums.push_back({&source_.entities.Find<Datum>(entry["datum"]),
                                    entry["modifier"].Enum(kModifiers, Modifier::NoModifier)});
      }
      // The frame keeps the identifiers of its references, whereas a reference keeps pointers to
      // its datums.
      frame.references.push_back(reference.Identifier());
    }
    return &frame;
  }

  Capture& ReadCapture(Json json) {
    Capture& capture = AddObject<Capture>(json);
    json["text"].Update(capture.text);
    ReadCamera(json["camera"], capture.camera);
    // The flag records that a plane was given, since the plane's own values could not show it.
    // Point and normal are both required once the key is present.
    if (const Json plane = json["clippingPlane"]) {
      capture.clips = true;
      plane["point"].Required().Update(capture.plane.point);
      plane["normal"].Required().Update(capture.plane.normal);
    }
    for (Json id : json["annotations"].Elements()) {
      capture.annotations.push_back(&source_.entities.Find<Annotation>(id));
    }
    capture.geometry = FindAllGeometry(json["geometry"]);
    capture.bodies = FindAllGeometry(json["bodies"]);
    json["managesBodies"].Update(capture.manages_bodies);
    return capture;
  }

  // Held by reference, which is enough because the reader lives only for the duration of ReadSets.
  const Source& source_;
  VORNRepresentation& representation_;
  std::vector<std::pair<Json, GDT*>> gdts_;  // Their frames are still to be read.
};

}  // namespace

// A new reader for each call starts with an empty queue of frames. The source is const, yet its
// table is a reference member, so entities can still be added through it.
Entities ReadSets(const Source& source, VORNRepresentation& representation) {
  return TreeReader(source, representation).Read();
}

}  // namespace vornkel::format::pmi
