/*
 * Declares plain structs that mirror the PMI tree, and beside them the order in which their
 * members travel. A set holds views and captures, a view holds one vector for each of six kinds of
 * annotation, and the record of each kind ends with the shared annotation part. Each type has a
 * single `Fields`, so writer and reader follow one order, and a member left out of it stays at its
 * default on the reading side. Where a group is optional, its flag goes first and decides on both
 * sides whether the group follows.
 */
#pragma once

// The PMI record. `Populate` fills a new record from the model, `Fields` gives its order on the
// wire, and `SetPMIOut` fills a new model object from it.

#include <array>
#include <vector>

#include <VORNKel/PMIDataImpl.h>
#include <VORNKel/PMIFrameRecord.h>
#include <VORNKel/StreamPrimitives.h>

// This overload and the next three stand outside the namespace because their types do:
// argument-dependent lookup searches the namespace of the argument's type, so it would not find
// them in `vornkel::pmi`.
template <class Wire>
void Fields(Wire& wire, VORNKelPMINoteData::Text& run) {
  wire(run.text, run.font_name, run.font, run.flag, run.size, run.styles, run.factors, run.values);
}

template <class Wire>
void Fields(Wire& wire, StreamModifiedDatum& datum) {
  wire(datum.name, datum.root_name, datum.modifier, datum.id);
}

template <class Wire>
void Fields(Wire& wire, StreamDatumReference& reference) {
  wire(reference.label, reference.datums);
}

template <class Wire>
void Fields(Wire& wire, StreamGDTFrame& frame) {
  wire(frame.label, frame.references);
}

namespace vornkel::pmi {

/// A record for each item of `items`.
template <class Record, class Iter>
std::vector<Record> RecordsOf(Iter items) {
  std::vector<Record> records;
  // `Populate` meets a new record here, so it may leave members at their defaults, as
  // `StreamModifiedDatum` does with the ID when there is no datum. The reference from
  // `emplace_back` is used at once, before a later growth of the vector could move the record.
  for (const auto& item : items) records.emplace_back().Populate(item);
  return records;
}

template <class Record>
int CountOf(const std::vector<Record>& records) {
  return static_cast<int>(records.size());
}

/// What views, captures and annotations have in common. Each has its own order for these fields.
struct StreamObject {
  void Populate(const VORNKelPMIObjectData& object);
  void SetPMIOut(VORNKelPMIObjectData& object) const;

  VORNString name;
  VORNString root_name;
  VORNString id;
  bool hidden = false;
};

struct StreamLeader {
  void Populate(const VORNKelPMILeaderData& leader);
  void SetPMIOut(VORNKelPMILeader& leader) const;

  std::vector<std::array<float, 2>> points;
};

template <class Wire>
void Fields(Wire& wire, StreamLeader& leader) {
  wire(leader.points);
}

struct StreamAnnotationLink {
  VORNPersistentID element;
  VORNPersistentID source;
};

template <class Wire>
void Fields(Wire& wire, StreamAnnotationLink& link) {
  wire(link.element, link.source);
}

/// The part that ends the record of every kind of annotation.
struct StreamAnnotation {
  void Populate(const VORNKelPMIAnnotationData& annotation);
  void SetPMIOut(VORNKelPMIAnnotationData& annotation) const;

  StreamObject object;
  bool positioned = false;
  float position[2] = {};
  QMXPMIOrientation orientation{};
  float placement_values[2] = {};
  std::vector<StreamLeader> leaders;
  std::vector<StreamAnnotationLink> links;
};

template <class Wire>
void Fields(Wire& wire, StreamAnnotation& annotation) {
  // `hidden` goes before the ID here but after it in a view or a capture, so the order is spelled
  // out in each place. `positioned` has to be part of this call: a reader starts with it false and
  // must know its value before the condition below.
  StreamObject& object = annotation.object;
  wire(object.name, object.root_name, object.hidden, object.id, annotation.positioned);
  // Without a position these three members stay off the wire, and the reader's record keeps the
  // zeros it was created with.
  if (annotation.positioned) {
    wire(annotation.position, annotation.orientation, annotation.placement_values);
  }
  wire(annotation.leaders, annotation.links);
}

struct StreamNote {
  void Populate(const VORNKelPMINoteData& note);
  void SetPMIOut(VORNKelPMINote& note) const;

  bool flag_note = false;
  bool plv = false;
  std::vector<VORNKelPMINoteData::Text> runs;
  StreamAnnotation annotation;
};

template <class Wire>
void Fields(Wire& wire, StreamNote& note) {
  wire(note.flag_note, note.plv, note.runs, note.annotation);
}

struct StreamRoughness {
  void Populate(const VORNKelPMIRoughnessData& roughness);
  void SetPMIOut(VORNKelPMIRoughness& roughness) const;

