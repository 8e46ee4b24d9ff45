/*
 * Checks the wrappers through which visualization data is written and read. Many tests build a
 * scene through output objects, wrap it for reading and compare its text, so a value lost or
 * swapped on either side shows up. Others wrap source objects directly, some with overridden
 * getters, to reach states such as a failing element or an unlisted format. Together they settle
 * what callers get when something is empty, which may be null, an iterator without elements, or
 * false with the argument left alone.
 */
#include <array>
#include <set>
#include <utility>

#include <VORNKel/Viz2DTextBuilder.h>
#include <VORNKel/VizNodeTypesUtil.h>

#include <gmock/gmock.h>

#include "tests/support/VizScenes.h"

namespace vornkel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

using NodeType = VORNKelVizNodeImpl::VORNKelVizNodeType;
using Util = VORNKelVizNodeTypesUtil;

std::string Describe(const VORNKelVizOutputDataImpl& output) {
  return DescribeVisualization(VORNKelVizDataImpl(output));
}

/// The node that the child indices lead to.
VORNUseCountedHolder<VORNKelVizNodeImpl> NodeAt(const VORNKelVizDataImpl& data,
                                                std::initializer_list<int> path) {
  // An empty path gives the root, and in the rich scene {0, 0, 0} leads over Geometry and Meshes
  // to Mesh. The path has to exist, since each step is taken through the node found before.
  auto node = VORNMakeHolder<VORNKelVizNodeImpl>(data.GetSceneRootHandle());
  for (const int index : path) node = node->GetChildAt(index);
  return node;
}

TEST(VizScene, ReadsBackWhatTheWriteSideBuilt) {
  VORNKelVizImportResultImpl result;
  FillRichResult(result);
  // Material colours run from 1 for ambient to 5 for transparency, and axis, plane and orientation
  // hold the same nine numbers in different orders, so a swapped getter or argument changes the
  // text.
  EXPECT_EQ(DescribeVisualization(*result.GetVisualizationData()), R"(unit=4 background=200,210,220
Root
 Geometry
  Meshes
   Mesh group=Plate matrix=0,-1,0,1,0,0,0,0,1 translation=1,2,3
    attributes rgb=10,20,30 alpha=128 hidden=0 material=steel
     line style=2 weight=0.5
     font name=Sans
     material name=Paint id=
    mesh name=plate id=plate-id entity=plate-entity type=1
     face id=top-id entity=top-entity rgb=1,2,3 points=0,0,0,1,0,0,0,1,0 normals=0,0,1,0,0,1,0,0,1 polygon=1 indices=2,0,1 polygon=3 indices=2,0
     edge entity=rim alpha=7 points=0,0,0,1,0,0,0,1,0 line=3 indices=2,0,1
  Wire
   wire name=axis id=axis-id entity=axis-entity type=3
    edge points=0,0,0,1,0,0,0,1,0 line=1 indices=2,0
  PointSet
   point-set name=cloud id=cloud-id entity=cloud-entity
    points rgb=4,5,6 points=0,0,0,1,0,0,0,1,0 marker=2 indices=2,0,1
 PMI
  Note
   pmi name=note id=note-id entity=note-entity link=f1 link=f2
    edge rgb=7,8,9 points=1,2,3 line=0
    text rgb=7,8,9 string=Deburr placement=1,2,3,4,5,6,7,8,9
     font name=Mono pitch=1 spacing=1.5 width=2.5 height=3.5
view name=front id=front-id entity=front-entity hidden=0 axis=1,2,3,4,5,6,7,8,9 annotation=note-id annotation=other-id
capture name=detail id=detail-id entity=detail-entity hidden=1 active=0 text=secret plane=4,5,6,7,8,9,1,2,3 annotation=note-id constructed=cg1 constructed=cg2 manages=1 body=b1
 Orthographic name=eye angle=0 zoom=4 orientation=7,8,9,4,5,6,1,2,3
material name=Steel id=steel ambient=1,1,1,1 diffuse=2,2,2,2 specular=3,3,3,3 emissive=4,4,4,4 transparency=5,5,5,5 reflection=6,7,8,9 shininess=0.25 bump=1,2,3,4 normal-map=4,5,6
)");
}

