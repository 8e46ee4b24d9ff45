/*
 * Holds a scene as a directed graph of counted nodes, each with optional naming, attributes,
 * transform, bounding volume, children and at most one body. A reader walks down through
 * GetChildCount and GetChildAt, and asks GetBodyType which of the four body getters will answer. A
 * producer fills the default node through its setters and AddChild, which keep handles, so a
 * subtree lives as long as some parent or outside handle holds it. Parts and children can be
 * shared between nodes: a change to one shows up wherever it is used, and the graph has to stay
 * free of loops.
 */
#pragma once

#include <optional>

#include <VORNVisualizationRep/Attributes.h>
#include <VORNVisualizationRep/Bodies.h>
#include <VORNVisualizationRep/Object.h>
#include <VORNVisualizationRep/Transform.h>

/// A box, a sphere or both. Each point takes three floats.
class VORN_API VORNVisualizationBoundingVolume : public VORNReferenceCount {
 public:
  // The box and the sphere can be present independently, so a caller has to check the result of
  // each getter and work with the form that succeeds.
  virtual VORNResult GetBoundingBox(float* low, float* high) const = 0;
  virtual VORNResult GetBoundingSphere(float* center, float& radius) const = 0;
};
using VORNVisualizationBoundingVolumeHandle = VORNReferenceHandle<VORNVisualizationBoundingVolume>;

class VORN_API VORNDefaultVisualizationBoundingVolume : public VORNVisualizationBoundingVolume {
 public:
  VORNResult GetBoundingBox(float* low, float* high) const override;
  VORNResult GetBoundingSphere(float* center, float& radius) const override;

  VORNResult SetBoundingBox(const float* low, const float* high);
  VORNResult SetBoundingSphere(const float* center, float radius);

 private:
  // Both corners belong to one box. They are separate optionals, so code that changes them has to
  // keep them either both set or both empty.
  std::optional<vorn::viz::Triple> low_;
  std::optional<vorn::viz::Triple> high_;
  std::optional<vorn::viz::Triple> center_;
  // A plain float has no unset state: it reads 0 before any sphere is given. Whether there is a
  // sphere has to be judged by center_, since 0 could also be a radius that was really set.
  float radius_ = 0;
};
using VORNDefaultVisualizationBoundingVolumeHandle =
    VORNReferenceHandle<VORNDefaultVisualizationBoundingVolume>;

