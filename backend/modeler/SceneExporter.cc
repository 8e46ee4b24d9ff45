// The scene that the modeler generates from its bodies: the facets that their faces came with.

#include <VORNVisualizationRep/Exporter.h>

#include "backend/modeler/TargetDocument.h"

namespace vornkel::modeler {
namespace {

using Node = VORNDefaultVisualizationSceneGraphNode;

// The returned pointer is borrowed: after this call the parent's reference keeps the child alive,
// so use it only while the parent lives.
Node* AddChild(Node& parent, const char* name) {
  const auto child = VORNMakeHolder<Node>();
  child->SetName(name);
  parent.AddChild(child);
  return child.get();
}

// The tag in decimal is the ID, so tag 17 becomes "17". Tags are unique within a model, so a body
// and its faces get different IDs.
VORNVisualizationEntityIDHandle IdOf(const Entity& entity) {
  return new VORNDefaultVisualizationEntityID(VORNStringFromULong(entity.tag));
}

VORNDefaultVisualizationMeshHandle MeshOf(const Face& face) {
  using Format = VORNVisualizationTessellationArray::VORNVisualizationTessellationFormat;
  const auto points = VORNMakeHolder<VORNDefaultVisualizationPointsArray>();
  points->SetPoints(face.facets.points);
  const auto triangles = VORNMakeHolder<VORNDefaultVisualizationTessellationArray>();
  triangles->AddTessellationData(Format::Triangles, face.facets.triangles);

  auto mesh = VORNMakeHolder<VORNDefaultVisualizationMesh>();
  mesh->SetMeshData(points, nullptr, triangles, nullptr, IdOf(face));
  return mesh;
}

/// Empty for a body without facets.
VORNVisualizationMeshBodyHandle MeshBodyOf(const Body& body) {
  // Made at the first face that has triangles. If only the second of three faces has any, the mesh
  // gets that one face; if none has, the handle stays null and the caller adds no node.
  VORNDefaultVisualizationMeshBodyHandle mesh;
  for (const Face& face : body.faces) {
    if (face.facets.triangles.empty()) continue;
    if (!mesh) mesh = new VORNDefaultVisualizationMeshBody;
    mesh->AddFace(MeshOf(face));
  }
  if (mesh) {
    mesh->SetDisplayName(body.name);
    mesh->SetEntityID(IdOf(body));
  }
  return mesh;
}

}  // namespace

// Builds the whole scene at once, as root, geometry, meshes and then one node for each body with
// facets. Bodies added to the model later do not appear in it. A model without bodies still gives
// a scene, with an empty meshes node.
VORNExportRepresentation* NewSceneExporter(VORNDocument& document, const Model& model) {
  const auto root = VORNMakeHolder<Node>();
  root->SetName(Node::VORN_VIS_NODE_ROOT);
  Node* meshes =
      AddChild(*AddChild(*root, Node::VORN_VIS_NODE_GEOMETRY), Node::VORN_VIS_NODE_MESHES);
  for (const Body& body : model.bodies) {
    if (const auto mesh = MeshBodyOf(body)) {
      AddChild(*meshes, Node::VORN_VIS_NODE_MESH)->SetVisualizationMeshBody(mesh);
    }
  }
  vorn::viz::Scene scene;
  scene.root = root;
  // The points are passed on unconverted, so the scene has to carry the model's unit.
  scene.unit = model.unit;
  return new VORNDefaultVisualizationExporter(&document, scene);
}

}  // namespace vornkel::modeler
