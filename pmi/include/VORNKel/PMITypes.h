#pragma once

#include <VORNKel/Export.h>

// The classified values of the PMI model. Their numbers travel in inter-process records.

/// The kind of an annotation. A note reports `Note` even when it is a flag note or a PLV note.
enum class QMXPMIAnnotationType : int {
  Unknown = 0,
  Datum = 1,
  DatumTarget = 2,
  Note = 3,
  FlagNote = 4,
  PLV = 5,
  Roughness = 6,
  GDT = 7,
  Dimension = 8,
};

/// The symbol at the end of a dimension line.
enum class QMXPMIArrowSymbol : int {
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

enum class QMXPMICameraType : int {
  Unknown = 0,
  Perspective = 1,
  Orthographic = 2,
};

enum class QMXPMIDatumTargetType : int {
  Unknown = 0,
  Point = 1,
  Line = 2,
  AreaCircular = 3,
  AreaRectangular = 4,
  AreaFace = 5,
  Feature = 6,
  UserDefined = 7,
};

enum class QMXPMIDimensionMainType : int {
  Unknown = 0,
  Basic = 1,
  Reference = 2,
  Tolerance = 3,
  CoordDim = 4,
  HoleCallout = 5,
};

/// What a dimension measures; `NoDim` stands for no sub type.
enum class QMXPMIDimensionSubType : int {
  Distance = 0,
  DistanceOffset = 1,
  Length = 2,
  LengthOrDistance = 3,
  LengthCurvilinear = 4,
  Angle = 5,
  Radius = 6,
  RadiusTangent = 7,
  RadiusCylinder = 8,
  RadiusEdge = 9,
  Diameter = 10,
  DiameterTangent = 11,
  DiameterCylinder = 12,
  DiameterEdge = 13,
  DiameterCone = 14,
  Chamfer = 15,
  Slope = 16,
  GDT = 17,
  DatumFeature = 18,
  DatumTarget = 19,
  Balloon = 20,
  NoDim = 21,
  AngleArc = 22,
  LengthCircular = 23,
  Fillet = 24,
  CoordDimension2D = 25,
  CoordDimension3D = 26,
};

enum class QMXPMIFont : int {
  Simplex = 0,
  Din = 1,
  Military = 2,
  ISO = 3,
  Lightline = 4,
  Century = 5,
  IGES1001 = 6,
  IGES1002 = 7,
  IGES1003 = 8,
};

/// How an annotation's text lies.
enum class QMXPMIOrientation : int {
  Horizontal = 0,
  Vertical = 1,
  Parallel = 2,
  Perpendicular = 3,
  Angle = 4,
};

enum class QMXPMIRoughnessApplicabilityType : int {
  Unsupported = 0,
  SpecifiedSurfaceOnly = 1,
  AllPartSurfaces = 2,
  BasicSurface = 3,
};

enum class QMXPMIRoughnessObtentionType : int {
  Unsupported = 0,
  NotDefined = 1,
  MachiningMandatory = 2,
  MachiningForbidden = 3,
};

/// A modifier of a tolerance zone or of a referenced datum.
enum class QMXPMIToleranceModifier : int {
  NoModifier = 0,
  MaterialConditionUnsupported = 1,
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
};

/// The characteristic that a feature control frame controls.
enum class QMXPMIToleranceType : int {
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
  RunOutTotal = 17,
};

/// The shape of a tolerance zone.
enum class QMXPMIToleranceValueType : int {
  None = 0,
  Diameter = 1,
  Radius = 2,
  Spherical = 3,
  Square = 4,
};

/// The unit in which a dimension is displayed.
enum class QMXPMIUnit : int {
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

/// The kind of value that is shown in place of a dimension's measured one.
enum class QMXPMIDimensionFakeType : int {
  None = 0,
  Numerical = 1,
  Alphanumerical = 2,
};

/// The fixed English names of the PMI enumerations.
class VORNKEL_API VORNKelPMITypesUtil {
 public:
  /// The name of `value`: a static text, never null. A value without a name of its own gets the
  /// name of value 0, or "No_Dim" for a dimension sub type.
  static const char* AsString(QMXPMIAnnotationType value);
  static const char* AsString(QMXPMIArrowSymbol value);
  static const char* AsString(QMXPMICameraType value);
  static const char* AsString(QMXPMIDatumTargetType value);
  static const char* AsString(QMXPMIDimensionMainType value);
  static const char* AsString(QMXPMIDimensionSubType value);
  static const char* AsString(QMXPMIFont value);
  static const char* AsString(QMXPMIOrientation value);
  static const char* AsString(QMXPMIRoughnessApplicabilityType value);
  static const char* AsString(QMXPMIRoughnessObtentionType value);
  static const char* AsString(QMXPMIToleranceModifier value);
  static const char* AsString(QMXPMIToleranceType value);
  static const char* AsString(QMXPMIToleranceValueType value);
  static const char* AsString(QMXPMIUnit value);

  /// Sets `value` to the one whose name is exactly `text`. Any other text gives value 0, except
  /// that it gives `NoDim` for a dimension sub type and leaves a roughness obtention as it was.
  static void FromString(const char* text, QMXPMIArrowSymbol& value);
  static void FromString(const char* text, QMXPMICameraType& value);
  static void FromString(const char* text, QMXPMIDatumTargetType& value);
  static void FromString(const char* text, QMXPMIDimensionMainType& value);
  static void FromString(const char* text, QMXPMIDimensionSubType& value);
  static void FromString(const char* text, QMXPMIFont& value);
  static void FromString(const char* text, QMXPMIOrientation& value);
  static void FromString(const char* text, QMXPMIRoughnessApplicabilityType& value);
  static void FromString(const char* text, QMXPMIRoughnessObtentionType& value);
  static void FromString(const char* text, QMXPMIToleranceModifier& value);
  static void FromString(const char* text, QMXPMIToleranceType& value);
  static void FromString(const char* text, QMXPMIToleranceValueType& value);
  static void FromString(const char* text, QMXPMIUnit& value);
};
