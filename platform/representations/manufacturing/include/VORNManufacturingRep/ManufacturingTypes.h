#pragma once

// What a source tells about its manufacturing features. Lengths are in the source's unit. Each
// member starts at a value that stands for "not given", and a source leaves alone what it lacks.

#include <limits>

#include <VORNBase/Point3D.h>
#include <VORNBase/String.h>
#include <VORNVeltrax/Identifier.h>

struct VORNNotGiven {
  static constexpr double kNumber = std::numeric_limits<double>::max();
  static constexpr int kIndex = std::numeric_limits<int>::max();
  static constexpr VORNPoint3D kPoint = {kNumber, kNumber, kNumber};
};

enum class VORNManufacturingFeatureType : int {
  Unclassified = -1,
  SimpleHole = 0,
  TaperHole = 1,
  CounterBoreHole = 2,
  CounterSinkHole = 3,
  CounterDrillHole = 4,
  RectangularPattern = 5,
  CircularPattern = 6,
  UserDefinedPattern = 7,
  Thread = 8,
};

enum class VORNHoleBottomType : int { Unknown = -1, Flat = 0, Conical = 1, Through = 2 };

enum class VORNThreadKind : int { Unknown = -1, External = 0, Internal = 1 };

enum class VORNThreadBottomType : int {
  Unknown = -1,
  Depth = 0,
  SupportDepth = 1,
  LimitingElement = 2,
};

enum class VORNThreadDesignationSystem : int { Unknown = -1, Other = 0, ISO = 1 };

/// A negative tolerance also stands for "not given".
struct VORNToleratedDiameter {
  double value = VORNNotGiven::kNumber;
  double max_tolerance = VORNNotGiven::kNumber;
  double min_tolerance = VORNNotGiven::kNumber;
};

struct VORNHoleData {
  VORNString name;
  VORNToleratedDiameter diameter;
  double depth = VORNNotGiven::kNumber;
  double tip_angle = VORNNotGiven::kNumber;
  VORNHoleBottomType bottom_type = VORNHoleBottomType::Unknown;
  // Their first coordinate says whether they are given.
  VORNPoint3D center = {VORNNotGiven::kNumber, 0, 0};
  VORNPoint3D direction = {VORNNotGiven::kNumber, 0, 0};
};

struct VORNCounterBoreData {
  VORNToleratedDiameter diameter;
  double depth = VORNNotGiven::kNumber;
};

struct VORNCounterSinkData {
  VORNToleratedDiameter diameter;
  double angle = VORNNotGiven::kNumber;
};

struct VORNCounterDrillData {
  VORNToleratedDiameter diameter;
  double depth = VORNNotGiven::kNumber;
  double sink_diameter = VORNNotGiven::kNumber;
  double angle = VORNNotGiven::kNumber;
};

/// What the thread of a hole and a thread feature share.
struct VORNThreadingData {
  double depth = VORNNotGiven::kNumber;
  double pitch = VORNNotGiven::kNumber;
  bool right_handed = false;
  VORNString designation;
  VORNThreadDesignationSystem designation_system = VORNThreadDesignationSystem::Unknown;
};

struct VORNHoleThreadData : VORNThreadingData {
  VORNString standard;
  VORNToleratedDiameter diameter;
};

struct VORNThreadData : VORNThreadingData {
  VORNThreadKind kind = VORNThreadKind::Unknown;
  double diameter = VORNNotGiven::kNumber;
  double support_diameter = VORNNotGiven::kNumber;  ///< Not given also when negative.
  double support_depth = VORNNotGiven::kNumber;
  VORNThreadBottomType bottom_type = VORNThreadBottomType::Unknown;

  VORNIdentifiers lateral_limiting;
  VORNIdentifier top_limiting;
  VORNIdentifier bottom_limiting;
};

/// A rectangular pattern, and the most of a circular one: instances counted in two directions.
struct VORNIndexedPatternData {
  struct Direction {
    VORNPoint3D alignment = VORNNotGiven::kPoint;
    int count = 0;
    double spacing = VORNNotGiven::kNumber;
    int original_index = VORNNotGiven::kIndex;
  };

  VORNPoint3D anchor = VORNNotGiven::kPoint;
  Direction first;
  Direction second;
};

/// The first direction goes round: its alignment is a point of the axis, its spacing an angle. The
/// second goes outwards: its alignment is the direction of the axis.
struct VORNCircularPatternData : VORNIndexedPatternData {
  bool fixed_rotation_orientation = false;
};

struct VORNUserDefinedPatternData {
  VORNPoint3D anchor = VORNNotGiven::kPoint;
  int count = 0;
};

/// Names an instance to its pattern: (first index, second index) in a rectangular pattern, but
/// (second index, first index) in a circular one, and (number, 0) in a user-defined one.
struct VORNPatternInstanceKey {
  int i = -1;
  int j = -1;

  friend auto operator<=>(const VORNPatternInstanceKey&, const VORNPatternInstanceKey&) = default;
};