/// A node of a scene. It does not know its parents, and may have several.
class VORN_API VORNVisualizationSceneGraphNode : public VORNReferenceCount {
 public:
  /// The names that say what a node stands for. They compare ignoring case.
  static constexpr const char* VORN_VIS_NODE_UNDEFINED = "Undefined";
  // These are pointers to text, so `==` on them compares addresses. Compare the characters
  // instead.
  static constexpr const char* VORN_VIS_NODE_ROOT = "Root";
  static constexpr const char* VORN_VIS_NODE_GROUP = "Group";
  static constexpr const char* VORN_VIS_NODE_GEOMETRY = "Geometry";
  static constexpr const char* VORN_VIS_NODE_MESHES = "Meshes";
  static constexpr const char* VORN_VIS_NODE_MESH = "Mesh";
  static constexpr const char* VORN_VIS_NODE_WIREFRAMES = "Wireframes";
  static constexpr const char* VORN_VIS_NODE_WIREFRAME = "Wireframe";
  static constexpr const char* VORN_VIS_NODE_POINTS = "Points";
  static constexpr const char* VORN_VIS_NODE_POINTSET = "PointSet";
  static constexpr const char* VORN_VIS_NODE_PMI = "PMI";
  static constexpr const char* VORN_VIS_NODE_CONSTRUCTED_GEOMETRY = "ConstructedGeometry";
  static constexpr const char* VORN_VIS_NODE_NOTES = "Notes";
  // Compare whole names, not prefixes: "Note" also begins "Notes" and "NoteOnlyGeomTol", and a
  // plural such as "Notes" is a different name from its singular.
  static constexpr const char* VORN_VIS_NODE_NOTE = "Note";
  static constexpr const char* VORN_VIS_NODE_FLAGNOTE = "FlagNote";
  // The text is not always the tail of the constant's name: here PLV gives "PLVNote". Data that
  // already carries these names depends on the text, so change neither by analogy with the other.
  static constexpr const char* VORN_VIS_NODE_PLV = "PLVNote";
  static constexpr const char* VORN_VIS_NODE_DATUMS = "Datums";
  static constexpr const char* VORN_VIS_NODE_DATUM_SIMPLE = "SimpleDatum";
  static constexpr const char* VORN_VIS_NODE_DATUM_TARGET = "TargetDatum";
  static constexpr const char* VORN_VIS_NODE_DATUM_UNKNOWN = "UnknownDatum";
  static constexpr const char* VORN_VIS_NODE_DIMENSIONS = "Dimensions";
  static constexpr const char* VORN_VIS_NODE_DIMENSION_BASIC = "BasicDimension";
  static constexpr const char* VORN_VIS_NODE_DIMENSION_LENGTH = "LengthDimension";
  static constexpr const char* VORN_VIS_NODE_DIMENSION_DISTANCE = "DistanceDimension";
  static constexpr const char* VORN_VIS_NODE_DIMENSION_LINEAR = "LinearDimension";
  static constexpr const char* VORN_VIS_NODE_DIMENSION_ORIENTED_LINEAR = "OrientedLinearDimension";
  static constexpr const char* VORN_VIS_NODE_DIMENSION_DIAMETER = "DiameterDimension";
  static constexpr const char* VORN_VIS_NODE_DIMENSION_RADIUS = "RadiusDimension";
  static constexpr const char* VORN_VIS_NODE_DIMENSION_ANGLE = "AngleDimension";
  static constexpr const char* VORN_VIS_NODE_DIMENSION_ORIENTED_ANGLE = "OrientedAngleDimension";
  static constexpr const char* VORN_VIS_NODE_DIMENSION_COORDDIM3D = "Coordinate3DDimension";
  static constexpr const char* VORN_VIS_NODE_DIMENSION_CHAMFER = "ChamferDimension";
  static constexpr const char* VORN_VIS_NODE_DIMENSION_UNKNOWN = "UnknownDimension";
  static constexpr const char* VORN_VIS_NODE_GEOMTOLS = "GeomTols";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_STRAIGHTNESS = "StraightnessGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_FLATNESS = "FlatnessGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_CIRCULARITY = "CircularityGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_CYLINDRICITY = "CylindricityGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_PROFILE_LINE = "ProfileOfLineGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_PROFILE_SURFACE = "ProfileOfSurfaceGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_COMP_PROFILE_SURFACE =
      "CompositeProfileOfSurfaceGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_PATTERN_LOCATION = "PatternLocationGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_PARALLELISM = "ParallelismGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_ANGULARITY = "AngularityGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_PERPENDICULARITY = "PerpendicularityGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_POSITION = "PositionGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_POSITION_LINE = "PositionOfLineGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_POSITION_SURFACE = "PositionOfSurfaceGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_COMP_POSITION = "CompositePositionGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_TOLERANCE = "ToleranceGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_CONCENTRICITY = "ConcentricityGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_SYMMETRY = "SymmetryGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_RUNOUT_CIRCULAR = "CircularRunoutGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_RUNOUT_TOTAL = "TotalRunoutGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_NOTE_ONLY = "NoteOnlyGeomTol";
  static constexpr const char* VORN_VIS_NODE_GEOMTOL_UNKNOWN = "UnknownGeomTol";
  static constexpr const char* VORN_VIS_NODE_ROUGHNESSES = "Roughnesses";
  static constexpr const char* VORN_VIS_NODE_ROUGHNESS = "Roughness";
  static constexpr const char* VORN_VIS_NODE_DRAWINGSHEET = "DrawingSheet";
  static constexpr const char* VORN_VIS_NODE_ACTIVEDRAWINGSHEET = "ActiveDrawingSheet";
  static constexpr const char* VORN_VIS_NODE_DRAWINGSHEETS = "DrawingSheets";