TEST(VizScene, CopyInputTakesIdentityAndAppearanceButNoContent) {
  VORNKelVizImportResultImpl result;
  FillRichResult(result);
  const VORNKelVizDataImpl& input = *result.GetVisualizationData();

  VORNKelVizOutputDataImpl output;
  VORNKelVizOutputNodeImpl& root = AddRoot(output);
  // Each body copied below gets a fresh Group, because a node takes only one body.
  const auto add = [&] { return Hold(root.AddChild(NodeType::Group)); };
  const auto mesh = add();
  EXPECT_FALSE(mesh->CopyInput(nullptr));
  // CopyInput takes over the type too: the node was added as Group and reads as Mesh afterwards.
  // Where only a body is copied, the node stays a Group.
  EXPECT_TRUE(mesh->CopyInput(NodeAt(input, {0, 0, 0}).get()));
  EXPECT_TRUE(
      Hold(mesh->AddMeshBody())->CopyInput(Hold(NodeAt(input, {0, 0, 0})->GetMesh()).get()));
  Hold(add()->AddWireBody())->CopyInput(Hold(NodeAt(input, {0, 1})->GetWire()).get());
  Hold(add()->AddPointsBody())->CopyInput(Hold(NodeAt(input, {0, 2})->GetPointSet()).get());
  Hold(add()->AddPMIBody())->CopyInput(Hold(NodeAt(input, {1, 0})->GetPMI()).get());
  Hold(output.AddView())->CopyInput(Hold(Hold(input.GetViewIterator())->Current()).get());
  Hold(output.AddCapture())->CopyInput(Hold(Hold(input.GetCaptureIterator())->Current()).get());

  // Children, faces, edges, text, links and annotations stay behind, as do the capture's camera
  // and bodies. The view's hidden flag is missing from the copy, while the capture's is taken.
  EXPECT_EQ(Describe(output), R"(unit=0
Root
 Mesh group=Plate matrix=0,-1,0,1,0,0,0,0,1 translation=1,2,3
  attributes rgb=10,20,30 alpha=128 hidden=0 material=steel
   line style=2 weight=0.5
   font name=Sans
   material name=Paint id=
  mesh name=plate id=plate-id entity=plate-entity type=1
 Group
  wire name=axis id=axis-id entity=axis-entity type=3
 Group
  point-set name=cloud id=cloud-id entity=cloud-entity
 Group
  pmi name=note id=note-id entity=note-entity
view name=front id=front-id entity=front-entity axis=1,2,3,4,5,6,7,8,9
capture name=detail id=detail-id entity=detail-entity hidden=1 text=secret plane=4,5,6,7,8,9,1,2,3 manages=0
)");
}

TEST(VizScene, CopiedAttributesDoNotFollowTheirSource) {
  VORNKelVizOutputDataImpl source;
  const auto attributes = Hold(AddRoot(source).AddAttributes());
  const auto font = Hold(attributes->AddFont());
  font->SetFontName("Before");
  VORNKelVizOutputDataImpl copy;
  AddRoot(copy).CopyInput(NodeAt(VORNKelVizDataImpl(source), {}).get());

  // Two kinds of later change are tried, a new value in an object that was copied and an object
  // added afterwards. Neither may reach the copy.
  font->SetFontName("After");
  Hold(attributes->AddMaterial());
  EXPECT_THAT(Describe(copy), EndsWith("attributes\n  font name=Before\n"));
}

