/*
 * Turns a scene graph into one flat record on a stream, and builds a scene from such a record. The
 * node's Transfer calls itself through the children and hands a leaf to LeafBody, which chooses
 * one body kind; the body's Transfer then passes its faces, polylines, point sets or texts to
 * theirs. Nothing in the record names a field, so both directions must visit the same fields in
 * the same order, and a change to one needs the matching change in the other. Flags mark what is
 * absent, and indices are checked against their points and normals while reading.
 */
#include "visualization/record/SceneRecord.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include <VORNKel/VizNodeTypesUtil.h>

#include "visualization/model/Getters.h"
#include "visualization/record/AppearanceRecords.h"

namespace vornkel::viz {

namespace {

using Node = VORNVisualizationSceneGraphNode;
using NodeType = VORNKelVizNodeImpl::VORNKelVizNodeType;
using Tessellations = VORNVisualizationTessellationArray;
using Lines = VORNVisualizationLineDefinitionArray;

constexpr std::size_t kFloatsPerPoint = 3;
constexpr std::size_t kCacheLine = 64;
/// What is asked for of a block ahead of its turn. A longer block is read fast enough by itself.
constexpr std::size_t kPrefetched = 64 * kCacheLine;
/// What is asked for of an object of the scene ahead of its turn.
constexpr std::size_t kObjectSize = 3 * kCacheLine;

/// A count, then that many items of `width` numbers, straight from where they lie.
template <class T>
void WriteBlock(Writer& wire, const T* values, int count, std::size_t width = 1) {
  // The count is set to zero before it is multiplied: a negative one, converted to the unsigned
  // `width`, would become an enormous length. A missing block therefore reaches the record as a
  // plain count of 0.
  if (!values || count < 0) count = 0;
  wire(count);
  wire.out.WriteBlock(std::span(values, count * width));
}

}  // namespace

/// Asks memory for what a face that is written `turns` faces later is made of, a step at a time:
/// three turns ahead for the face itself, two for its arrays, one for their blocks. All of them lie
/// apart, and each would otherwise keep the writer waiting for memory in its turn.
static void PrefetchFace(const VORNVisualizationMesh* face, int turns) {
  const auto prefetch = [](const void* block, std::size_t size) {
    // A null block gives no steps. A size of 1000 bytes gives 16 steps of 64, and anything above
    // 4096 stops after 64 lines.
    for (std::size_t at = 0; block && at < std::min(size, kPrefetched); at += kCacheLine) {
      __builtin_prefetch(static_cast<const char*>(block) + at);
    }
  };
  // Only the address is used here, as the face itself may not be in the cache yet. Each later turn
  // follows pointers that the turn before it has asked for, so the three steps can't change
  // places.
  if (turns == 3) return prefetch(face, kObjectSize);
  if (turns == 2) {
    prefetch(Fetch(face, &VORNVisualizationMesh::GetPoints), kObjectSize);
    prefetch(Fetch(face, &VORNVisualizationMesh::GetNormals), kObjectSize);
    return prefetch(MeshDefinition(face).tessellations, kObjectSize);
  }
  const float* coordinates = nullptr;
  std::size_t count = Lend(Fetch(face, &VORNVisualizationMesh::GetPoints), coordinates);
  prefetch(coordinates, count * kFloatsPerPoint * sizeof(float));
  count = Lend(Fetch(face, &VORNVisualizationMesh::GetNormals), coordinates);
  prefetch(coordinates, count * kFloatsPerPoint * sizeof(float));
  const auto* tessellations = MeshDefinition(face).tessellations;
  // Only the first tessellation is asked for. `indices` and `size` start out empty, so a call that
  // fails without filling them in leads to no request.
  if (Fetch(tessellations, &Tessellations::GetTessellationCount) > 0) {
    Tessellations::VORNVisualizationTessellationFormat format = {};
    const int* indices = nullptr;
    int size = 0;
    tessellations->GetTessellationData(0, format, indices, size);
    prefetch(indices, static_cast<std::size_t>(size) * sizeof(int));
  }
}

/// The writer of the faces names it here, so that it cannot be left behind unseen.
template <>
struct LookAhead<VORNVisualizationMesh> {
  static void Ahead(const VORNVisualizationMesh* face, int turns) { PrefetchFace(face, turns); }
};

namespace {

/// The numbers are then moved into their array. The count is checked against the bytes left
/// before any room is made for them.
template <class T>
vorn::viz::Numbers<T> ReadBlock(Reader& wire, std::size_t width = 1) {
  // ReadCount is given the size of a whole item, and the result is then turned into single
  // numbers. Two points of width 3 are checked as 2 items of 12 bytes and make room for 6 floats.
  const std::size_t count = wire.in.ReadCount(width * sizeof(T)) * width;
  vorn::viz::Numbers<T> values = wire.slabs.Make<T>(count);
  wire.in.ReadBlock(values.all());
  return values;
}

/// How many items an element's indices may reach. Without arrays there is nothing to overrun.
int IndexLimit(const VORNVisualizationPointsArray* points,
               const VORNVisualizationNormalsArray* normals = nullptr) {
  // Both arrays are read with the same index, so the shorter one decides: 10 points and 8 normals
  // give 8. Normals that are missing or empty don't count, so 10 points alone give 10. A points
  // array that is there but empty gives 0, which lets no index through.
  const float* unused = nullptr;
  const int limit = points ? Lend(points, unused) : std::numeric_limits<int>::max();
  const int normal_count = Lend(normals, unused);
  return normal_count > 0 ? std::min(limit, normal_count) : limit;
}

void RequireIndicesBelow(int limit, const int* indices, int count) {
  // Either `index` or `limit - 1 - index` is negative for a bad index. Gathering the sign bits
  // keeps the loop free of branches, and blocks of a fixed length let it run on vector
  // instructions, at the speed of memory.
  constexpr int kBlock = 16;
  // Unsigned arithmetic wraps instead of overflowing. With a limit of 4, `last` is 3: index 3
  // gives 3 - 3 = 0 and passes, index 4 gives 3 - 4, which wraps to a number with its top bit set,
  // and index -1 has that bit set already. With a limit of 0, `last` is the largest unsigned
  // number, and even index 0 leaves the top bit set.
  const unsigned last = static_cast<unsigned>(limit) - 1;
  unsigned signs = 0;
  int i = 0;
  for (; i + kBlock <= count; i += kBlock) {
    unsigned block = 0;
    for (int k = 0; k < kBlock; ++k) {
      const unsigned index = indices[i + k];
      block |= index | (last - index);
    }
    signs |= block;
  }
  // Takes what doesn't fill a block: of 35 indices, 32 go through the loop above and 3 through
  // this one. A count of 0 enters neither, so a null pointer is then never read.
  for (; i < count; ++i) {
    const unsigned index = indices[i];
    signs |= index | (last - index);
  }
  // The top bit of `signs` is set if at least one index was bad. The test comes once, after all
  // indices have been seen, so it can't tell which one it was.
  if (static_cast<int>(signs) < 0) VORNIPCInStream::Refuse("An index lies outside its array.");
}

void RequireIndicesBelow(int limit, const Tessellations* tessellations) {
  // Each tessellation has its own index list, but all of them point into the same arrays of the
  // face and share one limit.
  for (int i = 0, size = Fetch(tessellations, &Tessellations::GetTessellationCount); i < size;
       ++i) {
    Tessellations::VORNVisualizationTessellationFormat format = {};
    const int* indices = nullptr;
    int count = 0;
    tessellations->GetTessellationData(i, format, indices, count);
    RequireIndicesBelow(limit, indices, count);
  }
}

void RequireIndicesBelow(int limit, const Lines* lines) {
  Lines::VORNVisualizationLineFormat format = {};
  const int* indices = nullptr;
  int count = 0;
  Call(lines, &Lines::GetLineDefinitionData, format, indices, count);
  RequireIndicesBelow(limit, indices, count);
}

template <class Wire, class Element>
void ElementFields(Wire& wire, Element& element) {
  // The setter is named only in the reading branch, which is discarded when writing, so the type
  // being written needs getters alone. Ask on one side and Optional on the other must agree on how
  // an absent value looks in the record.
  if constexpr (Wire::kReading) {
    Optional(wire, element, &Element::GetPID, &Element::SetPID);
  } else {
    wire(Ask(&element, &Element::GetPID));
  }
  MechanicalID(wire, element);
}

template <class Wire, class Body>
void BodyFields(Wire& wire, Body& body) {
  // When reading, this first value is only a placeholder that the next line overwrites. The type
  // leads the record, ahead of the element fields, though the reader stores it after them.
  auto type = body.GetGeometryType();
  wire(type);
  ElementFields(wire, body);
  if constexpr (Wire::kReading) {
    body.SetGeometryType(type);
    Optional(wire, body, &Body::GetDisplayName, &Body::SetDisplayName);
  } else {
    wire(Ask(&body, &Body::GetDisplayName));
  }
}

/// The type that chooses a leaf's body record: the one that its name stands for, unless the leaf
/// carries a body of another kind.
NodeType TypeOfBody(const Node& leaf) {
  const NodeType named =
      VORNKelVizNodeTypesUtil::VORNVizRepNodeNameToVORNKelVizNodeType(Fetch(&leaf, &Node::GetName));
  const bool mesh = Fetch(&leaf, &Node::GetVisualizationMeshBody) != nullptr;
  const bool wire = Fetch(&leaf, &Node::GetVisualizationWireBody) != nullptr;
  const bool points = Fetch(&leaf, &Node::GetVisualizationPointBody) != nullptr;
  const bool pmi = Fetch(&leaf, &Node::GetVisualizationPMIBody) != nullptr;

  // Any name that stands for none of the first three is tested against the PMI body, just as
  // LeafBody sends all other types to the PMI record. The two must stay in step, or a leaf would
  // be written through the wrong getter.
  const bool has_named_body = named == NodeType::Mesh       ? mesh
                              : named == NodeType::Wire     ? wire
                              : named == NodeType::PointSet ? points
                                                            : pmi;
  // The named kind wins if the leaf has such a body, even when it carries others too. A leaf named
  // as a wire that holds only a mesh falls through to Mesh, and one with no body at all keeps its
  // named type.
  if (has_named_body) return named;
  if (mesh) return NodeType::Mesh;
  if (wire) return NodeType::Wire;
  if (points) return NodeType::PointSet;
  return pmi ? NodeType::PMI : named;
}

}  // namespace

// The arrays and the elements. Their getters and setters differ in shape, so each has a writer and,
// right below it, a reader.

static void Transfer(Writer& wire, const VORNVisualizationPointsArray& array) {
  const float* points = nullptr;
  const int count = Lend(&array, points);
  // The count is in points, not floats: 5 points are written as the count 5 and 15 floats.
  // ReadBlock must be given the same width.
  WriteBlock(wire, points, count, kFloatsPerPoint);
}

static void Transfer(Reader& wire, VORNDefaultVisualizationPointsArray& array) {
  array.SetPoints(ReadBlock<float>(wire, kFloatsPerPoint));
}

static void Transfer(Writer& wire, const VORNVisualizationNormalsArray& array) {
  const float* normals = nullptr;
  const int count = Lend(&array, normals);
  WriteBlock(wire, normals, count, kFloatsPerPoint);
}

static void Transfer(Reader& wire, VORNDefaultVisualizationNormalsArray& array) {
  array.SetNormals(ReadBlock<float>(wire, kFloatsPerPoint));
}

static void Transfer(Writer& wire, const Tessellations& array) {
  const std::optional<int> size = Ask(&array, &Tessellations::GetTessellationCount);
  wire(size);
  for (int i = 0; i < size.value_or(0); ++i) {
    Tessellations::VORNVisualizationTessellationFormat format = {};
    const int* indices = nullptr;
    int count = 0;
    // A tessellation that can't be fetched leaves only a false flag. The reader skips it without
    // adding an empty one, so with 3 written and the second failed, the third becomes the second
    // in the scene that is read.
    if (!wire.Flag(array.GetTessellationData(i, format, indices, count).IsSuccess())) continue;
    wire(format);
    WriteBlock(wire, indices, count);
  }
}

static void Transfer(Reader& wire, VORNDefaultVisualizationTessellationArray& array) {
  for (int left = wire.Flag() ? wire.in.ReadCount() : 0; left > 0; --left) {
    if (!wire.Flag()) continue;
    // The format is read in a statement of its own because C++ doesn't fix the order in which
    // arguments are evaluated. Inside the call below, the indices could be read first.
    const auto format = ReadRecord<Tessellations::VORNVisualizationTessellationFormat>(wire.in);
    array.AddTessellationData(format, ReadBlock<int>(wire));
  }
}

static void Transfer(Writer& wire, const Lines& array) {
  Lines::VORNVisualizationLineFormat format = {};
  const int* indices = nullptr;
  int count = 0;
  // On failure the flag is the whole record, and the reader leaves its array as it was
  // constructed.
  if (!wire.Flag(array.GetLineDefinitionData(format, indices, count).IsSuccess())) return;
  wire(format);
  WriteBlock(wire, indices, count);
}

static void Transfer(Reader& wire, VORNDefaultVisualizationLineDefinitionArray& array) {
  if (!wire.Flag()) return;
  const auto format = ReadRecord<Lines::VORNVisualizationLineFormat>(wire.in);
  array.SetLineDefinitionData(format, ReadBlock<int>(wire));
}

static void Transfer(Writer& wire, const VORNVisualizationMesh& face) {
  ElementFields(wire, face);
  // Colour and tessellations come from one definition and share one flag. Points and normals are
  // written whether or not that definition is valid.
  if (const MeshDefinition definition(&face); wire.Flag(definition.valid)) {
    wire.Object(definition.color);
    wire.Object(definition.tessellations);
  }
  wire.Object(Fetch(&face, &VORNVisualizationMesh::GetPoints));
  wire.Object(Fetch(&face, &VORNVisualizationMesh::GetNormals));
}

static void Transfer(Reader& wire, VORNDefaultVisualizationMesh& face) {
  ElementFields(wire, face);
  if (wire.Flag()) {
    face.SetMeshColor(wire.Object<VORNDefaultVisualizationColor>());
    face.SetTessellations(wire.Object<VORNDefaultVisualizationTessellationArray>());
  }
  auto points = wire.Object<VORNDefaultVisualizationPointsArray>();
  auto normals = wire.Object<VORNDefaultVisualizationNormalsArray>();
  // The tessellations stand before the points and normals in the record, so they can be checked
  // only once both have been read. The check must also come before the handles are moved into the
  // face, while `get` still yields the arrays.
  RequireIndicesBelow(IndexLimit(points.get(), normals.get()), face.GetTessellations());
  face.SetPoints(std::move(points));
  face.SetNormals(std::move(normals));
}

static void Transfer(Writer& wire, const VORNVisualizationWire& polyline) {
  ElementFields(wire, polyline);
  // Unlike in a face, the points go ahead of the definition, so the reader has them at hand when
  // the lines arrive.
  wire.Object(Fetch(&polyline, &VORNVisualizationWire::GetPoints));
  const LineDefinition definition(&polyline);
  if (!wire.Flag(definition.valid)) return;
  wire.Object(definition.color);
  wire.Object(definition.lines);
}

static void Transfer(Reader& wire, VORNDefaultVisualizationPolyline& polyline) {
  ElementFields(wire, polyline);
  // The handle is kept rather than moved into the polyline, since the limit for the line indices
  // is taken from it further down.
  const auto points = wire.Object<VORNDefaultVisualizationPointsArray>();
  polyline.SetPoints(points);
  if (!wire.Flag()) return;
  polyline.SetWireColor(wire.Object<VORNDefaultVisualizationColor>());
  const auto lines = wire.Object<VORNDefaultVisualizationLineDefinitionArray>();
  RequireIndicesBelow(IndexLimit(points.get()), lines.get());
  polyline.SetLineDefinition(lines);
}

static void Transfer(Writer& wire, const VORNVisualizationPoints& set) {
  ElementFields(wire, set);
  wire.Object(Fetch(&set, &VORNVisualizationPoints::GetPoints));
  wire(Ask(&set, &VORNVisualizationPoints::GetMarkerStyle));
  const PointData data(&set);
  if (!wire.Flag(data.valid)) return;
  // The indices lie directly in this record, not in an array object of their own as with faces and
  // polylines.
  WriteBlock(wire, data.indices, data.count);
  wire.Object(data.color);
}

static void Transfer(Reader& wire, VORNDefaultVisualizationPoints& set) {
  ElementFields(wire, set);
  const auto points = wire.Object<VORNDefaultVisualizationPointsArray>();
  set.SetPoints(points);
  Optional(wire, set, &VORNVisualizationPoints::GetMarkerStyle,
           &VORNDefaultVisualizationPoints::SetMarkerStyle);
  if (!wire.Flag()) return;
  vorn::viz::Numbers<int> indices = ReadBlock<int>(wire);
  const std::span<const int> all = std::as_const(indices).all();
  // `all` looks into the numbers that `indices` holds, so the check has to be done before they are
  // moved into the set.
  RequireIndicesBelow(IndexLimit(points.get()), all.data(), static_cast<int>(all.size()));
  set.SetIndices(std::move(indices));
  set.SetPointsColor(wire.Object<VORNDefaultVisualizationColor>());
}

template <class Wire>
void Transfer(Wire& wire,
              Side<Wire, VORNVisualizationTextProperties, VORNDefaultVisualizationTextProperties>&
                  properties) {
  using From = VORNVisualizationTextProperties;
  using To = VORNDefaultVisualizationTextProperties;
  // The getter and setter pairs have the same shape here, so one template serves both directions
  // and the order of the fields is stated only once.
  Optional(wire, properties, &From::GetTextProperties, &To::SetTextProperties);
  Part<VORNDefaultVisualizationFont>(wire, properties, &From::GetFont, &To::SetFont);
}

static void Transfer(Writer& wire, const VORNVisualizationText& text) {
  ElementFields(wire, text);
  const TextData data(&text);
  if (!wire.Flag(data.valid)) return;
  wire(data.string);
  wire.Object(data.properties);
  wire.Object(data.color);
}

static void Transfer(Reader& wire, VORNDefaultVisualizationText& text) {
  ElementFields(wire, text);
  if (!wire.Flag()) return;
  // String, properties and colour are each read in a separate statement, in the order in which the
  // writer sent them.
  text.SetString(ReadRecord<VORNString>(wire.in));
  text.SetTextProperties(wire.Object<VORNDefaultVisualizationTextProperties>());
  text.SetTextColor(wire.Object<VORNDefaultVisualizationColor>());
}

// The bodies and the nodes.

template <class Wire>
void Transfer(Wire& wire,
              Side<Wire, VORNVisualizationMeshBody, VORNDefaultVisualizationMeshBody>& body) {
  using From = VORNVisualizationMeshBody;
  using To = VORNDefaultVisualizationMeshBody;
  BodyFields(wire, body);
  // Stops the build if the entries returned by GetFace have no LookAhead visible here. Without it
  // the faces would still be written correctly, only slower, and nothing would show it.
  static_assert(kLooksAhead<EntryOf<const From, decltype(&From::GetFace)>>,
                "faces are written looking ahead");
  OptionalParts<VORNDefaultVisualizationMesh>(wire, body, &From::GetFaceCount, &From::GetFace,
                                              &To::AddFace);
  OptionalParts<VORNDefaultVisualizationPolyline>(wire, body, &From::GetEdgeCount, &From::GetEdge,
                                                  &To::AddEdge);
}

template <class Wire>
void Transfer(Wire& wire,
              Side<Wire, VORNVisualizationWireBody, VORNDefaultVisualizationWireBody>& body) {
  using From = VORNVisualizationWireBody;
  using To = VORNDefaultVisualizationWireBody;
  BodyFields(wire, body);
  OptionalParts<VORNDefaultVisualizationPolyline>(wire, body, &From::GetWireCount, &From::GetWire,
                                                  &To::AddWire);
}

template <class Wire>
void Transfer(Wire& wire,
              Side<Wire, VORNVisualizationPointBody, VORNDefaultVisualizationPointBody>& body) {
  using From = VORNVisualizationPointBody;
  using To = VORNDefaultVisualizationPointBody;
  BodyFields(wire, body);
  OptionalParts<VORNDefaultVisualizationPoints>(wire, body, &From::GetPointSetCount,
                                                &From::GetPointSet, &To::AddPointSet);
}

template <class Wire>
void Transfer(Wire& wire,
              Side<Wire, VORNVisualizationPMIBody, VORNDefaultVisualizationPMIBody>& body) {
  using From = VORNVisualizationPMIBody;
  using To = VORNDefaultVisualizationPMIBody;
  BodyFields(wire, body);
  OptionalParts<VORNDefaultVisualizationPolyline>(wire, body, &From::GetWireCount, &From::GetWire,
                                                  &To::AddWire);
  OptionalParts<VORNDefaultVisualizationText>(wire, body, &From::GetTextCount, &From::GetText,
                                              &To::AddText);
  if constexpr (Wire::kReading) {
    // The links are read straight into the body's own array. With a false flag, which the writer
    // sends for a null list, that array isn't touched.
    if (wire.Flag()) wire(*body.AccessLinkArray());
  } else if (const auto* links = Fetch(&body, &From::GetLinkPIDs); wire.Flag(links != nullptr)) {
    wire(*links);
  }
}

template <class Wire>
void LeafBody(
    Wire& wire,
    Side<Wire, VORNVisualizationSceneGraphNode, VORNDefaultVisualizationSceneGraphNode>& leaf) {
  using To = VORNDefaultVisualizationSceneGraphNode;
  // The writer works out the type, while the reader starts from a placeholder that the next line
  // replaces. The type has to precede the body, as it tells the reader which class to create.
  NodeType type = Wire::kReading ? NodeType::Undefined : TypeOfBody(leaf);
  wire(type);
  switch (type) {
    case NodeType::Mesh:
      return Part<VORNDefaultVisualizationMeshBody>(wire, leaf, &Node::GetVisualizationMeshBody,
                                                    &To::SetVisualizationMeshBody);
    case NodeType::Wire:
      return Part<VORNDefaultVisualizationWireBody>(wire, leaf, &Node::GetVisualizationWireBody,
                                                    &To::SetVisualizationWireBody);
    case NodeType::PointSet:
      return Part<VORNDefaultVisualizationPointBody>(wire, leaf, &Node::GetVisualizationPointBody,
                                                     &To::SetVisualizationPointBody);
    default:
      return Part<VORNDefaultVisualizationPMIBody>(wire, leaf, &Node::GetVisualizationPMIBody,
                                                   &To::SetVisualizationPMIBody);
  }
}

template <class Wire>
void Transfer(
    Wire& wire,
    Side<Wire, VORNVisualizationSceneGraphNode, VORNDefaultVisualizationSceneGraphNode>& node) {
  using To = VORNDefaultVisualizationSceneGraphNode;
  Optional(wire, node, &Node::GetName, &To::SetName);
  Optional(wire, node, &Node::GetGroupName, &To::SetGroupName);
  Part<VORNDefaultVisualizationAttributes>(wire, node, &Node::GetAttributes, &To::SetAttributes);
  Part<VORNDefaultVisualizationTransform>(wire, node, &Node::GetTransform, &To::SetTransform);

  // A new node works both out for itself; the reader only follows the flag.
  Node::BodyType body_type = node.GetBodyType();
  bool leaf = Fetch(&node, &Node::IsLeaf);
  wire(body_type, leaf);
  // The flag decides what the rest of the record holds: one body for a leaf, or the children for
  // any other node. A leaf's children, if it had some, would not be written.
  if (leaf) return LeafBody(wire, node);

  if constexpr (Wire::kReading) {
    // Only nodes that aren't leaves are counted. Starting from 0, the root makes the depth 1, and
    // a node 499 levels below it makes it 500, which still passes; its leaves may lie at level
    // 500. Another inner node at that level would make it 501 and is refused before its children
    // are read.
    if (++wire.depth > kMaxSceneDepth) VORNIPCInStream::Refuse("The scene is nested too deeply.");
  }
  Parts<To>(wire, node, &Node::GetChildCount, &Node::GetChildAt, &To::AddChild);
  // Going back up makes the count measure the current path and not the number of nodes read. A
  // root with 1000 inner children, one beside the other, never gets beyond 2.
  if constexpr (Wire::kReading) --wire.depth;
}

void WriteScene(VORNIPCOutStream& out, const Node& root) {
  Writer wire(out);
  Transfer(wire, root);
}

VORNDefaultVisualizationSceneGraphNodeHandle ReadScene(VORNIPCInStream& in) {
  // The Reader lasts for this call alone, so its depth count isn't carried from one scene to the
  // next, even after a refusal has left it raised.
  return Reader(in).Record<VORNDefaultVisualizationSceneGraphNode>();
}

}  // namespace vornkel::viz
