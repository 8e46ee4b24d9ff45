/*
 * Defines the integer codes in which a source states its PMI, with the numbers written out because
 * they are the source's own. A raw code can be cast to its enum, but the cast does not check that
 * the value is listed. The range checks in `VORNPMIUtilities` cover some of these enums and depend
 * on their numbering, so members must not be renumbered or reordered.
 */
#pragma once

// The classified values in which a source states its PMI.

enum class VORNPMIAnnotationType : int {
  // Code 1 has no member, so a range check from 0 to `Balloon` would let an unlisted value
  // through.
  Unknown = 0,
  Datum = 2,
  DatumTarget = 3,
  Note = 4,
  Hole = 5,
  Roughness = 6,
  GDT = 7,
  SpotWeld = 8,
  Dimension = 9,
  Welding = 10,
  FlagNote = 11,
  PLV = 12,
  Balloon = 13,
};

enum class VORNPMIArrowSymbol : int {
  NotUsed = 0,
  Cross = 1,
  Plus = 2,
  Concentric = 3,
  Coincident = 4,
  FullCircle = 5,
  FullSquare = 6,
  Star = 7,
  Dot = 8,
  SmallDot = 9,
  Misc1 = 10,
  Misc2 = 11,
  FullCircle2 = 12,
  FullSquare2 = 13,
  OpenArrow = 14,
  UnfilledArrow = 15,
  BlankedArrow = 16,
  FilledArrow = 17,
  UnfilledCircle = 18,
  BlankedCircle = 19,
  FilledCircle = 20,
  CrossedCircle = 21,
  BlankedSquare = 22,
  FilledSquare = 23,
  BlankedTriangle = 24,
  FilledTriangle = 25,
  ManipulatorSquare = 26,
  ManipulatorDiamond = 27,
  ManipulatorCircle = 28,
  ManipulatorTriangle = 29,
  DoubleOpenArrow = 30,
  Wave = 31,
};

enum class VORNPMICameraType : int {
  Unknown = 0,
  Perspective = 1,
  Orthographic = 2,
  Parallel = 3,
};

enum class VORNPMIDatumTargetType : int {
  Unknown = 0,
  Point = 1,
  Line = 2,
  AreaCircular = 3,
  AreaRectangular = 4,
  AreaFace = 5,
  Feature = 6,
  UserDefined = 7,
};

enum class VORNPMIDimensionFakeType : int {
  // The neutral value is -1, and 0 has no member. Zero-initialising this enum therefore does not
  // give `None`, which is why `VORNPMIFakeValue` sets it explicitly.
  None = -1,
  Numerical = 1,
  Alphanumerical = 2,
};

enum class VORNPMIDimensionMainType : int {
  Unknown = 0,
  Basic = 1,
  Reference = 2,
  Tolerance = 3,
  CoordDim = 4,
  HoleCallout = 5,
};

enum class VORNPMIDimensionType : int {
  // Zero is a real type here; the neutral member is `NoDim`, 20, in the middle of the list.
  LengthOrDistance = 0,
  DistanceOffset = 1,
  Length = 2,
  LengthCurvilinear = 3,
  Angle = 4,
  Radius = 5,
  RadiusTangent = 6,
  RadiusCylinder = 7,
  RadiusEdge = 8,
  Diameter = 9,
  DiameterTangent = 10,
  DiameterCylinder = 11,
  DiameterEdge = 12,
  DiameterCone = 13,
  Chamfer = 14,
  Slope = 15,
  GDT = 16,
  DatumFeature = 17,
  DatumTarget = 18,
  Balloon = 19,
  NoDim = 20,
  AngleArc = 21,
  LengthCircular = 22,
  Fillet = 23,
  CoordDimension2D = 24,
  // Upper bound of the range check in `GetDimensionTypes`. A member added after it would be turned
  // into `NoDim` until that bound moves.
  CoordDimension3D = 25,
};

enum class VORNPMIFont : int {
  Unknown = 0,
  Simplex = 1,
  Din = 2,
  Military = 3,
  ISO = 4,
  Lightline = 5,
  IGES1001 = 6,
  Century = 7,
  IGES1002 = 8,
  IGES1003 = 9,
};

enum class VORNPMIOrientation : int {
  Horizontal = 0,
  Vertical = 1,
  Parallel = 2,
  Perpendicular = 3,
  Angle = 4,
};

enum class VORNPMIRoughnessApplicabilityType : int {
  Unsupported = 0,
  SpecifiedSurfaceOnly = 1,
  AllPartSurfaces = 2,
  BasicSurface = 3,
};

enum class VORNPMIRoughnessObtentionType : int {
  Unsupported = 0,
  NotDefined = 1,
  MachiningMandatory = 2,
  MachiningForbidden = 3,
};

enum class VORNPMIToleranceModifier : int {
  // Must stay 0, because `GetZoneModifiers` relies on zeroed array slots to mean no modifier.
  NoModifier = 0,
  MaterialConditionUnsupported = 1,
  // Differs from `NoModifier` as a raw code, but normalisation maps 2 to 0, so compare modifiers
  // only after it.
  MaterialConditionNoModifier = 2,
  MaterialConditionMaximum = 3,
  MaterialConditionLeast = 4,
  MaterialConditionRegardlessOfFeatureSize = 5,
  TangentPlaneUnsupported = 6,
  TangentPlaneNotTangent = 7,
  TangentPlaneTangent = 8,
  FreeStateUnsupported = 9,
  FreeStateFree = 10,
  FreeStateNotFree = 11,
  StatisticalSymbol = 12,
  Other = 13,
};

enum class VORNPMIToleranceType : int {
  Unknown = 0,
  FormStraightness = 1,
  FormFlatness = 2,
  FormCircularity = 3,
  FormCylindricity = 4,
  FormProfileAnyLine = 5,
  FormProfileAnySurface = 6,
  OrientationParallelism = 7,
  OrientationPerpendicularity = 8,
  OrientationAngularity = 9,
  LocationTruePosition = 10,
  LocationConcentricity = 11,
  LocationCoaxiality = 12,
  LocationSymmetry = 13,
  LocationPositionOfAnyLine = 14,
  LocationPositionOfASurface = 15,
  RunOutCircular = 16,
  // Upper bound for listed tolerance types: 17 is kept and 18 becomes `Unknown`.
  RunOutTotal = 17,
};

enum class VORNPMIToleranceValueType : int {
  None = 0,
  Diameter = 1,
  Radius = 2,
  Spherical = 3,
  // Upper bound for listed value types: 4 is kept and 5 becomes `None`.
  Square = 4,
};

enum class VORNPMIUnit : int {
  // Lengths and angles share this one enum, so a unit has to be checked for its kind before a
  // value is converted.
  None = 0,
  Millimeter = 1,
  Inch = 2,
  Meter = 3,
  Centimeter = 4,
  Kilometer = 5,
  Foot = 6,
  FeetInches64ths = 7,
  FeetInches16ths = 8,
  FeetInchesDecimal = 9,
  Degree = 10,
  Minute = 11,
  Second = 12,
  Radian = 13,
  Grade = 14,
};
