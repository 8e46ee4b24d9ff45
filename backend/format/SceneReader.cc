/*
 * Builds visualization scenes from JSON, for a part at once and for an assembly through an
 * exporter that makes its references on request. ReadScene chooses between the two, and both rely
 * on ReadOneScene, which gathers views, captures, materials and a tree of nodes. ReadNode walks
 * that tree recursively, and ReadBody hands the geometry of a node to the readers for faces,
 * edges, point sets and texts. Optional parts are mostly passed on as empty handles. Within each
 * geometry reader the indices are read against the points before the points are moved into their
 * array, and that order has to be kept.
 */
#include <cmath>

#include <VORNVisualizationAsm/AsmExporter.h>

#include "backend/format/Coordinates.h"
#include "backend/format/Reader.h"
#include "backend/format/SceneNames.h"

namespace vornkel::format {
namespace {

using Triple = std::array<float, 3>;
using Rgb = std::array<unsigned short, 3>;

unsigned short ReadChannel(Json json) {
  const auto fraction = json.Get<double>();
  if (fraction < 0 || fraction > 1) json.Fail("expected a number from 0 to 1");
  // Rounds to the nearest step rather than cutting off, so 1 gives 255 and 0.5, which is 127.5
  // when scaled, gives 128. The range check above keeps the result within 0 to 255.
  return static_cast<unsigned short>(std::lround(fraction * 255));
}

Rgb ReadRgb(Json json) {
  // The result is dropped on purpose: the call refuses anything but three numbers, so that the
  // indexing below stays in bounds. Each channel is then read again by itself, which lets a value
  // out of range be reported at its own place.
  json.Get<Triple>();
  const std::vector<Json> channels = json.Elements();
  return {ReadChannel(channels[0]), ReadChannel(channels[1]), ReadChannel(channels[2])};
}

/// Empty when the object has neither "color" nor "alpha".
VORNVisualizationColorHandle ReadColor(Json object) {
  if (!object["color"] && !object["alpha"]) return nullptr;
  const auto color = VORNMakeHolder<VORNDefaultVisualizationColor>();
  // Color and alpha are independent, so an object may set just one of them. Alpha goes through the
  // same scaling as a color channel.
  if (const Json rgb = object["color"]) color->SetRGBColor(ReadRgb(rgb).data());
  if (const Json alpha = object["alpha"]) color->SetAlpha(ReadChannel(alpha));
  return color;
}

/// A new element with the object's "id", "entity" and, if the element takes one, "name".
template <class Element>
VORNReferenceHandle<Element> ReadIdentity(Json object) {
  auto element = VORNMakeHolder<Element>();
  if (const Json id = object["id"]) element->SetPID(id.Get<VORNString>());
  if (const Json entity = object["entity"]) {
    element->SetEntityID(new VORNDefaultVisualizationEntityID(entity.Get<VORNString>()));
  }
  // Decided at compile time for each element type. For a type without SetDisplayName the branch is
  // dropped, and a "name" in its JSON is not looked at.
  if constexpr (requires { element->SetDisplayName(""); }) {
    if (const Json name = object["name"]) element->SetDisplayName(name.Get<VORNString>());
  }
  return element;
}

VORNDefaultVisualizationPointsArrayHandle MakePoints(std::vector<float> coordinates) {
  auto points = VORNMakeHolder<VORNDefaultVisualizationPointsArray>();
  points->SetPoints(std::move(coordinates));
  return points;
}

VORNDefaultVisualizationMeshHandle ReadFace(Json json) {
  auto face = ReadIdentity<VORNDefaultVisualizationMesh>(json);
  std::vector<float> points = ReadPoints(json["points"]);
  if (const Json normals = json["normals"]) {
    std::vector<float> directions = ReadPoints(normals);
    // Both lists are flat numbers, so equal sizes mean one normal per point: four points make 12
    // numbers and call for 12 in the normals.
    if (directions.size() != points.size()) normals.Fail("expected a normal for each point");
    const auto array = VORNMakeHolder<VORNDefaultVisualizationNormalsArray>();
    array->SetNormals(std::move(directions));
    face->SetNormals(array);
  }
  const auto polygons = VORNMakeHolder<VORNDefaultVisualizationTessellationArray>();
  for (const Json polygon : json["polygons"].Elements()) {
    // ReadIndices gets the points along with the indices, so `points` must still be intact here. A
    // face may mix formats, since each polygon entry names its own; without a type it is read as
    // triangles.
    polygons->AddTessellationData(polygon["type"].Enum(kPolygonFormats, PolygonFormat::Triangles),
                                  ReadIndices(polygon["indices"], points));
  }
  face->SetTessellations(polygons);
  // Moves the points away, so this has to stay below the comparison with the normals and the
  // reading of the indices.
  face->SetPoints(MakePoints(std::move(points)));
  face->SetMeshColor(ReadColor(json));
  return face;
}

VORNDefaultVisualizationPolylineHandle ReadEdge(Json json) {
  auto edge = ReadIdentity<VORNDefaultVisualizationPolyline>(json);
  std::vector<float> points = ReadPoints(json["points"]);
  // The line definition is optional, and "type" is consulted only together with indices. An edge
  // with points alone gets no definition at all.
  if (const Json indices = json["indices"]) {
    const auto lines = VORNMakeHolder<VORNDefaultVisualizationLineDefinitionArray>();
    lines->SetLineDefinitionData(json["type"].Enum(kLineFormats, LineFormat::Polyline),
                                 ReadIndices(indices, points));
    edge->SetLineDefinition(lines);
  }
  edge->SetPoints(MakePoints(std::move(points)));
  edge->SetWireColor(ReadColor(json));
  return edge;
}

VORNDefaultVisualizationPointsHandle ReadPointSet(Json json) {
  auto set = ReadIdentity<VORNDefaultVisualizationPoints>(json);
  std::vector<float> points = ReadPoints(json["points"]);
  // Has to come before the next line, which empties `points`.
  if (const Json indices = json["indices"]) set->SetIndices(ReadIndices(indices, points));
  set->SetPoints(MakePoints(std::move(points)));
  set->SetPointsColor(ReadColor(json));
  return set;
}

VORNDefaultVisualizationTextHandle ReadText(Json json) {
  auto text = ReadIdentity<VORNDefaultVisualizationText>(json);
  const auto place = VORNMakeHolder<VORNDefaultVisualizationTextProperties>();
  // Without placement the text sits at the origin, runs along x and has y as its up direction.
  // Each of the three can be given without the others.
  place->SetTextProperties(json["position"].Get(Triple{}).data(),
                           json["direction"].Get(Triple{1, 0, 0}).data(),
                           json["up"].Get(Triple{0, 1, 0}).data());
  text->SetText(json["text"].Get<VORNString>(), place, ReadColor(json), nullptr);
  return text;
}

VORNPersistentID ReadLink(Json json) {
  // Wraps an id in the visualization kind of persistent id. Both the links of an annotation body
  // and the bodies of a capture are made this way.
  return VORNPersistentID::Make<VORNPersistentIDVisualization>(json.Get<VORNString>());
}

void ReadBody(Json json, VORNDefaultVisualizationSceneGraphNode& node) {
  // A node takes one body at most, and the order of the tests decides which: with both "mesh" and
  // "wire" present, the wire is not read. A node with none of the four keys is left without a
  // body, as a node that just groups children would be.
  if (const Json mesh = json["mesh"]) {
    const auto body = ReadIdentity<VORNDefaultVisualizationMeshBody>(mesh);
    for (const Json face : mesh["faces"].Elements()) body->AddFace(ReadFace(face));
    for (const Json edge : mesh["edges"].Elements()) body->AddEdge(ReadEdge(edge));
    node.SetVisualizationMeshBody(body);
  } else if (const Json wire = json["wire"]) {
    const auto body = ReadIdentity<VORNDefaultVisualizationWireBody>(wire);
    for (const Json edge : wire["edges"].Elements()) body->AddWire(ReadEdge(edge));
    node.SetVisualizationWireBody(body);
  } else if (const Json cloud = json["cloud"]) {
    const auto body = ReadIdentity<VORNDefaultVisualizationPointBody>(cloud);
    for (const Json set : cloud["sets"].Elements()) body->AddPointSet(ReadPointSet(set));
    node.SetVisualizationPointBody(body);
  } else if (const Json annotation = json["annotation"]) {
    const auto body = ReadIdentity<VORNDefaultVisualizationPMIBody>(annotation);
    for (const Json edge : annotation["edges"].Elements()) body->AddWire(ReadEdge(edge));
    for (const Json text : annotation["texts"].Elements()) body->AddText(ReadText(text));
    for (const Json link : annotation["links"].Elements()) body->AddLinkPID(ReadLink(link));
    node.SetVisualizationPMIBody(body);
  }
}

/// Empty when the node states none.
VORNVisualizationAttributesHandle ReadAttributes(Json node) {
  const VORNVisualizationColorHandle color = ReadColor(node);
  // The test is for presence, not value, so a node with "hidden" set to false still gets
  // attributes that say so. The color may be empty past this point, when only one of the other two
  // keys is given.
  if (!color && !node["hidden"] && !node["material"]) return nullptr;
  const auto attributes = VORNMakeHolder<VORNDefaultVisualizationAttributes>();
  attributes->SetColor(color);
  if (const Json hidden = node["hidden"]) {
    const auto flag = VORNMakeHolder<VORNDefaultVisualizationHidden>();
    flag->SetHidden(hidden.Get<bool>());
    attributes->SetHidden(flag);
  }
  if (const Json material = node["material"]) attributes->SetMaterialID(material.Get<VORNString>());
  return attributes;
}

VORNVisualizationTransformHandle ReadTransform(Json node) {
  if (!node["rotation"] && !node["translation"]) return nullptr;
  // A node with just one of the two parts gets the neutral value for the other: the identity
  // matrix here, or a zero translation below. The nine numbers fill the matrix row by row, so m[3]
  // lands in matrix[1][0].
  const auto m = node["rotation"].Get(std::array<float, 9>{1, 0, 0, 0, 1, 0, 0, 0, 1});
  const float matrix[3][3] = {{m[0], m[1], m[2]}, {m[3], m[4], m[5]}, {m[6], m[7], m[8]}};
  const auto transform = VORNMakeHolder<VORNDefaultVisualizationTransform>();
  transform->SetTransform(matrix, node["translation"].Get(Triple{}).data());
  return transform;
}

/// Empty for what is absent.
VORNVisualizationSceneGraphNodeHandle ReadNode(Json json) {
  if (!json) return nullptr;
  const auto node = VORNMakeHolder<VORNDefaultVisualizationSceneGraphNode>();
  // The keys and setters do not match by name: "type" goes to SetName, while "name" goes to
  // SetGroupName.
  if (const Json type = json["type"]) node->SetName(type.Get<VORNString>());
  if (const Json name = json["name"]) node->SetGroupName(name.Get<VORNString>());
  node->SetAttributes(ReadAttributes(json));
  node->SetTransform(ReadTransform(json));
  ReadBody(json, *node);
  // The recursion goes as deep as the children are nested in the JSON.
  for (const Json child : json["children"].Elements()) node->AddChild(ReadNode(child));
  return node;
}

VORNVisualizationViewHandle ReadView(Json json) {
  const auto view = ReadIdentity<VORNDefaultVisualizationView>(json);
  for (const Json id : json["annotations"].Elements()) view->AddAnnotationPID(id.Get<VORNString>());
  return view;
}

VORNVisualizationCaptureHandle ReadCapture(Json json) {
  const auto capture = ReadIdentity<VORNDefaultVisualizationCapture>(json);
  // A capture manages geometry as soon as it has the key "bodies". Without the key neither setter
  // is called, which keeps "no list given" distinct from a list.
  if (const Json ids = json["bodies"]) {
    VORNDynamicArray<VORNPersistentID> bodies;
    for (const Json id : ids.Elements()) bodies.push_back(ReadLink(id));
    capture->SetBodyPIDs(&bodies);
    capture->SetManagesGeometry(true);
  }
  return capture;
}

VORNVisualizationMaterialHandle ReadMaterial(Json json) {
  const auto material = VORNMakeHolder<VORNDefaultVisualizationMaterial>();
  material->SetID(json["id"].Get<VORNString>());
  if (const Json name = json["name"]) material->SetName(name.Get<VORNString>());
  if (const Json color = json["color"]) {
    const auto [r, g, b] = ReadRgb(color);
    material->SetDiffuseColor(r, g, b, 1);
  }
  return material;
}

vorn::viz::Scene ReadOneScene(Json json, VORNUnit unit) {
  const auto views = VORNMakeHolder<VORNDefaultVisualizationViewArray>();
  for (const Json view : json["views"].Elements()) views->AddView(ReadView(view));
  const auto captures = VORNMakeHolder<VORNDefaultVisualizationCaptureArray>();
  for (const Json capture : json["captures"].Elements()) captures->AddCapture(ReadCapture(capture));
  const auto materials = VORNMakeHolder<VORNDefaultVisualizationMaterialArray>();
  for (const Json material : json["materials"].Elements()) materials->Add(ReadMaterial(material));

  // Starts with the caller's unit and an empty background, both of which the JSON may override
  // below.
  vorn::viz::Scene scene{ReadNode(json["root"]), views, captures, materials, unit, {}};
  // The scene's own unit wins over that of the model. The lookup writes straight into scene.unit
  // and is not run when the key is absent, so the model's unit then stays.
  if (const Json own = json["unit"];
      own && VORNUnitValue::GetUnitFromString(own.Get<VORNString>(), scene.unit).IsFailure()) {
    own.Fail("this is no unit");
  }
  if (const Json background = json["background"]) scene.background = ReadRgb(background);
  return scene;
}

class AssemblySceneReader final : public VORNVisualizationAsmExporter {
 public:
  // The saved scene is read once and kept, whereas the references are built anew whenever they are
  // asked for.
  explicit AssemblySceneReader(const Source& source)
      : VORNVisualizationAsmExporter(&source.document),
        model_(source.model),
        references_(source.section["references"]),
        saved_(ReadNode(source.section["saved"])) {
    scene_.unit = model_.Unit();
    ReadReferences();  // A fault must show when the file is loaded.
  }

