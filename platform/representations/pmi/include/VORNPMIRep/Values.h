#pragma once

#include <array>

#include <VORNBase/String.h>
#include <VORNPMIRep/Types.h>

// What a source answers to the queries that give several values. Lengths are in the source's unit.
// The defaults are what a reader gets for whatever the source leaves alone.

/// A point in the plane of a view.
using VORNPMIPoint = std::array<float, 2>;
using VORNPMIVector = std::array<double, 3>;

struct VORNPMIAxis {
  std::array<float, 3> origin{};
  std::array<float, 3> first_direction{};
  std::array<float, 3> second_direction{};
};

struct VORNPMIPlacement {
  VORNPMIPoint position{};
  VORNPMIOrientation orientation = VORNPMIOrientation::Horizontal;
  float angle = 0;
};

struct VORNPMITextAttributes {
  VORNPMIFont font = VORNPMIFont::Simplex;
  VORNString font_name;
  bool flag = false;
  float size = 0;
  std::array<bool, 5> styles{};
  std::array<float, 2> factors{1, 0};
  std::array<double, 4> values{};
};

struct VORNPMIDimensionValue {
  double value = 0;
  VORNPMIUnit display_unit = VORNPMIUnit::None;
  double precision = -1;
};

struct VORNPMIDimensionTolerances {
  bool toleranced = false;
  std::array<double, 2> values{};
  std::array<VORNString, 2> texts;
  double precision = -1;
};

struct VORNPMIDimensionLine {
  std::array<VORNPMIArrowSymbol, 2> arrows{};
  std::array<VORNPMIPoint, 2> ends{};
  bool flag = false;
  VORNPMIPoint text_point{};
};

/// What is shown in place of the measured value. A number, too, comes as text.
struct VORNPMIFakeValue {
  VORNPMIDimensionFakeType type = VORNPMIDimensionFakeType::None;
  VORNString text;
};

struct VORNPMITolerance {
  VORNPMIToleranceType type = VORNPMIToleranceType::Unknown;
  VORNPMIToleranceValueType value_type = VORNPMIToleranceValueType::None;
  std::array<double, 5> lengths{};
  double angle = 0;
  bool flag = false;
  VORNString text;
  bool composite = false;
};

struct VORNPMICompositeTolerance {
  VORNPMIToleranceValueType value_type = VORNPMIToleranceValueType::None;
  std::array<double, 3> lengths{};
};

struct VORNPMIZoneModifiers {
  VORNPMIToleranceModifier material = VORNPMIToleranceModifier::NoModifier;
  VORNPMIToleranceModifier tangent_plane = VORNPMIToleranceModifier::NoModifier;
  VORNPMIToleranceModifier free_state = VORNPMIToleranceModifier::NoModifier;
};

struct VORNPMIDatumTargetInfo {
  VORNPMIDatumTargetType type = VORNPMIDatumTargetType::Unknown;
  bool flag = false;
  std::array<VORNString, 2> texts;
  std::array<VORNPMIVector, 2> points{};
};

struct VORNPMICamera {
  VORNString name;
  VORNPMICameraType type = VORNPMICameraType::Unknown;
  VORNPMIVector position{};
  VORNPMIVector target{};
  VORNPMIVector direction{};
  VORNPMIVector up{};
  double angle = 0;
  double zoom = 1;
};

struct VORNPMIPlane {
  std::array<float, 3> point{};
  std::array<float, 3> normal{};
};