  // Tells the concrete class of a node's body. None stands for a node without a body, and none of
  // the body getters asks for it.
  enum class BodyType : int { None, Mesh, Wire, Point, PMI };

  virtual VORNResult GetName(VORNString& name) const = 0;
  virtual VORNResult GetGroupName(VORNString& name) const = 0;
  // The pointer is not const although the method is: a caller can change the attributes through
  // it, and every node that shares them sees the change.
  virtual VORNResult GetAttributes(VORNVisualizationAttributes*& attributes) const = 0;
  virtual VORNResult GetTransform(VORNVisualizationTransform*& transform) const = 0;
  virtual VORNResult GetBoundingVolume(VORNVisualizationBoundingVolume*& volume) const = 0;
  virtual VORNResult GetChildCount(int& count) const = 0;
  // Valid indexes run from 0 to the child count minus 1, so with three children 2 is the last. The
  // child is borrowed from this node.
  virtual VORNResult GetChildAt(int index, VORNVisualizationSceneGraphNode*& child) const = 0;
  /// A leaf is a node without children.
  virtual VORNResult IsLeaf(bool& leaf) const = 0;
  virtual VORNResult GetVisualizationMeshBody(VORNVisualizationMeshBody*& body) const = 0;
  virtual VORNResult GetVisualizationWireBody(VORNVisualizationWireBody*& body) const = 0;
  virtual VORNResult GetVisualizationPointBody(VORNVisualizationPointBody*& body) const = 0;
  virtual VORNResult GetVisualizationPMIBody(VORNVisualizationPMIBody*& body) const = 0;
  // Returns the type directly instead of a result, since None already covers the case of no body.
  // Asking this first saves trying the four body getters in turn.
  virtual BodyType GetBodyType() const = 0;
};
using VORNVisualizationSceneGraphNodeHandle = VORNReferenceHandle<VORNVisualizationSceneGraphNode>;

class VORN_API VORNDefaultVisualizationSceneGraphNode : public VORNVisualizationSceneGraphNode {
 public:
  // A fresh node answers a child count of 0, IsLeaf true and BodyType::None, all without failing.
  // The getters of its names, its attributes, its transform, its volume and its bodies fail until
  // something is set.
  VORNDefaultVisualizationSceneGraphNode() = default;
  /// A node that shares children, body and every other part with `other`.
  explicit VORNDefaultVisualizationSceneGraphNode(const VORNVisualizationSceneGraphNode& other);

  VORNResult GetName(VORNString& name) const override { return vorn::viz::Get(name_, name); }
  VORNResult GetGroupName(VORNString& name) const override {
    return vorn::viz::Get(group_name_, name);
  }
  VORNResult GetAttributes(VORNVisualizationAttributes*& attributes) const override {
    return vorn::viz::Get(attributes_, attributes);
  }
  // Failure means that no transform was given, which is different from holding one that is the
  // identity.
  VORNResult GetTransform(VORNVisualizationTransform*& transform) const override {
    return vorn::viz::Get(transform_, transform);
  }
  VORNResult GetBoundingVolume(VORNVisualizationBoundingVolume*& volume) const override {
    return vorn::viz::Get(volume_, volume);
  }
  VORNResult GetChildCount(int& count) const override { return children_.GetCount(count); }
  // Children keep the order in which they were added. A child that was added twice takes two
  // places and is met twice in a walk.
  VORNResult GetChildAt(int index, VORNVisualizationSceneGraphNode*& child) const override {
    return children_.GetAt(index, child);
  }
  // Looks at the children alone. A node with a body and children is not a leaf, and a node with
  // neither is one.
  VORNResult IsLeaf(bool& leaf) const override { return vorn::viz::Set(leaf, children_.empty()); }
  VORNResult GetVisualizationMeshBody(VORNVisualizationMeshBody*& body) const override {
    return GetBody(BodyType::Mesh, body);
  }
  VORNResult GetVisualizationWireBody(VORNVisualizationWireBody*& body) const override {
    return GetBody(BodyType::Wire, body);
  }
  VORNResult GetVisualizationPointBody(VORNVisualizationPointBody*& body) const override {
    return GetBody(BodyType::Point, body);
  }
  VORNResult GetVisualizationPMIBody(VORNVisualizationPMIBody*& body) const override {
    return GetBody(BodyType::PMI, body);
  }
  BodyType GetBodyType() const override { return body_type_; }