  QMXPMIRoughnessObtentionType obtention{};
  QMXPMIRoughnessApplicabilityType applicability{};
  std::vector<VORNString> fields;
  StreamAnnotation annotation;
};

template <class Wire>
void Fields(Wire& wire, StreamRoughness& roughness) {
  wire(roughness.obtention, roughness.applicability, roughness.fields, roughness.annotation);
}

struct StreamDatumTarget {
  void Populate(const VORNKelPMIDatumTargetData& target);
  void SetPMIOut(VORNKelPMIDatumTarget& target) const;

  VORNString label;
  QMXPMIDatumTargetType type{};
  bool flag = false;
  VORNString texts[2];
  float vectors[2][3] = {};
  StreamAnnotation annotation;
};

template <class Wire>
void Fields(Wire& wire, StreamDatumTarget& target) {
  wire(target.label, target.type, target.flag, target.texts, target.vectors, target.annotation);
}

struct StreamDatum {
  void Populate(const VORNKelPMIDatumData& datum);
  void SetPMIOut(VORNKelPMIDatum& datum) const;

  VORNString label;
  std::vector<StreamDatumTarget> targets;
  StreamAnnotation annotation;
};

template <class Wire>
void Fields(Wire& wire, StreamDatum& datum) {
  wire(datum.label, datum.targets, datum.annotation);
}

struct StreamGDT {
  void Populate(const VORNKelPMIGDTData& gdt);
  // The store is a parameter because a frame's datum references create stand-alone datums in it.
  void SetPMIOut(VORNKelPMIGDT& gdt, VORNKelPMIDataImpl& store) const;

  QMXPMIToleranceType type{};
  QMXPMIToleranceValueType value_type{};
  double values[6] = {};
  bool flag = false;
  VORNString text;
  QMXPMIToleranceModifier modifiers[2] = {};
  StreamHasValue<StreamGDTFrame> frame;

  bool composite = false;
  QMXPMIToleranceValueType composite_value_type{};
  double composite_values[3] = {};
  QMXPMIToleranceModifier composite_modifier{};
  StreamHasValue<StreamGDTFrame> composite_frame;

  StreamAnnotation annotation;
};

template <class Wire>
void Fields(Wire& wire, StreamGDT& gdt) {
  wire(gdt.type, gdt.value_type, gdt.values, gdt.flag, gdt.text, gdt.modifiers, gdt.frame);
  // Sent ahead of the condition in a call of its own, so that a reader knows the flag before it
  // decides whether four more members follow.
  wire(gdt.composite);
  if (gdt.composite) {
    wire(gdt.composite_value_type, gdt.composite_values, gdt.composite_modifier);
    wire(gdt.composite_frame);
  }
  wire(gdt.annotation);
}

/// What a dimension carries unless it is a coordinate dimension.
struct StreamMeasurement {
  void Populate(const VORNKelPMIDimensionData& dimension);
  void SetPMIOut(VORNKelPMIDimension& dimension) const;

  double value = 0;
  QMXPMIUnit unit{};
  double precision = 0;

  bool has_numerical_tolerances = false;
  bool has_text_tolerances = false;
  double tolerances[2] = {};  // In the getter's order, which is the reverse of the setter's.
  double tolerance_precision = 0;
  VORNString tolerance_texts[2];

  bool has_fake_number = false;
  bool has_fake_text = false;
  double fake_number = 0;
  VORNString fake_text;

  bool has_texts = false;
  VORNString texts[7];

  bool has_line = false;
  float line_points[2][2] = {};
  bool line_flag = false;
  QMXPMIArrowSymbol arrows[2] = {};
};

template <class Wire>
void Fields(Wire& wire, StreamMeasurement& m) {
  wire(m.value, m.unit, m.precision);

  wire(m.has_numerical_tolerances, m.has_text_tolerances);
  // The numbers win if both flags are set: the tolerance texts are then not sent, and the reader
  // gets two true flags but only the numbers.
  if (m.has_numerical_tolerances) {
    wire(m.tolerances, m.tolerance_precision);
  } else if (m.has_text_tolerances) {
    wire(m.tolerance_texts);
  }

  wire(m.has_fake_number, m.has_fake_text);
  // The same precedence holds here: a fake number that comes with a fake text is sent alone.
  if (m.has_fake_number) {
    wire(m.fake_number);
  } else if (m.has_fake_text) {
    wire(m.fake_text);
  }

  wire(m.has_texts);
  if (m.has_texts) wire(m.texts);

  wire(m.has_line);
  if (m.has_line) wire(m.line_points, m.line_flag, m.arrows);
}

struct StreamDimension {
  void Populate(const VORNKelPMIDimensionData& dimension);
  void SetPMIOut(VORNKelPMIDimension& dimension) const;

