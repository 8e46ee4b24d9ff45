#pragma once

// The items of a manufacturing store as they travel between processes.
//
// Holes and threads travel both as features and as technological results, with the same values in
// different orders. The values are therefore declared once, and each record has its own field list.

#include "core/Wire.h"
#include "manufacturing/record/PatternRecords.h"

namespace vornkel::mfg {

// Objects and features.

struct StreamMfgObject {
  StreamHasValue<VORNString> id;
  MfgPIDs linked_elements;
};

template <class Wire>
void Fields(Wire& wire, StreamMfgObject& object) {
  wire(object.id, object.linked_elements);
}

struct StreamMfgFeature : StreamMfgObject {
  StreamHasValue<VORNString> name;
  FeaturePattern pattern;
};

template <class Wire>
void Fields(Wire& wire, StreamMfgFeature& feature) {
  wire(static_cast<StreamMfgObject&>(feature), feature.name, feature.pattern);
}

// Threads.

struct StreamMfgThreading {
  StreamHasValue<double> diameter;
  StreamHasValue<double> depth;
  StreamHasValue<double> pitch;
  StreamHasValue<VORNKelMfgThreadOrientationType> orientation;
  StreamHasValue<VORNString> designation;
  StreamHasValue<VORNKelMfgThreadDesignationSystem> designation_system;
};

/// The thread of a hole.
struct StreamMfgThreadHole : StreamMfgThreading {
  StreamHasValue<VORNString> standard;
  StreamHasValue<double> max_tolerance;
  StreamHasValue<double> min_tolerance;
};

template <class Wire>
void Fields(Wire& wire, StreamMfgThreadHole& thread) {
  wire(thread.standard, thread.diameter, thread.max_tolerance, thread.min_tolerance, thread.depth,
       thread.pitch, thread.orientation, thread.designation, thread.designation_system);
}

/// The thread of a technological result.
struct StreamMfgThread : StreamMfgThreading {
  StreamHasValue<double> support_depth;
  StreamHasValue<double> support_diameter;
  StreamHasValue<VORNKelMfgThreadBottomType> bottom_type;
};

template <class Wire>
void Fields(Wire& wire, StreamMfgThread& thread) {
  wire(thread.depth, thread.diameter, thread.pitch, thread.designation, thread.designation_system,
       thread.orientation, thread.support_depth, thread.support_diameter, thread.bottom_type);
}

/// A thread feature.
struct StreamMfgThreadThread : StreamMfgFeature {
  StreamMfgThread thread;
  MfgPIDs lateral_limiting;
  MfgPIDs top_limiting;
  MfgPIDs bottom_limiting;
};

template <class Wire>
void Fields(Wire& wire, StreamMfgThreadThread& feature) {
  StreamMfgThread& thread = feature.thread;
  wire(static_cast<StreamMfgFeature&>(feature));
  wire(thread.diameter, thread.depth, thread.pitch, thread.orientation, thread.bottom_type,
       thread.support_depth, thread.support_diameter, thread.designation,
       thread.designation_system);
  wire(feature.lateral_limiting, feature.top_limiting, feature.bottom_limiting);
}

// Holes.

struct StreamMfgToleratedDiameter {
  StreamHasValue<double> value;
  StreamHasValue<double> max_tolerance;
  StreamHasValue<double> min_tolerance;
};

/// In a feature, tolerances travel only with their diameter.
template <class Wire>
void Fields(Wire& wire, StreamMfgToleratedDiameter& diameter) {
  wire(diameter.value);
  if (diameter.value) wire(diameter.max_tolerance, diameter.min_tolerance);
}

/// What every hole has.
struct HoleValues {
  StreamHasValue<VORNString> name;
  StreamMfgToleratedDiameter diameter;
  StreamHasValue<double> depth;
  StreamHasValue<double> tip_angle;
  StreamHasValue<VORNKelMfgHoleBottomExtentType> bottom_extent;
  StreamHasValue<Triple> center;
  StreamHasValue<Triple> direction;
  StreamHasValue<StreamMfgThreadHole> thread;  // Present when the hole is threaded.

  template <class Wire>
  void FeatureFields(Wire& wire) {
    wire(name, diameter, depth, direction, center, tip_angle, bottom_extent, thread);
  }
  template <class Wire>
  void ResultFields(Wire& wire) {
    wire(thread, name, diameter.value, diameter.max_tolerance, diameter.min_tolerance, depth,
         tip_angle, bottom_extent, center, direction);
  }
};

// What each kind of hole adds.

struct SimpleValues {
  template <class Wire>
  void FeatureFields(Wire&) {}
  template <class Wire>
  void ResultFields(Wire&) {}
};

struct TaperValues {
  StreamHasValue<double> angle;

