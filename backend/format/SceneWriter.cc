/*
 * Turns the scene graph of a visualization exporter into JSON, from the root node down, with the
 * views and captures beside it. WriteScene starts the walk; WriteNode calls itself for the
 * children through WriteList, and WriteBody hands a node's body to the writers of faces, edges,
 * point sets and texts. Optional data, such as a name or a transform, is written only when its
 * getter succeeds. A number that is not finite, an index outside the points or too deep a nesting
 * throws a FormatError, which ends the whole scene.
 */
#include <algorithm>
#include <span>

#include <VORNVisualizationRep/Exporter.h>

#include "backend/format/SceneNames.h"
#include "backend/format/Writer.h"

namespace vornkel::format {
namespace {

/// Each level of a scene takes two of the file, which must stay readable.
constexpr int kMaxSceneDepth = JsonFile::kMaxDepth / 2 - 16;

/// The elements of one of `owner`'s lists, each as `write` gives it.
template <class Owner, class Element, class Write>
JsonValue WriteList(const Owner& owner, VORNResult (Owner::*get_count)(int&) const,
                    VORNResult (Owner::*get_at)(int, Element*&) const, Write write) {
  // A getter that fails and leaves this alone gives an empty list, not an error.
  int count = 0;
  (owner.*get_count)(count);
  JsonValue list = JsonValue::array();
  for (int i = 0; i < count; ++i) {
    // An element that cannot be fetched is passed over, so the list may be shorter than `count`
    // and a position in it need not equal `i`: of three elements whose second fails, two are
    // written.
    if (Element* element = nullptr; (owner.*get_at)(i, element).IsSuccess()) {
      list.push_back(write(*element));
    }
  }
  return list;
}

// A null pointer is fine with a count of 0 and gives an empty list. A NaN or an infinity throws
// from `Finite`.
JsonValue WriteFloats(const float* values, int count) {
  JsonValue list = JsonValue::array();
  for (const float value : std::span(values, count)) list.push_back(Finite(value));
  return list;
}

// `points` is the flat list of coordinates, three to a point, hence the division: 12 numbers are 4
// points, so indices 0 to 3 pass, while -1 and 4 throw. An empty list of indices passes whatever
// the points are.
JsonValue WriteIndices(const int* indices, int count, const JsonValue& points) {
  const std::span list(indices, count);
  const auto is_outside = [&](int index) { return index < 0 || index >= std::ssize(points) / 3; };
  if (std::any_of(list.begin(), list.end(), is_outside)) {
    throw FormatError("an index of the scene lies outside its points");
  }
  return std::vector(list.begin(), list.end());
}

// A type that is not in the table leaves `json` without a "type" and does not stop the write.
template <class Enum, std::size_t N>
void WriteType(const EnumName<Enum> (&names)[N], Enum type, JsonValue& json) {
  for (const auto& [value, name] : names) {
    if (value == type) json["type"] = name;
  }
}

void WriteColor(const VORNVisualizationColor* color, JsonValue& json) {
  constexpr unsigned short kUndefined = VORNVisualizationColor::VORN_VIS_COLOR_UNDEFINED;
  // Channels start as undefined, so a null colour and a getter that sets nothing end alike:
  // neither member is written.
  unsigned short rgb[3] = {kUndefined, kUndefined, kUndefined}, alpha = kUndefined;
  if (color) {
    color->GetRGBColor(rgb);
    color->GetAlpha(alpha);
  }
  // The largest channel is below the marker only if all three are, so a single undefined channel
  // drops the colour. Alpha is judged apart and can be written without a colour.
  if (std::max({rgb[0], rgb[1], rgb[2]}) < kUndefined) {
    json["color"] = {Fraction(rgb[0]), Fraction(rgb[1]), Fraction(rgb[2])};
  }
  if (alpha < kUndefined) json["alpha"] = Fraction(alpha);
}

template <class Element>
JsonValue WriteIdentity(const Element& element) {
  JsonValue json = JsonValue::object();
  VORNString text;
  if (element.GetPID(text).IsSuccess()) json["id"] = text.str();
  // The text form of the entity's number is preferred. A numeric one is turned into text, so a
  // reader finds a string under "entity" in both cases.
  if (VORNVisualizationEntityID* entity = nullptr; element.GetEntityID(entity).IsSuccess()) {
    if (long number = 0; entity->GetStringEntityID(text).IsSuccess()) {
      json["entity"] = text.str();
    } else if (entity->GetLongEntityID(number).IsSuccess()) {
      json["entity"] = std::to_string(number);
    }
  }
  // Decided at compile time, so that element types without a display name can share this template.
  if constexpr (requires { element.GetDisplayName(text); }) {
    if (element.GetDisplayName(text).IsSuccess()) json["name"] = text.str();
  }
  return json;
}

// "points" is written even when the element has none, because the callers check their indices
// against it. With the empty list any index at all is outside and throws.
template <class Element>
JsonValue WriteIdentityAndPoints(const Element& element) {
  const float* coordinates = nullptr;
  int count = 0;
  if (VORNVisualizationPointsArray* points = nullptr; element.GetPoints(points).IsSuccess()) {
    points->GetPoints(coordinates, count);
  }
  JsonValue json = WriteIdentity(element);
  json["points"] = WriteFloats(coordinates, 3 * count);
  return json;
}

JsonValue WriteFace(const VORNVisualizationMesh& face) {
  JsonValue json = WriteIdentityAndPoints(face);
  const float* directions = nullptr;
  int count = 0;
  // Normals are kept only when there is one for each point, since nothing else ties the two lists
  // together. A face of 4 points has 12 coordinates and needs a count of 4; with 3 normals the
  // member is left out and the face is still written.
  if (VORNVisualizationNormalsArray* normals = nullptr;
      face.GetNormals(normals).IsSuccess() && normals->GetNormals(directions, count).IsSuccess() &&
      3 * count == std::ssize(json["points"])) {
    json["normals"] = WriteFloats(directions, 3 * count);
  }

  VORNVisualizationTessellationArray* polygons = nullptr;
  VORNVisualizationColor* color = nullptr;
  face.GetMeshDefinition(polygons, color);
  WriteColor(color, json);
  int polygon_count = 0;
  if (polygons) polygons->GetTessellationCount(polygon_count);
  for (int i = 0; i < polygon_count; ++i) {
    PolygonFormat format{};
    const int* indices = nullptr;
    // Unlike a missing normal array, a polygon that cannot be read stops the scene: passing over
    // it would leave a hole in the face that nobody is told of.
    Require(polygons->GetTessellationData(i, format, indices, count));
    JsonValue polygon = {{"indices", WriteIndices(indices, count, json["points"])}};
    WriteType(kPolygonFormats, format, polygon);
    // The member comes into being with the first polygon, so a face without any has no "polygons".
    json["polygons"].push_back(std::move(polygon));
  }
  return json;
}

JsonValue WriteEdge(const VORNVisualizationWire& edge) {
  JsonValue json = WriteIdentityAndPoints(edge);
  VORNVisualizationLineDefinitionArray* lines = nullptr;
  VORNVisualizationColor* color = nullptr;
  edge.GetLineDefinition(lines, color);
  WriteColor(color, json);
  LineFormat format{};
  const int* indices = nullptr;
  if (int count = 0; lines && lines->GetLineDefinitionData(format, indices, count).IsSuccess()) {
    // The list is finished before "indices" is added, so the reference to the points is out of use
    // by the time the object gains a member.
    JsonValue written = WriteIndices(indices, count, json["points"]);
    json["indices"] = std::move(written);
    WriteType(kLineFormats, format, json);
  }
  return json;
}

// The marker style is fetched because the call demands it, and is not written. When there are no
// indices the member is an empty list, whereas an edge without line data has no "indices".
JsonValue WritePointSet(const VORNVisualizationPoints& set) {
  JsonValue json = WriteIdentityAndPoints(set);
  const int* indices = nullptr;
  int count = 0;
  VORNVisualizationColor* color = nullptr;
  VORNVisualizationPoints::VORNVisualizationMarkerStyle style{};
  set.GetPointData(indices, count, color, style);
  WriteColor(color, json);
  JsonValue written = WriteIndices(indices, count, json["points"]);
  json["indices"] = std::move(written);
  return json;
}

JsonValue WriteText(const VORNVisualizationText& element) {
  VORNString text;
  VORNVisualizationTextProperties* place = nullptr;
  VORNVisualizationColor* color = nullptr;
  element.GetText(text, place, color);
  JsonValue json = WriteIdentity(element);
  json["text"] = text.str();
  WriteColor(color, json);
  // The three arrays hold nothing until the call succeeds, so they are read only inside this
  // branch.
  if (float position[3], direction[3], up[3];
      place && place->GetTextProperties(position, direction, up).IsSuccess()) {
    json["position"] = WriteFloats(position, 3);
    json["direction"] = WriteFloats(direction, 3);
    json["up"] = WriteFloats(up, 3);
  }
  return json;
}

/// Those that are texts; the others speak of instances that the file does not have.
JsonValue WriteLinks(const VORNDynamicArray<VORNPersistentID>& links) {
  JsonValue list = JsonValue::array();
  for (const VORNPersistentID& link : links) {
    if (VORNString text; link.GetPIDString(text)) list.push_back(text.str());
  }
  return list;
}

void WriteBody(const VORNVisualizationSceneGraphNode& node, JsonValue& json) {
  using Mesh = VORNVisualizationMeshBody;
  using Wire = VORNVisualizationWireBody;
  using Cloud = VORNVisualizationPointBody;
  using PMI = VORNVisualizationPMIBody;
  // The kinds are tried in turn and the first that the node gives is the only one written. A node
  // that merely groups others matches none and gets no body member.
  if (Mesh* mesh = nullptr; node.GetVisualizationMeshBody(mesh).IsSuccess()) {
    // `body` refers to a value inside `json`, so `json` itself should gain no member while `body`
    // is in use.
    JsonValue& body = json["mesh"] = WriteIdentity(*mesh);
    body["faces"] = WriteList(*mesh, &Mesh::GetFaceCount, &Mesh::GetFace, WriteFace);
    body["edges"] = WriteList(*mesh, &Mesh::GetEdgeCount, &Mesh::GetEdge, WriteEdge);
  } else if (Wire* wire = nullptr; node.GetVisualizationWireBody(wire).IsSuccess()) {
    JsonValue& body = json["wire"] = WriteIdentity(*wire);
    body["edges"] = WriteList(*wire, &Wire::GetWireCount, &Wire::GetWire, WriteEdge);
  } else if (Cloud* cloud = nullptr; node.GetVisualizationPointBody(cloud).IsSuccess()) {
    JsonValue& body = json["cloud"] = WriteIdentity(*cloud);
    body["sets"] = WriteList(*cloud, &Cloud::GetPointSetCount, &Cloud::GetPointSet, WritePointSet);
  } else if (PMI* pmi = nullptr; node.GetVisualizationPMIBody(pmi).IsSuccess()) {
    JsonValue& body = json["annotation"] = WriteIdentity(*pmi);
    body["edges"] = WriteList(*pmi, &PMI::GetWireCount, &PMI::GetWire, WriteEdge);
    body["texts"] = WriteList(*pmi, &PMI::GetTextCount, &PMI::GetText, WriteText);
    const VORNDynamicArray<VORNPersistentID>* links = nullptr;
    if (pmi->GetLinkPIDs(links).IsSuccess()) body["links"] = WriteLinks(*links);
  }
}

void WriteAppearance(const VORNVisualizationAttributes& attributes, JsonValue& json) {
  VORNVisualizationColorHandle color;
  attributes.GetColor(color);
  WriteColor(color.get(), json);
  VORNVisualizationHiddenHandle flag;
  attributes.GetHidden(flag);
  // Written as true or false when the node carries the flag, so a missing "hidden" differs from a
  // false one: the node says nothing on the matter.
  if (bool hidden = false; flag && flag->GetHidden(hidden).IsSuccess()) json["hidden"] = hidden;
}

JsonValue WriteNode(const VORNVisualizationSceneGraphNode& node, int depth) {
  using Node = VORNVisualizationSceneGraphNode;
  // The root has depth 0 and a child one more than its parent. Two levels of the file go to each
  // step, the node's object and its "children" array, which is why the limit is about half of the
  // file's. The check also bounds the recursion.
  if (depth > kMaxSceneDepth) throw FormatError("the scene nests too deeply");
  JsonValue json = JsonValue::object();
  VORNString text;
  if (node.GetName(text).IsSuccess()) json["type"] = text.str();
  if (node.GetGroupName(text).IsSuccess()) json["name"] = text.str();
  if (VORNVisualizationAttributes* attributes = nullptr;
      node.GetAttributes(attributes).IsSuccess()) {
    WriteAppearance(*attributes, json);
  }
  const float *matrix = nullptr, *translation = nullptr;
  if (VORNVisualizationTransform* transform = nullptr;
      node.GetTransform(transform).IsSuccess() &&
      transform->GetTransform(matrix, translation).IsSuccess()) {
    // Nine numbers of the matrix and three of the translation, in the source's order and unscaled.
    json["rotation"] = WriteFloats(matrix, 9);
    json["translation"] = WriteFloats(translation, 3);
  }
  WriteBody(node, json);
  // Written for a leaf too, as an empty list. A FormatError from a deep child passes through all
  // the levels above it.
  json["children"] = WriteList(node, &Node::GetChildCount, &Node::GetChildAt,
                               [&](const Node& child) { return WriteNode(child, depth + 1); });
  return json;
}

JsonValue WriteCapture(const VORNVisualizationCapture& capture) {
  JsonValue json = WriteIdentity(capture);
  const VORNDynamicArray<VORNPersistentID>* bodies = nullptr;
  if (capture.GetBodyPIDs(bodies).IsSuccess()) json["bodies"] = WriteLinks(*bodies);
  return json;
}

}  // namespace

JsonValue WriteScene(VORNVisualizationExporter& exporter) {
  using Views = VORNVisualizationViewArray;
  using Captures = VORNVisualizationCaptureArray;
  const vorn::viz::Scene scene = VORNVizUtils::GetScene(exporter);
  JsonValue json = JsonValue::object();
  if (const VORNString unit = VORNUnitValue::GetUnitString(scene.unit); !unit.empty()) {
    json["unit"] = unit.str();
  }
  if (scene.root) json["root"] = WriteNode(*scene.root, 0);
  if (scene.views) {
    // The template argument is spelled out because `WriteList` cannot deduce it from the bare name
    // of a function template.
    json["views"] = WriteList(*scene.views, &Views::GetViewCount, &Views::GetView,
                              WriteIdentity<VORNVisualizationView>);
  }
  if (scene.captures) {
    json["captures"] =
        WriteList(*scene.captures, &Captures::GetCaptureCount, &Captures::GetCapture, WriteCapture);
  }
  return json;
}

}  // namespace vornkel::format
