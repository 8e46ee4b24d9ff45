#pragma once

// A feature's pattern as it travels between processes.

#include <array>
#include <memory>
#include <vector>

#include <VORNKel/MfgFeature.h>

#include "core/Wire.h"

namespace vornkel::mfg {

using Triple = std::array<double, 3>;

struct InstanceLinks {
  MfgPIDs top_limiting;
  MfgPIDs defining;
};

template <class Wire>
void Fields(Wire& wire, InstanceLinks& links) {
  wire(links.top_limiting, links.defining);
}

/// One set of instances. The links are those of all its instances, one after the other; nothing
/// says whose is which.
template <class Place>
struct InstanceGroup {
  std::vector<Place> places;
  InstanceLinks links;
};

template <class Wire, class Place>
void Fields(Wire& wire, InstanceGroup<Place>& group) {
  wire(group.places, group.links);
}

struct StreamPattern {
  virtual ~StreamPattern() = default;

  StreamHasValue<VORNString> name;
  VORNKelMfgPatternType type = VORNKelMfgPatternType::None;
  StreamHasValue<Triple> anchor;
};

/// What rectangular and circular patterns have for each of their two directions.
template <class T>
struct Directed {
  StreamHasValue<T> first;
  StreamHasValue<T> second;
};

/// The order in which a pattern sends such values.
enum class Order { FirstSecond, SecondFirst };

template <Order kOrder, class Wire, class T>
void DirectedFields(Wire& wire, Directed<T>& values) {
  if constexpr (kOrder == Order::FirstSecond) {
    wire(values.first, values.second);
  } else {
    wire(values.second, values.first);
  }
}

template <Order kOrder>
struct OriginalIndex {
  bool is_original = false;
  Directed<int> index;
  InstanceLinks links;
};

template <class Wire, Order kOrder>
void Fields(Wire& wire, OriginalIndex<kOrder>& original) {
  wire(original.is_original);
  DirectedFields<kOrder>(wire, original.index);
  wire(original.links);
}

template <Order kOrder>
struct IndexedPattern : StreamPattern {
  Directed<Triple> alignment;
  Directed<int> count;
  Directed<double> spacing;
  StreamHasValue<OriginalIndex<kOrder>> original;
  bool simplified = false;
  // These pairs are first index, second index, whatever the order of the rest.
  InstanceGroup<VORNPair<int, int>> all;
  InstanceGroup<VORNPair<int, int>> simplified_visible;
  InstanceGroup<VORNPair<int, int>> deactivated;
};

/// `after_alignment` are the fields that only one kind of pattern has.
template <class Wire, Order kOrder, class... Own>
void IndexedFields(Wire& wire, IndexedPattern<kOrder>& pattern, Own&... after_alignment) {
  wire(pattern.name, pattern.type, pattern.anchor);
  DirectedFields<kOrder>(wire, pattern.alignment);
  wire(after_alignment...);
  DirectedFields<kOrder>(wire, pattern.count);
  DirectedFields<kOrder>(wire, pattern.spacing);
  wire(pattern.original, pattern.simplified);
  wire(pattern.all, pattern.simplified_visible, pattern.deactivated);
}

struct StreamPatternRectangular : IndexedPattern<Order::FirstSecond> {};

template <class Wire>
void Fields(Wire& wire, StreamPatternRectangular& pattern) {
  IndexedFields(wire, pattern);
}

struct StreamPatternCircular : IndexedPattern<Order::SecondFirst> {
  bool fixed_rotation_orientation = false;
};

template <class Wire>
void Fields(Wire& wire, StreamPatternCircular& pattern) {
  IndexedFields(wire, pattern, pattern.fixed_rotation_orientation);
}

struct OriginalPosition {
  bool is_original = false;
  StreamHasValue<Triple> position;
  InstanceLinks links;
};

template <class Wire>
void Fields(Wire& wire, OriginalPosition& original) {
  wire(original.is_original, original.position, original.links);
}

struct StreamPatternUserDefined : StreamPattern {
  StreamHasValue<OriginalPosition> original;
  InstanceGroup<Triple> all;
  InstanceGroup<Triple> deactivated;
};

template <class Wire>
void Fields(Wire& wire, StreamPatternUserDefined& pattern) {
  wire(pattern.name, pattern.type, pattern.anchor);
  wire(pattern.original, pattern.all, pattern.deactivated);
}

/// The pattern of a feature.
struct FeaturePattern {
  StreamHasValue<VORNKelMfgPatternType> type;
  std::unique_ptr<StreamPattern> record;  // Null, or of the class that `type` names.
};

template <class Record, class Wire>
void PatternFields(Wire& wire, std::unique_ptr<StreamPattern>& record) {
  if constexpr (Wire::kReading) record = std::make_unique<Record>();
  wire(static_cast<Record&>(*record));
}

template <class Wire>
void Fields(Wire& wire, FeaturePattern& pattern) {
  wire(pattern.type);
  if (!pattern.type) return;
  bool follows = pattern.record != nullptr;
  wire(follows);
  if (!follows) return;
  switch (*pattern.type) {
    case VORNKelMfgPatternType::Rectangular:
      return PatternFields<StreamPatternRectangular>(wire, pattern.record);
    case VORNKelMfgPatternType::Circular:
      return PatternFields<StreamPatternCircular>(wire, pattern.record);
    case VORNKelMfgPatternType::UserDefined:
      return PatternFields<StreamPatternUserDefined>(wire, pattern.record);
    default:
      return;
  }
}

FeaturePattern CapturePattern(const VORNKelMfgFeatureData& feature);
void RebuildPattern(const FeaturePattern& pattern, VORNKelMfgFeatureData& feature);

/// `ValueIfSet` for a getter that fills three doubles.
template <class Object, class Class>
StreamHasValue<Triple> ValueIfSet(const Object& object, bool (Class::*getter)(double*) const) {
  Triple xyz{};
  if (!(object.*getter)(xyz.data())) return std::nullopt;
  return xyz;
}
using vornkel::ValueIfSet;

inline void Append(MfgPIDs& ids, VORNKelEntityPIDIter more) {
  while (more.Next()) ids.push_back(more.Current());
}

}  // namespace vornkel::mfg