  // Once set, a name cannot be unset through this class: an empty text counts as a name, and
  // GetName succeeds with it.
  VORNResult SetName(const VORNString& name) { return vorn::viz::Set(name_, name); }
  VORNResult SetGroupName(const VORNString& name) { return vorn::viz::Set(group_name_, name); }
  // An empty handle is accepted and clears the part: the call succeeds, and the getter then fails
  // as if nothing had been set. The setters of the transform and the bounding volume work the same
  // way.
  VORNResult SetAttributes(const VORNVisualizationAttributesHandle& attributes) {
    return vorn::viz::Set(attributes_, attributes);
  }
  // Stores the handle and nothing else. Neither the bounding volume nor the children are adjusted
  // to the new transform.
  VORNResult SetTransform(const VORNVisualizationTransformHandle& transform) {
    return vorn::viz::Set(transform_, transform);
  }
  VORNResult SetBoundingVolume(const VORNVisualizationBoundingVolumeHandle& volume) {
    return vorn::viz::Set(volume_, volume);
  }
  /// The child may have other parents, but must not be an ancestor.
  VORNResult AddChild(const VORNVisualizationSceneGraphNodeHandle& child) {
    // This test catches a node added to itself; List::Add then refuses null. Longer loops are not
    // searched for, so the caller must keep them out: with A below B, adding B to A would make the
    // two hold each other's count above zero for good, and a recursive walk would not end.
    return child == this ? VORNResult::Failure : children_.Add(child);
  }
  /// A node carries one body: each of these four replaces the one before.
  VORNResult SetVisualizationMeshBody(const VORNVisualizationMeshBodyHandle& body) {
    return SetBody(BodyType::Mesh, body);
  }
  VORNResult SetVisualizationWireBody(const VORNVisualizationWireBodyHandle& body) {
    return SetBody(BodyType::Wire, body);
  }
  VORNResult SetVisualizationPointBody(const VORNVisualizationPointBodyHandle& body) {
    return SetBody(BodyType::Point, body);
  }
  VORNResult SetVisualizationPMIBody(const VORNVisualizationPMIBodyHandle& body) {
    return SetBody(BodyType::PMI, body);
  }

 private:
  // Shared by the four typed getters, each of which passes the type that belongs to its own
  // pointer class. That pairing is what makes the cast below valid.
  template <class Body>
  VORNResult GetBody(BodyType type, Body*& body) const {
    // The type has to match before the cast, because static_cast does not check the class at run
    // time. On a node that holds a wire body, asking for the mesh body stops here with Failure and
    // leaves the caller's pointer as it was.
    if (body_type_ != type) return VORNResult::Failure;
    // The cast down from the common base needs the complete body classes, so a forward declaration
    // in place of Bodies.h would not do.
    return vorn::viz::Set(body, static_cast<Body*>(body_.get()));
  }
  // Takes any body by its base class, so nothing here stops a mismatched type and body. It stays
  // private, and the public setters pair the two through their parameter types.
  VORNResult SetBody(BodyType type, const VORNReferenceHandle<VORNVisualizationBody>& body);

  std::optional<VORNString> name_;
  std::optional<VORNString> group_name_;
  VORNVisualizationAttributesHandle attributes_;
  VORNVisualizationTransformHandle transform_;
  VORNVisualizationBoundingVolumeHandle volume_;
  // Owning handles that point downwards only. With no link back to a parent, a graph without loops
  // is freed by counting alone.
  vorn::viz::List<VORNVisualizationSceneGraphNode> children_;
  // Must change together with body_: GetBody trusts this value and does not look at the handle.
  BodyType body_type_ = BodyType::None;
  VORNReferenceHandle<VORNVisualizationBody> body_;  // of the class that body_type_ names
};
using VORNDefaultVisualizationSceneGraphNodeHandle =
    VORNReferenceHandle<VORNDefaultVisualizationSceneGraphNode>;