  // Derived from the main type and not stored, so `Fields` can ask for it as soon as its first
  // call has read `main_type`.
  bool IsCoordinate() const { return main_type == QMXPMIDimensionMainType::CoordDim; }

  QMXPMIDimensionMainType main_type{};
  QMXPMIDimensionSubType sub_type{};
  bool driving = false;
  StreamMeasurement measurement;
  StreamPoint3D coordinates;
  StreamAnnotation annotation;
};

template <class Wire>
void Fields(Wire& wire, StreamDimension& dimension) {
  wire(dimension.main_type, dimension.sub_type, dimension.driving);
  // Just one of the two payloads travels. For a coordinate dimension the reader's `measurement`
  // stays at its defaults, and otherwise `coordinates` does.
  if (dimension.IsCoordinate()) {
    wire(dimension.coordinates);
  } else {
    wire(dimension.measurement);
  }
  wire(dimension.annotation);
}

struct StreamAnnotationView {
  void Populate(const VORNKelPMIAnnotationViewData& view);
  void SetPMIOut(VORNKelPMIAnnotationView& view, VORNKelPMIDataImpl& store) const;

  StreamObject object;
  bool has_axis = false;
  float axis[3][3] = {};  // The origin and the two directions.
  // The annotations are sorted by kind, so their order across kinds is not recorded: a note that
  // followed a dimension in the model comes before it in the rebuilt view.
  std::vector<StreamNote> notes;
  std::vector<StreamRoughness> roughnesses;
  std::vector<StreamDatum> datums;
  std::vector<StreamDatumTarget> targets;
  std::vector<StreamGDT> gdts;
  std::vector<StreamDimension> dimensions;
};

template <class Wire>
void Fields(Wire& wire, StreamAnnotationView& view) {
  StreamObject& object = view.object;
  wire(object.name, object.root_name, object.id, object.hidden, view.has_axis);
  if (view.has_axis) wire(view.axis);
  wire(view.notes, view.roughnesses, view.datums, view.targets, view.gdts, view.dimensions);
}

/// Finds the annotations of a rebuilt store by their IDs.
class AnnotationsByID;

struct StreamCapture {
  void Populate(const VORNKelPMICaptureData& capture);
  void SetPMIOut(VORNKelPMICapture& capture, const AnnotationsByID& annotations) const;

  StreamObject object;
  bool attribute_flag = false;
  VORNString attribute_text;
  VORNString camera_name;
  QMXPMICameraType camera_type{};
  float camera_vectors[3][3] = {};
  float camera_values[2] = {};
  bool clips = false;
  float clipping_point[3] = {};
  float clipping_normal[3] = {};
  // IDs stand for the annotations, which are themselves recorded under their views.
  // `AnnotationsByID` turns each ID back into an object once the sets are rebuilt.
  std::vector<VORNString> annotation_ids;
};

template <class Wire>
void Fields(Wire& wire, StreamCapture& capture) {
  StreamObject& object = capture.object;
  wire(object.name, object.root_name, object.id, object.hidden);
  wire(capture.attribute_flag, capture.attribute_text);
  wire(capture.camera_name, capture.camera_type, capture.camera_vectors, capture.camera_values);
  // Unlike a view's axis, the plane is sent whether or not `clips` is set, so the reader has no
  // condition to follow.
  wire(capture.clips, capture.clipping_point, capture.clipping_normal);
  wire(capture.annotation_ids);
}

struct StreamAnnotationSet {
  void Populate(const VORNKelPMIAnnotationSetData& set);
  /// Everything but the captures, which may show annotations of later sets.
  void SetPMIOut(VORNKelPMIAnnotationSet& set, VORNKelPMIDataImpl& store) const;
  // Call it only after `SetPMIOut` has run for all sets of the store and the index has been built
  // from the result.
  void SetCapturesOut(VORNKelPMIAnnotationSet& set, const AnnotationsByID& annotations) const;

  VORNString name;
  VORNString reference_name;
  VORNString standard;
  bool hidden = false;
  std::vector<VORNPersistentID> geometry;
  std::vector<StreamAnnotationView> views;
  std::vector<StreamCapture> captures;
};

template <class Wire>
void Fields(Wire& wire, StreamAnnotationSet& set) {
  wire(set.name, set.reference_name, set.standard, set.hidden, set.geometry, set.views);
  wire(set.captures);
}

}  // namespace vornkel::pmi
