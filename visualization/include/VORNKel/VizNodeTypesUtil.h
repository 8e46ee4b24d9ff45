#pragma once

#include <VORNBase/String.h>
#include <VORNKel/Export.h>
#include <VORNKel/VizNode.h>

/// Names the node types, and translates between those names and the representation's.
class VORNKEL_API VORNKelVizNodeTypesUtil {
 public:
  // Hosts rely on these spellings, the two odd ones included.
  static constexpr const char* VORNKELVIZ_NODENAME_UNDEFINED = "Undefined";
  static constexpr const char* VORNKELVIZ_NODENAME_ROOT = "Root";
  static constexpr const char* VORNKELVIZ_NODENAME_GROUP = "Group";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMETRY = "Geometry";
  static constexpr const char* VORNKELVIZ_NODENAME_MESHES = "Meshes";
  static constexpr const char* VORNKELVIZ_NODENAME_MESH = "Mesh";
  static constexpr const char* VORNKELVIZ_NODENAME_WIRES = "Wires";
  static constexpr const char* VORNKELVIZ_NODENAME_WIRE = "Wire";
  static constexpr const char* VORNKELVIZ_NODENAME_POINTS = "Points";
  static constexpr const char* VORNKELVIZ_NODENAME_POINTSET = "PointSet";
  static constexpr const char* VORNKELVIZ_NODENAME_PMI = "PMI";
  static constexpr const char* VORNKELVIZ_NODENAME_ZNT_CONSTRUCTED_GEOMETRY =
      "ZNTConstructedGeometry";
  static constexpr const char* VORNKELVIZ_NODENAME_NOTES = "Notes";
  static constexpr const char* VORNKELVIZ_NODENAME_NOTE = "Note";
  static constexpr const char* VORNKELVIZ_NODENAME_FLAGNOTE = "FlagNote";
  static constexpr const char* VORNKELVIZ_NODENAME_PLV = "PLVNote";
  static constexpr const char* VORNKELVIZ_NODENAME_DATUMS = "Datums";
  static constexpr const char* VORNKELVIZ_NODENAME_DATUM_SIMPLE = "SimpleDatum";
  static constexpr const char* VORNKELVIZ_NODENAME_DATUM_TARGET = "TargetDatum";
  static constexpr const char* VORNKELVIZ_NODENAME_DATUM_UNKNOWN = "UnknownDatum";
  static constexpr const char* VORNKELVIZ_NODENAME_DIMENSIONS = "Dimensions";
  static constexpr const char* VORNKELVIZ_NODENAME_DIMENSION_BASIC = "BasicDimension";
  static constexpr const char* VORNKELVIZ_NODENAME_DIMENSION_LENGTH = "LengthDimension";
  static constexpr const char* VORNKELVIZ_NODENAME_DIMENSION_DISTANCE = "DistanceDimension";
  static constexpr const char* VORNKELVIZ_NODENAME_DIMENSION_LINEAR = "LinearDimension";
  static constexpr const char* VORNKELVIZ_NODENAME_DIMENSION_ORIENTED_LINEAR =
      "OrientedLinearDimension";
  static constexpr const char* VORNKELVIZ_NODENAME_DIMENSION_DIAMETER = "DiameterDimension";
  static constexpr const char* VORNKELVIZ_NODENAME_DIMENSION_RADIUS = "RadiusDimension";
  static constexpr const char* VORNKELVIZ_NODENAME_DIMENSION_ANGLE = "AngleDimension";
  static constexpr const char* VORNKELVIZ_NODENAME_DIMENSION_ORIENTED_ANGLE =
      "OrientedAngleDimension";
  static constexpr const char* VORNKELVIZ_NODENAME_DIMENSION_COORDINATE_3D =
      "Coordinate3DDimension";
  static constexpr const char* VORNKELVIZ_NODENAME_DIMENSION_CHAMFER = "ChamferDimension";
  static constexpr const char* VORNKELVIZ_NODENAME_DIMENSION_UNKNOWN = "UnknownDimension";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOLS = "GeomTols";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_STRAIGHTNESS = "StraightnessGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_FLATNESS = "FlatnessGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_CIRCULARITY = "CircularityGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_CYLINDRICITY = "CylindricityGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_PROFILE_LINE = "ProfileOfLineGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_PROFILE_SURFACE =
      "ProfileOfSurfaceGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_COMP_PROFILE_SURFACE =
      "CompositProfileOfSurfaceGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_PATTERN_LOCATION =
      "PatternLocationGeomTos";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_PARALLELISM = "ParallelismGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_ANGULARITY = "AngularityGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_PERPENDICULARITY =
      "PerpendicularityGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_POSITION = "PositionGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_POSITION_LINE = "PositionOfLineGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_POSITION_SURFACE =
      "PositionOfSurfaceGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_COMP_POSITION =
      "CompositePositionGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_TOLERANCE = "ToleranceGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_CONCENTRICITY = "ConcentricityGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_SYMMETRY = "SymmetryGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_RUNOUT_CIRCULAR =
      "CircularRunoutGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_RUNOUT_TOTAL = "TotalRunoutGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_NOTE_ONLY = "NoteOnlyGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_GEOMTOL_UNKNOWN = "UnknownGeomTol";
  static constexpr const char* VORNKELVIZ_NODENAME_ROUGHNESSES = "Roughnesses";
  static constexpr const char* VORNKELVIZ_NODENAME_ROUGHNESS = "Roughness";
  static constexpr const char* VORNKELVIZ_NODENAME_DRAWINGSHEET = "DrawingSheet";
  static constexpr const char* VORNKELVIZ_NODENAME_ACTIVEDRAWINGSHEET = "ActiveDrawingSheet";
  static constexpr const char* VORNKELVIZ_NODENAME_DRAWINGSHEETS = "DrawingSheets";

  /// "Undefined" for a value that is not listed.
  static const char* AsString(VORNKelVizNodeImpl::VORNKelVizNodeType type);

  /// `name` must match exactly; any other text gives `VORN_VIS_NODE_UNDEFINED`.
  static VORNString VORNKelVizNodeNameToVORNVizRepNodeName(const char* name);
  static VORNString VORNKelVizNodeNameToVORNVizRepNodeName(const VORNString& name);

  /// `name` matches in any case; any other text gives `Undefined`.
  static VORNKelVizNodeImpl::VORNKelVizNodeType VORNVizRepNodeNameToVORNKelVizNodeType(
      const VORNString& name);
};
