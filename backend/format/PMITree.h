/*
 * Describes the PMI tree as plain structs that derive from Entity, from a Set through its views
 * and captures down to annotations and their parts. The links between them are raw pointers or
 * identifiers, so no struct owns another. ReadSets builds the whole tree and returns its top
 * level.
 */
#pragma once

#include <array>
#include <vector>

#include <VORNPMIRep/Values.h>

#include "backend/format/Reader.h"

namespace vornkel::format::pmi {

using Entities = std::vector<const Entity*>;

struct Object : Entity {
  VORNString root_name;
};

struct Leader : Entity {
  std::vector<std::array<double, 2>> points;
};

struct Annotation : Object {
  // Set for each annotation, also where the struct's type already implies it, because several
  // kinds share one struct.
  VORNPMIAnnotationType kind{};
  VORNPMIPlacement placement;
  float height = 0;
  Entities leaders;
  // One inner list per owner; an owner made of several entities has several identifiers in its
  // list.
  std::vector<VORNIdentifiers> owners;
  Entities associates;
};

struct TextRun : Entity {
  VORNString text;
  VORNPMITextAttributes look;
};

struct Note : Annotation {
  Entities runs;
};

struct Roughness : Annotation {
  VORNPMIRoughnessObtentionType obtention{};
  VORNPMIRoughnessApplicabilityType applicability{};
  std::vector<VORNString> fields;
};

struct DatumTarget : Annotation {
  VORNString label;
  VORNPMIDatumTargetInfo info;
};

struct Datum : Annotation {
  VORNString label;
  Entities targets;
};

struct Dimension : Annotation {
  VORNPMIDimensionMainType main_type{};
  VORNPMIDimensionType sub_type{};
  VORNPMIDimensionValue value;
  VORNPMIDimensionTolerances tolerances;
  VORNPMIVector coordinates{};
  VORNPMIFakeValue fake;
  std::array<VORNString, 8> texts;
  bool driving = false;
  VORNPMIDimensionLine line;
  std::array<VORNPMIPoint, 3> points{};
};

struct DatumReference : Entity {
  struct Entry {
    const Datum* datum;
    VORNPMIToleranceModifier modifier;
  };

  VORNString label;
  std::vector<Entry> datums;
};

struct Frame : Entity {
  VORNString label;
  VORNIdentifiers references;
};

struct GDT : Annotation {
  VORNPMITolerance tolerance;
  VORNPMICompositeTolerance composite_tolerance;
  VORNPMIZoneModifiers modifiers;
  // Both frames stay null until all annotations have been read, and remain null if the JSON has
  // none.
  const Frame* frame = nullptr;
  const Frame* composite_frame = nullptr;
};

struct View : Object {
  VORNPMIAxis axis;
  Entities annotations;
};

struct Capture : Object {
  VORNString text;
  VORNPMICamera camera;
  // Tells whether `plane` holds a plane that was read.
  bool clips = false;
  VORNPMIPlane plane;
  Entities annotations;
  Entities geometry;
  Entities bodies;
  bool manages_bodies = false;
};

struct Set : Entity {
  VORNString standard;
  Entities geometry;
  Entities views;
  Entities captures;
};

/// The sets of a `pmi` section.
Entities ReadSets(const Source& source, VORNRepresentation& representation);

}  // namespace vornkel::format::pmi