  template <class Wire>
  void FeatureFields(Wire& wire) {
    bool reserved = true;
    wire(angle, reserved);
  }
  template <class Wire>
  void ResultFields(Wire& wire) {
    wire(angle);
  }
};

struct CounterBoreValues {
  StreamMfgToleratedDiameter diameter;
  StreamHasValue<double> depth;

  template <class Wire>
  void FeatureFields(Wire& wire) {
    wire(diameter, depth);
  }
  template <class Wire>
  void ResultFields(Wire& wire) {
    wire(depth, diameter.value, diameter.max_tolerance, diameter.min_tolerance);
  }
};

struct CounterDrillValues {
  StreamMfgToleratedDiameter diameter;
  StreamHasValue<double> depth;
  StreamHasValue<double> sink_diameter;
  StreamHasValue<double> angle;

  template <class Wire>
  void FeatureFields(Wire& wire) {
    wire(diameter, depth, sink_diameter, angle);
  }
  template <class Wire>
  void ResultFields(Wire& wire) {
    wire(depth, diameter.value, sink_diameter, angle, diameter.max_tolerance,
         diameter.min_tolerance);
  }
};

struct CounterSinkValues {
  StreamMfgToleratedDiameter diameter;
  StreamHasValue<double> angle;

  template <class Wire>
  void FeatureFields(Wire& wire) {
    wire(diameter, angle);
  }
  template <class Wire>
  void ResultFields(Wire& wire) {
    wire(diameter.value, angle, diameter.max_tolerance, diameter.min_tolerance);
  }
};

/// A hole feature, of the kind that adds the values `Own`.
template <class Own>
struct StreamMfgFeatureHole : StreamMfgFeature {
  MfgPIDs top_limiting;
  MfgPIDs defining;
  HoleValues common;
  Own own;
};

template <class Wire, class Own>
void Fields(Wire& wire, StreamMfgFeatureHole<Own>& feature) {
  wire(static_cast<StreamMfgFeature&>(feature), feature.top_limiting, feature.defining);
  feature.common.FeatureFields(wire);
  feature.own.FeatureFields(wire);
}

using StreamMfgFeatureSimpleHole = StreamMfgFeatureHole<SimpleValues>;
using StreamMfgFeatureTaperHole = StreamMfgFeatureHole<TaperValues>;
using StreamMfgFeatureCounterBoreHole = StreamMfgFeatureHole<CounterBoreValues>;
using StreamMfgFeatureCounterDrillHole = StreamMfgFeatureHole<CounterDrillValues>;
using StreamMfgFeatureCounterSinkHole = StreamMfgFeatureHole<CounterSinkValues>;

/// The hole of a technological result, of the kind that adds the values `Own`.
template <class Own>
struct StreamMfgHole {
  VORNKelMfgHoleType type{};
  HoleValues common;
  Own own;
};

template <class Wire, class Own>
void Fields(Wire& wire, StreamMfgHole<Own>& hole) {
  wire(hole.type);
  hole.common.ResultFields(wire);
  hole.own.ResultFields(wire);
}

using StreamMfgHoleSimple = StreamMfgHole<SimpleValues>;
using StreamMfgHoleTaper = StreamMfgHole<TaperValues>;
using StreamMfgHoleCounterBore = StreamMfgHole<CounterBoreValues>;
using StreamMfgHoleCounterDrill = StreamMfgHole<CounterDrillValues>;
using StreamMfgHoleCounterSink = StreamMfgHole<CounterSinkValues>;

// Technological results.

struct StreamMfgTechnologicalResult : StreamMfgObject {
  StreamHasValue<VORNString> original_feature_name;
  StreamHasValue<VORNString> name;
  StreamHasValue<VORNKelMfgTechnologicalResultType> type;
  // Only the one that `type` names counts.
  StreamHasValue<StreamMfgHoleSimple> simple_hole;
  StreamHasValue<StreamMfgHoleTaper> taper_hole;
  StreamHasValue<StreamMfgHoleCounterDrill> counter_drill_hole;
  StreamHasValue<StreamMfgHoleCounterBore> counter_bore_hole;
  StreamHasValue<StreamMfgHoleCounterSink> counter_sink_hole;
  StreamHasValue<StreamMfgThread> internal_thread;
  StreamHasValue<StreamMfgThread> external_thread;
};

template <class Wire>
void Fields(Wire& wire, StreamMfgTechnologicalResult& result) {
  wire(static_cast<StreamMfgObject&>(result), result.original_feature_name, result.name,
       result.type);
  wire(result.simple_hole, result.taper_hole, result.counter_drill_hole, result.counter_bore_hole,
       result.counter_sink_hole, result.internal_thread, result.external_thread);
}

}  // namespace vornkel::mfg
