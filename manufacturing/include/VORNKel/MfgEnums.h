#pragma once

// The enumerations of the manufacturing model. Their numbers travel between processes.

enum class VORNKelMfgHoleType : int {
  Simple = 2,
  Taper = 3,
  CounterBore = 4,
  CounterDrill = 5,
  CounterSink = 6,
};

enum class VORNKelMfgTechnologicalResultType : int {
  None = 1,
  SimpleHole = 2,
  TaperHole = 3,
  CounterBoreHole = 4,
  CounterDrillHole = 5,
  CounterSinkHole = 6,
  ExternalThread = 7,
  InternalThread = 8,
  Unclassified = 9,
};

enum class VORNKelMfgPatternType : int {
  None = 1,
  Rectangular = 2,
  Circular = 3,
  UserDefined = 4,
};

enum class VORNKelMfgPatternInstanceType : int {
  CircularIndex = 1,
  RectangularIndex = 2,
  Position = 3,
};

/// The sets of instances that a pattern keeps.
enum class VORNKelMfgPatternInstanceActivationType : int {
  All = 1,
  SimplifiedVisible = 2,  ///< What stays visible when the pattern is shown simplified.
  Deactivated = 3,
};

/// How a hole ends. A source may know further kinds, which arrive as higher numbers.
enum class VORNKelMfgHoleBottomExtentType : int {
  Unknown = 0,
  Flat = 1,
  Conical = 2,
  Through = 3,
};

/// What decides where a thread ends.
enum class VORNKelMfgThreadBottomType : int {
  Unknown = 0,
  Depth = 1,
  SupportDepth = 2,
  LimitingElement = 3,
};

enum class VORNKelMfgThreadOrientationType : int {
  Unknown = 0,
  RightHanded = 1,
  LeftHanded = 2,
};

enum class VORNKelMfgThreadDesignationSystem : int {
  Unknown = 0,
  ISO = 1,
};
