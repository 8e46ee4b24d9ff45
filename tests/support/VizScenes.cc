#include "tests/support/VizScenes.h"

#include <sstream>

#include <VORNKel/VizNodeTypesUtil.h>

namespace vornkel::test {
namespace {

using NodeType = VORNKelVizNodeImpl::VORNKelVizNodeType;
using Format = VORNVisualizationTessellationArray::VORNVisualizationTessellationFormat;

constexpr float kA[] = {1, 2, 3};
constexpr float kB[] = {4, 5, 6};
constexpr float kC[] = {7, 8, 9};
constexpr float kTriangle[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
constexpr float kUp[] = {0, 0, 1, 0, 0, 1, 0, 0, 1};
constexpr int kIndices[] = {2, 0, 1};

template <class Body>
void Identify(Body& body, const VORNString& name) {
  body.SetID(name + "-id");
  body.SetMechanicalID(name + "-entity");
  body.SetDisplayName(name);
}

void BuildAppearance(VORNKelVizOutputNodeImpl& node) {
  const auto attributes = Hold(node.AddAttributes());
  attributes->SetRGBColor(10, 20, 30);
  attributes->SetAlpha(128);
  attributes->SetHidden(false);
  attributes->SetMaterialID("steel");
  const auto line = Hold(attributes->AddLineAttribute());
  line->SetLineStyle(VORNVisualizationLineAttribute::VORNVisualizationLineStyle::Dashed);
  line->SetLineWeight(0.5F);
  Hold(attributes->AddFont())->SetFontName("Sans");
  Hold(attributes->AddMaterial())->SetName("Paint");

  constexpr float kQuarterTurn[] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  Hold(node.AddTransform())->SetData(kQuarterTurn, kA);
}

void BuildMesh(VORNKelVizOutputMeshImpl& mesh) {
  Identify(mesh, "plate");
  mesh.SetGeometryType(1);
  mesh.SetPoints(3, kTriangle);
  mesh.SetNormals(3, kUp);
  mesh.SetRGBColor(1, 2, 3);
  const auto face = Hold(mesh.AddFace());
  Identify(*face, "top");
  Hold(face->AddPolygon())->SetIndices(Format::Triangles, 3, kIndices);
  Hold(face->AddPolygon())->SetIndices(Format::TriangleFan, 2, kIndices);
  const auto edge = Hold(mesh.AddEdge());
  edge->SetMechanicalID("rim");
  edge->SetAlpha(7);
  edge->SetIndices(3, 3, kIndices);
}

void BuildGeometry(VORNKelVizOutputNodeImpl& geometry) {
  const auto mesh = Hold(Hold(geometry.AddChild(NodeType::Meshes))->AddChild(NodeType::Mesh));
  mesh->SetGroupName("Plate");
  BuildAppearance(*mesh);
  BuildMesh(*Hold(mesh->AddMeshBody()));

  const auto wire = Hold(Hold(geometry.AddChild(NodeType::Wire))->AddWireBody());
  Identify(*wire, "axis");
  wire->SetGeometryType(3);
  const auto edge = Hold(wire->AddEdge());
  edge->SetPoints(3, kTriangle);
  edge->SetIndices(1, 2, kIndices);

  const auto cloud = Hold(Hold(geometry.AddChild(NodeType::PointSet))->AddPointsBody());
  Identify(*cloud, "cloud");
  cloud->SetPoints(3, kTriangle);
  cloud->SetRGBColor(4, 5, 6);
  const auto points = Hold(cloud->AddPoints());
  points->SetIndices(3, kIndices);
  points->SetMarkerStyle(VORNVisualizationPoints::VORNVisualizationMarkerStyle::Cross);
}

void BuildNote(VORNKelVizOutputPMIImpl& note) {
  Identify(note, "note");
  note.SetPoints(1, kA);
  note.SetRGBColor(7, 8, 9);
  for (const char* link : {"f1", "f2"}) {
    note.SetLinkPIDs({VORNPersistentID::Make<VORNPersistentIDVisualization>(link)});
  }
  Hold(note.AddEdge());
  const auto text = Hold(note.AddText());
  const auto font = Hold(text->AddFont());
  font->SetFontName("Mono");
  font->SetFontPitch(1);
  font->SetSpacingFactor(1.5F);
  font->SetWidthScalingFactor(2.5F);
  font->SetTextHeight(3.5F);
  text->SetText("Deburr", kA, kB, kC);
}

void BuildCapture(VORNKelVizOutputCaptureImpl& capture) {
  Identify(capture, "detail");
  capture.SetHidden(true);
  capture.SetActive(false);
  capture.SetHiddenText("secret");
  capture.SetClippingPlane(kB, kC, kA);
  VORNKelVizOutputCameraImpl camera(new VORNDefaultVisualizationCamera);
  camera.SetCameraName("eye");
  camera.SetOrthographicZoomFactor(4);
  camera.SetOrientation(kC, kB, kA);
  capture.SetCamera(&camera);
  capture.SetAnnotationPIDs({"note-id"});
  capture.SetZNTCGPIDs({"cg1", "cg2"});
  capture.SetManagesGeometry(true);
  const std::vector bodies = {VORNPersistentID::Make<VORNPersistentIDVisualization>("b1")};
  capture.SetBodyPIDs(&bodies);
}

void BuildMaterial(VORNKelVizOutputMaterialImpl& material) {
  material.SetID("steel");
  material.SetName("Steel");
  material.SetAmbientColor(1, 1, 1, 1);
  material.SetDiffuseColor(2, 2, 2, 2);
  material.SetSpecularColor(3, 3, 3, 3);
  material.SetEmissiveColor(4, 4, 4, 4);
  material.SetTransparencyColor(5, 5, 5, 5);
  material.SetReflectionColor(6, 7, 8, 9);
  material.SetShininess(0.25F);
  material.SetBump(kA, 4);
  material.SetNormalMap(kB);
}

class Describer {
 public:
  std::string Describe(const VORNKelVisualizationDataImpl& data) {
    out_ << "unit=" << static_cast<int>(data.GetUnits());
    if (unsigned short r, g, b; data.GetBackgroundRGBColor(r, g, b)) Field("background", r, g, b);
    if (float c[3], r; data.GetBoundingSphere(c, r)) Field("sphere", c[0], c[1], c[2], r);
    Each(data.GetSceneRootChildIterator());
    Each(data.GetViewIterator());
    Each(data.GetCaptureIterator());
    Each(data.GetMaterialIterator());
    return out_.str() + "\n";
  }

 private:
  void Line(const char* kind) { out_ << '\n' << std::string(depth_ - 1, ' ') << kind; }

  template <class First, class... Rest>
  void Field(const char* name, const First& first, const Rest&... rest) {
    out_ << ' ' << name << '=' << first;
    ((out_ << ',' << rest), ...);
  }

  template <class Object, class Class, class T>
  void FieldIfSet(const char* name, const Object& object, bool (Class::*getter)(T&) const) {
    if (T value{}; (object.*getter)(value)) {
      if constexpr (std::is_enum_v<T>) {
        Field(name, static_cast<int>(value));
      } else {
        Field(name, value);
      }
    }
  }

  template <class T>
  void Block(const char* name, const T* values, int count) {
    if (count > 0) out_ << ' ' << name;
    for (int i = 0; i < count; ++i) out_ << (i == 0 ? '=' : ',') << values[i];
  }

  template <class Object, class Getter>
  void Triples(const char* name, const Object& object, Getter getter) {
    if (float values[9]; (object.*getter)(values, values + 3, values + 6)) Block(name, values, 9);
  }

  static void Follow(const int* indices, int count, const float* coordinates) {
    for (int i = 0; coordinates && i < count; ++i) {
      [[maybe_unused]] const volatile float z = coordinates[3L * indices[i] + 2];
    }
  }

  /// Takes the wrapper, which may be null.
  template <class T>
  void One(T* wrapper) {
    ++depth_;
    if (wrapper) Show(*Hold(wrapper));
    --depth_;
  }

  template <class Iter>
  void Each(Iter* new_iterator) {
    for (const auto items = Hold(new_iterator); items && items->Next();) One(items->Current());
  }

  template <class Iter>
  void IDs(const char* name, Iter* new_iterator) {
    for (const auto ids = Hold(new_iterator); ids && ids->Next();) {
      if constexpr (std::is_same_v<Iter, VORNKelEntityPIDIter>) {
        VORNString text;
        if (ids->Current().GetPIDString(text))
          Field(name, text);
        else
          Field(name, ids->Current());
      } else {
        Field(name, ids->Current());
      }
    }
  }

  template <class T>
  void Identity(const char* kind, const T& object) {
    Line(kind);
    if constexpr (requires { &T::GetDisplayName; }) FieldIfSet("name", object, &T::GetDisplayName);
    if constexpr (requires { &T::GetID; }) FieldIfSet("id", object, &T::GetID);
    if constexpr (requires { &T::GetMechanicalID; })
      FieldIfSet("entity", object, &T::GetMechanicalID);
    if constexpr (requires { &T::GetGeometryType; })
      FieldIfSet("type", object, &T::GetGeometryType);
    if constexpr (requires { &T::GetRGBColor; }) {
      if (unsigned short r, g, b; object.GetRGBColor(r, g, b)) Field("rgb", r, g, b);
      FieldIfSet("alpha", object, &T::GetAlphaColor);
    }
  }

  void Show(const VORNKelVizNodeImpl& node) {
    Line(VORNKelVizNodeTypesUtil::AsString(node.GetType()));
    FieldIfSet("group", node, &VORNKelVizNodeImpl::GetGroupName);
    if (const float* matrix, *translation; node.GetTransform(&matrix, &translation)) {
      Block("matrix", matrix, 9);
      Block("translation", translation, 3);
    }
    One(node.GetAttributes());
    One(node.GetMesh());
    One(node.GetWire());
    One(node.GetPointSet());
    One(node.GetPMI());
    Each(node.GetChildIterator());
  }

  void Show(const VORNKelVizAttributesImpl& attributes) {
    Identity("attributes", attributes);
    FieldIfSet("hidden", attributes, &VORNKelVizAttributesImpl::GetHidden);
    FieldIfSet("material", attributes, &VORNKelVizAttributesImpl::GetMaterialID);
    One(attributes.GetLineAttribute());
    One(attributes.GetFont());
    Each(attributes.GetMaterialIterator());
  }

  void Show(const VORNKelVizLineAttributeImpl& line) {
    Line("line");
    FieldIfSet("style", line, &VORNKelVizLineAttributeImpl::GetLineStyle);
    FieldIfSet("weight", line, &VORNKelVizLineAttributeImpl::GetLineWeight);
    if (unsigned short bits, repeat; line.GetLinePattern(bits, repeat))
      Field("pattern", bits, repeat);
  }

  void Show(const VORNKelVizFontImpl& font) {
    Line("font");
    Field("name", font.GetFontName());
    FieldIfSet("pitch", font, &VORNKelVizFontImpl::GetFontPitch);
    FieldIfSet("spacing", font, &VORNKelVizFontImpl::GetSpacingFactor);
    FieldIfSet("width", font, &VORNKelVizFontImpl::GetWidthScalingFactor);
    FieldIfSet("height", font, &VORNKelVizFontImpl::GetTextHeight);
  }

  void Show(const VORNKelVizMaterialImpl& material) {
    using Material = VORNKelVizMaterialImpl;
    Line("material");
    Field("name", material.GetName());
    Field("id", material.GetID());
    const auto channel = [&](const char* name, auto getter) {
      unsigned short r, g, b;
      if (float factor; (material.*getter)(r, g, b, factor)) Field(name, r, g, b, factor);
    };
    channel("ambient", &Material::GetAmbientColor);
    channel("diffuse", &Material::GetDiffuseColor);
    channel("specular", &Material::GetSpecularColor);
    channel("emissive", &Material::GetEmissiveColor);
    channel("transparency", &Material::GetTransparencyColor);
    channel("reflection", &Material::GetReflectionColor);
    FieldIfSet("shininess", material, &Material::GetShininess);
    if (float bump[4]; material.GetBump(bump, bump[3])) Block("bump", bump, 4);
    if (float map[3]; material.GetNormalMap(map)) Block("normal-map", map, 3);
  }

  void Show(const VORNKelVizMeshImpl& mesh) {
    Identity("mesh", mesh);
    Each(mesh.GetFaceIterator());
    Each(mesh.GetEdgeIterator());
  }

  void Show(const VORNKelVizWireImpl& wire) {
    Identity("wire", wire);
    Each(wire.GetEdgeIterator());
  }

  void Show(const VORNKelVizPointSetImpl& set) {
    Identity("point-set", set);
    Each(set.GetPointsIterator());
  }

  void Show(const VORNKelVizPMIImpl& pmi) {
    Identity("pmi", pmi);
    IDs("link", pmi.GetLinkIterator());
    Each(pmi.GetEdgeIterator());
    Each(pmi.GetTextIterator());
  }

  /// Shows the coordinates that `getter` lends, and answers them.
  template <class Element, class Getter>
  const float* Coordinates(const char* name, const Element& element, Getter getter) {
    const float* coordinates = nullptr;
    const int count = (element.*getter)(coordinates);
    Block(name, coordinates, 3 * count);
    return coordinates;
  }

  void Show(const VORNKelVizFaceImpl& face) {
    Identity("face", face);
    const float* points = Coordinates("points", face, &VORNKelVizFaceImpl::GetVertices);
    const float* normals = Coordinates("normals", face, &VORNKelVizFaceImpl::GetNormals);
    for (const auto polygons = Hold(face.GetPolygonIterator()); polygons && polygons->Next();) {
      const int* indices = nullptr;
      QMXPartVisualizationPolygonType type;
      const int count = Hold(polygons->Current())->GetPolygonIndices(indices, type);
      Field("polygon", static_cast<int>(type));
      Block("indices", indices, count);
      Follow(indices, count, points);
      Follow(indices, count, normals);
    }
  }

  void Show(const VORNKelVizEdgeImpl& edge) {
    Identity("edge", edge);
    const float* points = Coordinates("points", edge, &VORNKelVizEdgeImpl::GetPoints);
    const int* indices = nullptr;
    QMXPartVisualizationLineType type;
    const int count = edge.GetLineIndices(indices, type);
    Field("line", static_cast<int>(type));
    Block("indices", indices, count);
    Follow(indices, count, points);
  }

  void Show(const VORNKelVizPointsImpl& set) {
    Identity("points", set);
    const float* points = Coordinates("points", set, &VORNKelVizPointsImpl::GetPoints);
    FieldIfSet("marker", set, &VORNKelVizPointsImpl::GetMarkerStyle);
    const int* indices = nullptr;
    const int count = set.GetPointIndices(indices);
    Block("indices", indices, count);
    Follow(indices, count, points);
  }

  void Show(const VORNKelVizTextImpl& text) {
    Identity("text", text);
    float placement[9] = {};
    Field("string", text.GetTextString(placement, placement + 3, placement + 6));
    Block("placement", placement, 9);
    One(text.GetFont());
  }

  void Show(const VORNKelVizViewImpl& view) {
    Identity("view", view);
    FieldIfSet("hidden", view, &VORNKelVizViewImpl::GetIsHidden);
    Triples("axis", view, &VORNKelVizViewImpl::GetViewAxis);
    IDs("annotation", view.GetAnnotationPIDIterator());
  }

  void Show(const VORNKelVizCaptureImpl& capture) {
    Identity("capture", capture);
    FieldIfSet("hidden", capture, &VORNKelVizCaptureImpl::GetIsHidden);
    FieldIfSet("active", capture, &VORNKelVizCaptureImpl::GetIsActive);
    Field("text", capture.GetHiddenText());
    Triples("plane", capture, &VORNKelVizCaptureImpl::GetClippingPlane);
    IDs("annotation", capture.GetAnnotationPIDIterator());
    IDs("constructed", capture.GetZNTCGPIDIterator());
    Field("manages", capture.GetManagesGeometry());
    IDs("body", capture.GetBodyPIDIterator());
    One(capture.GetCamera());
  }

  void Show(const VORNKelVizCameraImpl& camera) {
    Line(VORNKelVizCameraTypesUtil::AsString(camera.GetCameraType()));
    FieldIfSet("name", camera, &VORNKelVizCameraImpl::GetCameraName);
    Field("angle", camera.GetPerspectiveViewAngle());
    Field("zoom", camera.GetOrthographicZoomFactor());
    Triples("orientation", camera, &VORNKelVizCameraImpl::GetOrientation);
  }

  std::ostringstream out_;
  int depth_ = 0;
};

}  // namespace

VORNKelVizOutputNodeImpl& AddRoot(VORNKelVizOutputDataImpl& output) {
  const auto root = VORNMakeHolder<VORNKelVizOutputNodeImpl>();
  root->MakeSceneRoot();
  output.SetSceneRoot(root.get());
  return *root;
}

void BuildRichScene(VORNKelVizOutputDataImpl& output) {
  output.SetUnits(VORNUnit::Millimeter);
  VORNKelVizOutputNodeImpl& root = AddRoot(output);
  BuildGeometry(*Hold(root.AddChild(NodeType::Geometry)));
  const auto note = Hold(Hold(root.AddChild(NodeType::PMI))->AddChild(NodeType::Note));
  BuildNote(*Hold(note->AddPMIBody()));

  const auto view = Hold(output.AddView());
  Identify(*view, "front");
  view->SetHidden(false);
  view->SetViewAxis(kA, kB, kC);
  view->AddAnnotationID("note-id");
  view->AddAnnotationID("other-id");
  BuildCapture(*Hold(output.AddCapture()));
  BuildMaterial(*Hold(output.AddMaterial()));
}

void FillRichResult(VORNKelVizImportResultImpl& result) {
  VORNKelVizOutputDataImpl output;
  BuildRichScene(output);
  VORNKelVizDataImpl& data = *result.GetVisualizationData();
  data = VORNKelVizDataImpl(output);
  data.SetMaterials(new VORNKelVizMaterialIterImpl(output.GetMaterialArray()));
  data.SetBackGroundColor(200, 210, 220);
  result.GetLogFilePath()->SetManagedString("part.log");
}

std::string DescribeVisualization(const VORNKelVisualizationDataImpl& data) {
  return Describer().Describe(data);
}

}  // namespace vornkel::test
