/*
 * Keeps the nodes of a scene graph and their bounding volumes, and repeats the node name constants
 * whose values stand in the class. A node can be built from any other node through the getters of
 * the base class, and then shares the parts, children and bodies it finds there. The exporter that
 * joins two scenes relies on this: it copies a node and gives the copy another transform. A node
 * holds one body at a time, together with a type that tells its kind.
 */
#include <VORNVisualizationRep/SceneGraph.h>

// Defined here too, so that a host of the library can bind them by reference.
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_UNDEFINED;
// VORNPMIGeneratedBRepVizExporter gives this name to the root it puts over both scenes.
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_ROOT;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GROUP;
// When scenes are joined, a direct child of the annotations' root with this name, in any letter
// case, is left out in favour of the generated geometry.
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMETRY;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_MESHES;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_MESH;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_WIREFRAMES;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_WIREFRAME;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_POINTS;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_POINTSET;
// The search for geometry in Exporter.cc takes a node with this name, in any letter case, and all
// nodes below it as annotations, whatever type their bodies have.
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_PMI;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_CONSTRUCTED_GEOMETRY;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_NOTES;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_NOTE;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_FLAGNOTE;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_PLV;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DATUMS;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DATUM_SIMPLE;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DATUM_TARGET;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DATUM_UNKNOWN;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DIMENSIONS;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DIMENSION_BASIC;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DIMENSION_LENGTH;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DIMENSION_DISTANCE;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DIMENSION_LINEAR;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DIMENSION_ORIENTED_LINEAR;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DIMENSION_DIAMETER;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DIMENSION_RADIUS;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DIMENSION_ANGLE;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DIMENSION_ORIENTED_ANGLE;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DIMENSION_COORDDIM3D;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DIMENSION_CHAMFER;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DIMENSION_UNKNOWN;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOLS;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_STRAIGHTNESS;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_FLATNESS;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_CIRCULARITY;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_CYLINDRICITY;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_PROFILE_LINE;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_PROFILE_SURFACE;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_COMP_PROFILE_SURFACE;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_PATTERN_LOCATION;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_PARALLELISM;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_ANGULARITY;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_PERPENDICULARITY;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_POSITION;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_POSITION_LINE;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_POSITION_SURFACE;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_COMP_POSITION;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_TOLERANCE;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_CONCENTRICITY;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_SYMMETRY;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_RUNOUT_CIRCULAR;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_RUNOUT_TOTAL;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_NOTE_ONLY;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMTOL_UNKNOWN;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_ROUGHNESSES;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_ROUGHNESS;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DRAWINGSHEET;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_ACTIVEDRAWINGSHEET;
constexpr const char* VORNVisualizationSceneGraphNode::VORN_VIS_NODE_DRAWINGSHEETS;

using vorn::viz::GetBlock;
using vorn::viz::Set;
using vorn::viz::SetBlock;

namespace {

using Node = VORNVisualizationSceneGraphNode;

// Turns a getter that reports a result into a plain pointer, so that it can be used in an
// initializer or passed straight on to a setter. The pointer is null when the getter fails.
template <class Part>
Part* PartOf(const Node& node, VORNResult (Node::*get)(Part*&) const) {
  Part* part = nullptr;
  return (node.*get)(part).IsSuccess() ? part : nullptr;
}

}  // namespace

VORNResult VORNDefaultVisualizationBoundingVolume::GetBoundingBox(float* low, float* high) const {
  // Both pointers are checked before either is written, so a null one does not leave the caller
  // with half a box.
  if (!low || !high) return VORNResult::Failure;
  // This result can be dropped: SetBoundingBox stores both corners or neither, so the result for
  // the high corner speaks for both.
  GetBlock(low_, low);
  return GetBlock(high_, high);
}

VORNResult VORNDefaultVisualizationBoundingVolume::SetBoundingBox(const float* low,
                                                                  const float* high) {
  // Refused before the first corner is stored, since a new low corner beside an old high one would
  // describe a box that nobody set.
  if (!low || !high) return VORNResult::Failure;
  SetBlock(low_, low);
  return SetBlock(high_, high);
}

VORNResult VORNDefaultVisualizationBoundingVolume::GetBoundingSphere(float* center,
                                                                     float& radius) const {
  const VORNResult result = GetBlock(center_, center);
  // The centre tells whether there is a sphere. Without one the radius is not written, so a caller
  // cannot take a leftover value for a real radius.
  return result.IsSuccess() ? Set(radius, radius_) : result;
}

VORNResult VORNDefaultVisualizationBoundingVolume::SetBoundingSphere(const float* center,
                                                                     float radius) {
  const VORNResult result = SetBlock(center_, center);
  // A centre that is refused leaves the old radius too, so the two stay a pair.
  return result.IsSuccess() ? Set(radius_, radius) : result;
}

// Makes a shallow copy of a node of any class. Attributes, transform, volume, children and bodies
// are the same objects as in the other node, so a change made inside one of them shows in both
// nodes, while giving the copy another part leaves the other node as it was.
VORNDefaultVisualizationSceneGraphNode::VORNDefaultVisualizationSceneGraphNode(const Node& other)
    : attributes_(PartOf(other, &Node::GetAttributes)),
      transform_(PartOf(other, &Node::GetTransform)),
      volume_(PartOf(other, &Node::GetBoundingVolume)) {
  // Each name is taken only when the other node reports one, so a missing name stays missing in
  // the copy.
  if (VORNString name; other.GetName(name).IsSuccess()) name_ = name;
  if (VORNString name; other.GetGroupName(name).IsSuccess()) group_name_ = name;

  // Starts at zero, so that a getter that fails without writing a count gives a copy without
  // children.
  int count = 0;
  other.GetChildCount(count);
  for (int i = 0; i < count; ++i) {
    // A child that cannot be fetched is skipped and leaves no gap: if child 1 of 0, 1 and 2 fails,
    // the copy holds the old 0 and 2 as its first two.
    if (Node* child = nullptr; other.GetChildAt(i, child).IsSuccess()) AddChild(child);
  }

  // The bodies that `other` lacks are null, and refused.
  SetVisualizationMeshBody(PartOf(other, &Node::GetVisualizationMeshBody));
  // The order matters only for a node that reports several bodies: the copy keeps one, and the
  // last that is not null wins.
  SetVisualizationWireBody(PartOf(other, &Node::GetVisualizationWireBody));
  SetVisualizationPointBody(PartOf(other, &Node::GetVisualizationPointBody));
  SetVisualizationPMIBody(PartOf(other, &Node::GetVisualizationPMIBody));
}

// Replaces whatever body the node had, of whichever kind. The body is held as its base class, so
// the type passed here has to match it.
VORNResult VORNDefaultVisualizationSceneGraphNode::SetBody(
    BodyType type, const VORNReferenceHandle<VORNVisualizationBody>& body) {
  // A null must change nothing. The copy constructor offers all four kinds in turn, and a node
  // with a mesh body would otherwise lose it to the null wire body that comes next.
  if (!body) return VORNResult::Failure;
  body_type_ = type;
  return Set(body_, body);
}