  VORNResult GetReferences(VORNVisualizationAsmReferenceArrayHandle& references) override {
    // The constructor has already gone through the same JSON once, so faults in it have come up
    // before this call. Each call hands out newly built objects.
    references = ReadReferences();
    return VORNResult::Success;
  }

  VORNResult GetSavedSceneRoot(VORNVisualizationSceneGraphNode*& root) override {
    // `saved_` is empty when the section has no saved scene, because ReadNode returns null for
    // what is absent.
    return vorn::viz::Get(saved_, root);
  }

 private:
  VORNVisualizationAsmReferenceArrayHandle ReadReferences() const {
    auto references = VORNMakeHolder<VORNVisualizationAsmReferenceArray>();
    for (const Json json : references_.Elements()) {
      const auto reference = VORNMakeHolder<VORNVisualizationAsmReference>();
      reference->pid = ReadId(json["definition"]);
      // The name falls back on the id: a reference to "p1" without a name is called "p1".
      reference->name = json["name"].Get(reference->pid);
      // Has three states, so a file that does not say whether this is a part differs from one that
      // says false.
      reference->is_part = json["isPart"].Optional<bool>();
      reference->sharing = VORNVisualizationDataSharing::Shared;
      // The scene is read from the reference object itself, so "root", "views" and the like stand
      // beside "definition" in the same object.
      reference->scene = ReadOneScene(json, model_.Unit());
      references->AddReference(reference);
    }
    return references;
  }

  // A copy of the model, declared ahead of `references_`. Members are destroyed in reverse order,
  // so the JSON goes before the model it depends on.
  Model model_;  // Keeps `references_` in memory.
  Json references_;
  VORNVisualizationSceneGraphNodeHandle saved_;
};

}  // namespace

VORNExportRepresentationHandle ReadScene(const Source& source) {
  // A part's scene is read completely here, so its exporter needs no JSON afterwards. The assembly
  // reader goes back to its JSON later and for that keeps the model.
  if (source.model.IsAssembly()) return new AssemblySceneReader(source);
  return new VORNDefaultVisualizationExporter(&source.document,
                                              ReadOneScene(source.section, source.model.Unit()));
}

}  // namespace vornkel::format
