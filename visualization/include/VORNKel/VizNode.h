#pragma once

#include <utility>

#include <VORNKel/VizArrayIter.h>
#include <VORNKel/VizAttributes.h>
#include <VORNKel/VizBodies.h>
#include <VORNKel/VizWrapper.h>
#include <VORNVisualizationRep/SceneGraph.h>

class VORNKelVizChildIterImpl;

/// A node of a scene. It does not know its parent. A scene is laid out as
///
///     Root
///       Geometry
///         Meshes, Wires, Points    over the leaves Mesh, Wire and PointSet
///       PMI
///         Notes, Datums, ...       over leaves with PMI bodies
///         ZNTConstructedGeometry   over the leaves Mesh, Wire and PointSet
///
/// Legacy scenes have their body leaves under Group nodes instead.
class VORNKEL_API VORNKelVizNodeImpl : public VORNKelVizWrapper<VORNVisualizationSceneGraphNode> {
 public:
  enum class VORNKelVizNodeType : int {
    Undefined = 0,
    Root = 1,
    Group = 2,
    Geometry = 3,
    Meshes = 4,
    Mesh = 5,
    Wires = 6,
    Wire = 7,
    Points = 8,
    PointSet = 9,
    PMI = 10,
    ZNTConstructedGeometry = 11,
    Notes = 12,
    Note = 13,
    FlagNote = 14,
    PLVNote = 15,
    Datums = 16,
    SimpleDatum = 17,
    TargetDatum = 18,
    UnknownDatum = 19,
    Dimensions = 20,
    BasicDimension = 21,
    LengthDimension = 22,
    DistanceDimension = 23,
    LinearDimension = 24,
    OrientedLinearDimension = 25,
    DiameterDimension = 26,
    RadiusDimension = 27,
    AngleDimension = 28,
    OrientedAngleDimension = 29,
    Coordinate3DDimension = 30,
    ChamferDimension = 31,
    UnknownDimension = 32,
    GeomTols = 33,
    StraightnessGeomTol = 34,
    FlatnessGeomTol = 35,
    CircularityGeomTol = 36,
    CylindricityGeomTol = 37,
    ProfileOfLineGeomTol = 38,
    ProfileOfSurfaceGeomTol = 39,
    CompositeProfileOfSurfaceGeomTol = 40,
    PatternLocationGeomTol = 41,
    ParallelismGeomTol = 42,
    AngularityGeomTol = 43,
    PerpendicularityGeomTol = 44,
    PositionGeomTol = 45,
    PositionOfLineGeomTol = 46,
    PositionOfSurfaceGeomTol = 47,
    CompositePositionGeomTol = 48,
    ToleranceGeomTol = 49,
    ConcentricityGeomTol = 50,
    SymmetryGeomTol = 51,
    CircularRunoutGeomTol = 52,
    TotalRunoutGeomTol = 53,
    NoteOnlyGeomTol = 54,
    UnknownGeomTol = 55,
    Roughnesses = 56,
    Roughness = 57,
    DrawingSheet = 58,
    ActiveDrawingSheet = 59,
    DrawingSheets = 60,
  };

  using VORNKelVizWrapper::VORNKelVizWrapper;

  VORNKelVizNodeType GetType() const;
  bool GetGroupName(VORNString& name) const;

  bool IsLeaf() const;
  int GetChildCount() const;
  VORNKelVizNodeImpl* GetChildAt(int index) const;
  /// This wrapper must outlive the iterator.
  VORNKelVizChildIterImpl* GetChildIterator() const;

  VORNKelVizAttributesImpl* GetAttributes() const;
  /// Borrowed.
  const VORNVisualizationTransform* GetTransform() const;
  /// Lends nine floats, row by row, and three. False for the identity too.
  bool GetTransform(const float** matrix, const float** translation) const;

  /// A node has at most one of these, whatever its type.
  VORNKelVizMeshImpl* GetMesh() const;
  VORNKelVizWireImpl* GetWire() const;
  VORNKelVizPointSetImpl* GetPointSet() const;
  VORNKelVizPMIImpl* GetPMI() const;

  void GetSceneNode(VORNVisualizationSceneGraphNodeHandle& node) const { node = handle_; }
  void SetSceneNode(VORNVisualizationSceneGraphNodeHandle node) { handle_ = std::move(node); }
};

/// Iterates the direct children of a node wrapper, which it does not keep alive.
class VORNKEL_API VORNKelVizChildIterImpl : public VORNKelVizIter {
 public:
  VORNKelVizChildIterImpl() = default;

  int GetCount() const override { return node_ ? node_->GetChildCount() : 0; }
  VORNKelVizNodeImpl* Current() { return node_ ? node_->GetChildAt(TakeIndex()) : nullptr; }

 private:
  friend class VORNKelVizNodeImpl;

  explicit VORNKelVizChildIterImpl(const VORNKelVizNodeImpl* node) : node_(node) {}

  const VORNKelVizNodeImpl* node_ = nullptr;
};