TEST(VizScene, ABodyGivesItsPointsAndColourToElementsAddedLater) {
  constexpr float kPoints[] = {1, 1, 1, 2, 2, 2, 3, 3, 3};
  VORNKelVizOutputDataImpl output;
  const auto mesh = Hold(AddRoot(output).AddMeshBody());
  // Added before the body has points or a colour, this face stays without both, even when the
  // body's colour is set later.
  Hold(mesh->AddFace());
  mesh->SetPoints(1, kPoints);
  mesh->SetRGBColor(1, 1, 1);
  Hold(mesh->AddFace());
  mesh->SetPoints(1, kPoints + 3);
  // Neither a count of 0 nor a null pointer replaces the body's points, so 2,2,2 from the call
  // before still holds for the elements that follow.
  mesh->SetPoints(0, kPoints);
  mesh->SetPoints(1, nullptr);
  Hold(mesh->AddFace())->SetPoints(1, kPoints + 6);
  // A negative count leaves the face with the 2,2,2 it got from the body, but the same call on the
  // edge below leaves that without points.
  Hold(mesh->AddFace())->SetPoints(-1, kPoints);
  Hold(mesh->AddEdge())->SetPoints(-1, kPoints);
  // Colour stays linked where points do not: elements that started with 1,1,1 now read 9,9,9,
  // while the second face kept its points when the body's were replaced.
  mesh->SetRGBColor(9, 9, 9);
  mesh->SetGeometryType(4);

  EXPECT_THAT(Describe(output), EndsWith(R"( mesh
  face
  face rgb=9,9,9 points=1,1,1
  face rgb=9,9,9 points=3,3,3
  face rgb=9,9,9 points=2,2,2
  edge rgb=9,9,9 line=0
)"));
}

TEST(VizScene, AttributesKeepTheOtherHalfOfTheirColour) {
  VORNKelVizOutputDataImpl output;
  const auto attributes = Hold(AddRoot(output).AddAttributes());
  attributes->SetAlpha(128);
  EXPECT_THAT(Describe(output), EndsWith("attributes alpha=128\n"));
  // Setting the colour must not reset the alpha of 128. Until this call the description has no rgb
  // at all, so an unset half is not filled in.
  attributes->SetRGBColor(10, 20, 30);
  EXPECT_THAT(Describe(output), EndsWith("attributes rgb=10,20,30 alpha=128\n"));
}

TEST(VizScene, ACaptureCopiesItsCamera) {
  VORNKelVizOutputDataImpl output;
  const auto capture = Hold(output.AddCapture());
  VORNKelVizOutputCameraImpl camera(new VORNDefaultVisualizationCamera);
  camera.SetPerspectiveViewAngle(30);
  capture->SetCamera(&camera);
  // The capture keeps the camera as it was at SetCamera, so it still reads 30.
  camera.SetPerspectiveViewAngle(60);
  EXPECT_THAT(Describe(output), HasSubstr("Perspective angle=30 zoom=1"));
  // Null does not mean keeping the old camera: the capture then reads as having an Undefined one
  // with angle 0 and zoom 1.
  capture->SetCamera(nullptr);
  EXPECT_THAT(Describe(output), HasSubstr("Undefined angle=0 zoom=1"));
}

TEST(VizScene, ANodeTakesOneBodyAndASingleItemNoChildren) {
  // The types that accept children. For the others from 0 to 60, AddChild answers null, though the
  // node itself is made and keeps its type.
  const std::set<int> containers = {0, 1, 2, 3, 4, 6, 8, 10, 11, 12, 16, 20, 33, 56, 58, 59, 60};
  VORNKelVizOutputDataImpl output;
  VORNKelVizOutputNodeImpl& root = AddRoot(output);
  EXPECT_FALSE(root.MakeSceneRoot());
  for (int type = 0; type <= 60; ++type) {
    const auto node = Hold(root.AddChild(type));
    EXPECT_EQ(static_cast<int>(node->GetType()), type);
    EXPECT_EQ(Hold(node->AddChild(NodeType::Group)).IsValid(), containers.contains(type)) << type;
  }
  // The holder is gone after this line but the body stays with the node, so another one is
  // refused, whether of the same kind or not.
  EXPECT_TRUE(Hold(root.AddWireBody()));
  EXPECT_EQ(root.AddWireBody(), nullptr);
  EXPECT_EQ(root.AddMeshBody(), nullptr);
}

// Representation names are found in any case, but the node types' own names must match exactly, so
// pmi gives the undefined name where Wire gives the wireframe one. Numbers past either end, such
// as -1 and 61, read as Undefined.
TEST(VizScene, OwnNodeNamesMatchExactlyAndTheRepresentationsInAnyCase) {
  EXPECT_EQ(Util::VORNVizRepNodeNameToVORNKelVizNodeType("pmi"), NodeType::PMI);
  EXPECT_EQ(Util::VORNVizRepNodeNameToVORNKelVizNodeType("nothing"), NodeType::Undefined);
  EXPECT_EQ(Util::VORNKelVizNodeNameToVORNVizRepNodeName("pmi"),
            VORNString(VORNVisualizationSceneGraphNode::VORN_VIS_NODE_UNDEFINED));
  EXPECT_EQ(Util::VORNKelVizNodeNameToVORNVizRepNodeName("Wire"),
            VORNString(VORNVisualizationSceneGraphNode::VORN_VIS_NODE_WIREFRAME));
  EXPECT_STREQ(Util::AsString(NodeType{41}), "PatternLocationGeomTos");
  EXPECT_STREQ(Util::AsString(NodeType{61}), "Undefined");
  EXPECT_STREQ(Util::AsString(NodeType{-1}), "Undefined");
}

TEST(VizScene, EmptyWrappersAnswerWithNothing) {
  const VORNKelVizNodeImpl node;
  EXPECT_EQ(node.GetType(), NodeType::Undefined);
  EXPECT_FALSE(node.IsLeaf());
  EXPECT_EQ(node.GetChildAt(0), nullptr);
  EXPECT_EQ(node.GetMesh(), nullptr);
  // Callers meet two kinds of nothing here: face and edge iterators exist and are merely empty,
  // but the link and diffuse texture iterators are null and need a check before use.
  EXPECT_FALSE(Hold(VORNKelVizMeshImpl().GetFaceIterator())->Next());
  EXPECT_EQ(Hold(VORNKelVizMeshImpl().GetEdgeIterator())->Current(), nullptr);
  EXPECT_EQ(VORNKelVizPMIImpl().GetLinkIterator(), nullptr);
  EXPECT_EQ(VORNKelVizMaterialImpl().GetDiffuseTextureIterator(), nullptr);
  // The pointer starts out non-null to show that a count of 0 also resets it, leaving no old
  // address behind.
  const float stale = 0;
  const float* points = &stale;
  EXPECT_EQ(VORNKelVizFaceImpl().GetVertices(points), 0);
  EXPECT_EQ(points, nullptr);

  VORNKelVizOutputNodeImpl output;
  EXPECT_EQ(output.AddChild(NodeType::Group), nullptr);
  EXPECT_EQ(output.AddAttributes(), nullptr);
  EXPECT_EQ(output.AddMeshBody(), nullptr);
  // A material wrapper made on its own refuses a name, whereas attributes made the same way hand
  // out a material that can be written, even with a null first argument to SetBump.
  EXPECT_FALSE(VORNKelVizOutputMaterialImpl().SetName("Steel"));
  EXPECT_TRUE(Hold(VORNKelVizOutputAttributesImpl().AddMaterial())->SetBump(nullptr, 1));
}

TEST(VizScene, ArrayIteratorsAdvanceInCurrentEvenPastAFailure) {
  struct FirstIsMissing : VORNDefaultVisualizationMeshBody {
    VORNResult GetFace(int index, VORNVisualizationMesh*& face) const override {
      return index == 0 ? VORNResult::Failure
                        : VORNDefaultVisualizationMeshBody::GetFace(index, face);
    }
  };
  const auto body = VORNMakeHolder<FirstIsMissing>();
  body->AddFace(new VORNDefaultVisualizationMesh);
  body->AddFace(new VORNDefaultVisualizationMesh);

  VORNKelVizFaceIterImpl faces(body);
  // Next only tells whether an element is left, so three calls still leave the iterator on face 0.
  // Current does the stepping, and a loop that never calls it would not end. In the scene iterator
  // it is Next that moves.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(faces.Next());
  // Face 0 fails and gives null, yet the position moves on to 1. Null from Current is therefore no
  // sign of the end, and a loop has to go by Next.
  EXPECT_EQ(faces.Current(), nullptr);
  // The copy uses up face 1 on its own, while the original stays there and still has an element
  // left.
  VORNKelVizFaceIterImpl copy = faces;
  EXPECT_TRUE(Hold(copy.Current()));
  EXPECT_FALSE(copy.Next());
  EXPECT_EQ(copy.Current(), nullptr);
  EXPECT_TRUE(faces.Next());
}

TEST(VizScene, AnUnlistedFormatReadsAsUndefinedWithItsIndices) {
  const auto polygons = VORNMakeHolder<VORNDefaultVisualizationTessellationArray>(4);
  polygons->AddTessellationData(
      VORNVisualizationTessellationArray::VORNVisualizationTessellationFormat{4}, {5, 6});
  VORNKelVizPolygonIterImpl iterator(polygons);
  const int* indices = nullptr;
  auto type = QMXPartVisualizationPolygonType::Triangles;
  EXPECT_EQ(Hold(iterator.Current())->GetPolygonIndices(indices, type), 2);
  EXPECT_EQ(type, QMXPartVisualizationPolygonType::Undefined);
  // Past the end this iterator gives a polygon without indices and not null, so a caller sees the
  // end by the count of 0.
  EXPECT_EQ(Hold(iterator.Current())->GetPolygonIndices(indices, type), 0);
  EXPECT_EQ(indices, nullptr);
}

TEST(VizScene, AFaceLendsItsUVSets) {
  const auto mesh = VORNMakeHolder<VORNDefaultVisualizationMesh>();
  mesh->SetTextureUVs({1, 2, 3, 4}, "main");
  const VORNKelVizFaceImpl face(mesh);
  const float* uvs = nullptr;
  // Four floats make two UV pairs, so the result is 2 while the last float has index 3.
  ASSERT_EQ(face.GetTextureUVs(uvs, "main"), 2);
  EXPECT_EQ(uvs[3], 4);
  EXPECT_EQ(face.GetTextureUVs(uvs, "other"), 0);
  VORNVisualizationMesh::UVSets sets = {{"earlier", {}}};
  // Sets already in the map stay and are counted: earlier and main make 2.
  EXPECT_EQ(face.GetAllTextureUVSets(sets), 2);
}

TEST(VizScene, ValuesThatOnlyASourceCanGiveReadInTheirOrder) {
  const auto line = VORNMakeHolder<VORNDefaultVisualizationLineAttribute>();
  // Both values are unsigned short, so a swap would compile; only the unequal numbers reveal it.
  // The same goes for the four floats below.
  line->SetLinePattern(0xF0F0, 3);
  unsigned short pattern = 0, repeat = 0;
  EXPECT_TRUE(VORNKelVizLineAttributeImpl(line).GetLinePattern(pattern, repeat));
  EXPECT_THAT((std::array{pattern, repeat}), ElementsAre(0xF0F0, 3));

  const auto capture = VORNMakeHolder<VORNDefaultVisualizationCapture>();
  capture->SetClippingPlaneCoefficients(1, 2, 3, 4);
  float a = 0, b = 0, c = 0, d = 0;
  EXPECT_TRUE(VORNKelVizCaptureImpl(capture).GetClippingPlaneCoefficients(a, b, c, d));
  EXPECT_THAT((std::array{a, b, c, d}), ElementsAre(1, 2, 3, 4));
}

TEST(VizScene, AnEntitysTextWinsOverItsNumber) {
  VORNDefaultVisualizationEntityID entity;
  VORNString text = "untouched";
  EXPECT_FALSE(VORNKelVizUtils::GetId(&entity, text));
  EXPECT_EQ(text, "untouched");
  // The number is read as unsigned with 32 bits, so -1 becomes 4294967295. Once a text ID is set,
  // it is answered in place of the number.
  entity.SetLongEntityID(-1);
  EXPECT_TRUE(VORNKelVizUtils::GetId(&entity, text));
  EXPECT_EQ(text, "4294967295");
  entity.SetStringEntityID("");
  EXPECT_TRUE(VORNKelVizUtils::GetId(&entity, text));
  EXPECT_EQ(text, "");
}

TEST(VizMaterial, IsFoundByItsIDWithoutMovingTheIterator) {
  VORNKelVizOutputDataImpl output;
  for (const char* id : {"steel", "brass"}) Hold(output.AddMaterial())->SetID(id);
  VORNKelVizMaterialIterImpl materials(output.GetMaterialArray());
  EXPECT_EQ(Hold(materials.GetMaterial("brass"))->GetID(), "brass");
  EXPECT_EQ(materials.GetMaterial("wood"), nullptr);
  EXPECT_EQ(Hold(materials.GetMaterial(""))->GetID(), "steel");
  EXPECT_EQ(Hold(materials.Current())->GetID(), "brass");
  // Steel is found although the iterator has already passed it, so a lookup covers the whole array
  // and not just what is left.
  EXPECT_EQ(Hold(materials.GetMaterial("steel"))->GetID(), "steel");
}

TEST(VizMaterial, AnIDThatCannotBeReadIsNoSuccessAndCopiedAttributesHaveNoIterator) {
  struct Unavailable : VORNDefaultVisualizationAttributes {
    VORNResult GetMaterialID(VORNString&) const override { return VORNResult::NotAvailable; }
  };
  const VORNKelVizAttributesImpl attributes(new Unavailable);
  VORNString id;
  EXPECT_FALSE(attributes.GetMaterialID(id));
  EXPECT_FALSE(Hold(attributes.GetMaterialIterator())->Next());
  // The original wrapper has an iterator without elements, but a copy of it has none, so code that
  // may hold a copy must check for null.
  EXPECT_EQ(VORNKelVizAttributesImpl(attributes).GetMaterialIterator(), nullptr);
}

TEST(VizMaterial, EachChannelHasItsOwnTextures) {
  using Source = VORNDefaultVisualizationMaterial;
  using Material = VORNKelVizMaterialImpl;
  const std::pair<decltype(&Source::AddAmbientTexture),
                  decltype(&Material::GetAmbientTextureIterator)>
      channels[] = {{&Source::AddAmbientTexture, &Material::GetAmbientTextureIterator},
                    {&Source::AddDiffuseTexture, &Material::GetDiffuseTextureIterator},
                    {&Source::AddSpecularTexture, &Material::GetSpecularTextureIterator},
                    {&Source::AddEmissiveTexture, &Material::GetEmissiveTextureIterator},
                    {&Source::AddBlendingTexture, &Material::GetBlendingTextureIterator}};
  // Every pair runs on a new material, so a getter that read the wrong channel would count 0 and
  // could not be helped by a texture from an earlier round.
  for (const auto& [add, get] : channels) {
    const auto source = VORNMakeHolder<Source>();
    (*source.*add)(new VORNDefaultVisualizationTexture);
    EXPECT_EQ(Hold((Material(source).*get)())->GetCount(), 1);
  }
}

TEST(VizMaterial, ATextureGivesDefaultsOrFalseForWhatItLacks) {
  using Texture = VORNDefaultVisualizationTexture;
  const auto source = VORNMakeHolder<Texture>();
  const auto material = VORNMakeHolder<VORNDefaultVisualizationMaterial>();
  material->AddDiffuseTexture(source);
  // With a source behind the wrapper, an unused channel gives an iterator without elements, where
  // a wrapper without a source gives null.
  EXPECT_FALSE(Hold(VORNKelVizMaterialImpl(material).GetAmbientTextureIterator())->Next());
  const auto textures = Hold(VORNKelVizMaterialImpl(material).GetDiffuseTextureIterator());
  const auto texture = Hold(textures->Current());
  EXPECT_EQ(textures->Current(), nullptr);

  std::array<float, 2> scale = {};
  VORNString path = "stale";
  float alpha = 7;
  Texture::VORNVisualizationTextureFilter filter = {};
  Texture::VORNVisualizationTextureMethod method = {};
  Texture::VORNVisualizationTextureMappingMode mode = {};
  Texture::VORNVisualizationTextureWrapMode u = {}, v = {};
  EXPECT_TRUE(texture->GetTextureScale(scale));
  EXPECT_EQ(scale, (std::array<float, 2>{1, 1}));
  EXPECT_TRUE(texture->GetTextureFilePath(path, true));
  EXPECT_EQ(path, "");
  EXPECT_FALSE(texture->GetTextureAlpha(alpha));
  // On false the argument keeps its old value, so a caller must look at the result before using
  // it.
  EXPECT_EQ(alpha, 7);
  EXPECT_FALSE(texture->GetTextureFilter(&filter));
  EXPECT_FALSE(texture->GetTextureMethod(&method));
  EXPECT_FALSE(texture->GetTextureMappingMode(&mode));
  EXPECT_FALSE(texture->GetTextureWrapMode(&u, &v));

  // The wrapper obtained earlier reads from its source, so values set from here on show through
  // it.
  source->SetTextureWrapMode(decltype(u)::Repeat, decltype(v)::Clamp);
  // Three floats hold one whole UV pair, and the third is not counted.
  source->SetTextureUVs({1, 2, 3});
  EXPECT_TRUE(texture->GetTextureWrapMode(&u, &v));
  EXPECT_EQ(std::pair(u, v), std::pair(decltype(u)::Repeat, decltype(v)::Clamp));
  const float* uvs = nullptr;
  ASSERT_EQ(texture->GetTextureUVs(uvs), 1);
  EXPECT_EQ(uvs[1], 2);
}

// The call runs from Build2DText through DoBuild2DText and Build2DTextBase to DoBuild2DTextBase,
// which makes the result or refuses the work.
TEST(Viz2DTextBuilder, PassesTheWorkToItsHooks) {
  struct Builder : VORNKelViz2DTextBuilderImpl {
    VORNKelVizBuild2DTextResultImpl* DoBuild2DText(VORNKelVizTextImpl& text,
                                                   VORNKelVizFontImpl& font,
                                                   float parameter) override {
      // The result pointer starts at a local object, and the hook leaves it alone when it refuses.
      // Build2DTextBase therefore has to null it, or the address of a dead local would be
      // returned.
      VORNKelVizBuild2DTextResultImpl stale;
      VORNKelVizBuild2DTextResultImpl* result = &stale;
      code = Build2DTextBase(text, font, parameter, result);
      return result;
    }
    VORNResult DoBuild2DTextBase(VORNKelVizTextImpl&, VORNKelVizFontImpl&, float parameter,
                                 VORNKelVizBuild2DTextResultImpl*& result) override {
      if (parameter < 0) return VORNResult::NotHandled;
      result = new VORNKelVizBuild2DTextResultImpl;
      result->SetStrokedFontText(new VORNKelVizWireEdgeIterImpl);
      return VORNResult::Success;
    }
    void ReportBuildError(const VORNResult&) override {}
    // Keeps the code from Build2DTextBase, which Build2DText does not return, so the test can see
    // NotHandled come through unchanged.
    VORNResult code;
  } builder;
  VORNKelVizTextImpl text;
  VORNKelVizFontImpl font;

  EXPECT_EQ(builder.Build2DText(text, font, -1), nullptr);
  EXPECT_EQ(builder.code, VORNResult::NotHandled);
  const auto result = Hold(builder.Build2DText(text, font, 1));
  EXPECT_EQ(result->GetFilledFontText(), nullptr);
  EXPECT_NE(result->GetStrokedFontText(), nullptr);
}

}  // namespace
}  // namespace vornkel::test
