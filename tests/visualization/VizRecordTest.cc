/*
 * Checks the byte record in which a visualization import result travels. Records put together by
 * hand are read into a result and must come back byte for byte, while results filled through the
 * API must describe the same after a round trip. The helpers build parts of a record that the
 * tests join with operator+, so one field can be made wrong while the rest stays valid. IsRefused
 * turns the reader's exception into a bool, on which the tests of bad indices, deep nesting, huge
 * counts, and cut or corrupted records rest.
 */
#include <climits>
#include <cstddef>
#include <random>
#include <span>
#include <vector>

#include <VORNBase/Exception.h>

#include <gmock/gmock.h>

#include "tests/support/Records.h"
#include "tests/support/VizScenes.h"

namespace vornkel::test {
namespace {

using ::testing::HasSubstr;

using Node = VORNDefaultVisualizationSceneGraphNode;
using NodeType = VORNKelVizNodeImpl::VORNKelVizNodeType;
using Result = VORNKelVizImportResultImpl;

// Takes `head` by value, so joining leaves both operands as they were and a part such as `points`
// can be used in several records.
Bytes operator+(Bytes head, const Bytes& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

/// `count` floats that run up from `first`.
Bytes Floats(float first, int count) {
  // Floats(5, 6) gives 5, 6, 7, 8, 9, 10. As the values within a run differ, two swapped numbers
  // show up in a comparison.
  Bytes bytes;
  for (int i = 0; i < count; ++i) bytes = bytes + BytesOf(first + static_cast<float>(i));
  return bytes;
}

// One zero byte stands for each field whose presence flag is false. It cannot stand for a count or
// another number, which needs BytesOf(0) to get its full width.
Bytes Absent(int fields) { return Bytes(fields, std::byte{0}); }

/// The record of a result that has nothing but a scene.
Bytes WithScene(const Bytes& root) {
  // Views and captures are lists of 0 entries, and the last flag before `root` says that a root
  // follows. After it come 0 materials, the unit and the log path. The second flag, that of the
  // bounds, is true although they hold nothing: a result with a root writes it so, as
  // FieldOrderOfTheAttributes shows, while an empty result writes false.
  return BytesOf(true, true, false, false, false, true, 0, true, 0, true) + root +
         BytesOf(true, 0, 0, true, "");
}

/// An unnamed leaf with a body.
Bytes Leaf(Node::BodyType body_type, NodeType type, const Bytes& body) {
  // The four absent fields are name, group, attributes and transformation. After the body type,
  // true marks a leaf, where a parent has false and the count of its children; the last flag says
  // that a body follows.
  return Absent(4) + BytesOf(static_cast<int>(body_type), true, static_cast<unsigned>(type), true) +
         body;
}

std::string Describe(const Result& result) {
  return DescribeVisualization(*result.GetVisualizationData());
}

/// Expects the reader to keep every field of `record`, and answers what the read side then shows.
std::string ReadAndWriteAgain(const Bytes& record) {
  Result result;
  ReadInto(record, result);
  // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
  // After a mismatch the description is still returned and compared.
  EXPECT_EQ(BytesOf(result), record);
  return Describe(result);
}

// Only a VORNException counts as a refusal; another exception escapes and fails the test. The
// caller passes `result` in so that it can look at what a refused record left there.
bool IsRefused(std::span<const std::byte> record, Result& result) {
  VORNIPCInStream in(record);
  try {
    in >> result;
    return false;
  } catch (const VORNException&) {
    return true;
  }
}

bool IsRefused(const Bytes& record) {
  Result result;
  return IsRefused(record, result);
}

TEST(VizRecord, ARichResultArrivesWhole) {
  Result sent, received;
  FillRichResult(sent);
  RoundTrip(sent, received);
  EXPECT_EQ(Describe(received), Describe(sent));
  // Describe covers the visualization data only, so the log path needs a check of its own.
  EXPECT_EQ(received.GetLogFilePath()->GetManagedString(), "part.log");
}

TEST(VizRecord, AnEmptyResultIsEmptyListsAndAMissingOneASingleFlag) {
  Result result;
  // In order: no bounds, no background, 0 views, 0 captures, no root, 0 materials, unit 0 and the
  // log path. Lists are present with a count of 0, whereas single objects are absent.
  const Bytes empty = BytesOf(true, false, false, true, 0, true, 0, false, true, 0, 0, true, "");
  EXPECT_EQ(BytesOf(result), empty);
  // A lone false is the whole record of a missing result. Reading it is no error, and the result
  // still writes itself as an empty one.
  ReadInto(BytesOf(false), result);
  EXPECT_EQ(BytesOf(result), empty);
}

// Runs of floats start at different numbers, so the description tells which run went to which
// field: the view's axis starts at 1, the capture's plane at 11 and the camera's orientation at
// 21.
TEST(VizRecord, FieldOrderOfTheResult) {
  const Bytes sphere = BytesOf(true) + Floats(1, 4);
  // The six floats from 5 to 10 and the second sphere do not show in the description; the byte
  // comparison alone covers them.
  const Bytes bounds = BytesOf(true) + sphere + BytesOf(true, true) + Floats(5, 6) + sphere;
  const Bytes view = BytesOf(true, "name", true, "entity", true, true, true, "id", true) +
                     Floats(1, 9) + BytesOf(true, 1, "a");
  const Bytes camera = BytesOf(1, 30.F, true, "eye", true) + Floats(21, 9);
  // An optional bool takes two flags, first that it is there and then its value: the pair true,
  // true is hidden=1, and the later true, false is active=0.
  const Bytes capture = BytesOf(true, "name", true, "entity", true, true, true, "id", true, false,
                                true, "text", true) +
                        Floats(11, 9) + BytesOf(true) + camera +
                        BytesOf(true, 1, "a", true, 1, "c", true, true, 1, SourceID("b"));
  // After the name the fields run in alphabetical order, unlike in the description: ambient (1, 2,
  // 3, 4), bump (5 to 8), diffuse (2), emissive (3), id, normal map (9 to 11), reflection (4),
  // shininess (0.5), specular (5) and transparency (6).
  const Bytes material =
      BytesOf(true, "name", true, 1U, 2U, 3U, 4.F, true) + Floats(5, 4) +
      BytesOf(true, 2U, 2U, 2U, 2.F, true, 3U, 3U, 3U, 3.F, true, "id", true) + Floats(9, 3) +
      BytesOf(true, 4U, 4U, 4U, 4.F, true, 0.5F, true, 5U, 5U, 5U, 5.F, true, 6U, 6U, 6U, 6.F);
  // A leaf without a body: the flag after its type is false.
  const Bytes child = BytesOf(true, "Mesh", false, false, false, 0, true, 5U, false);
  const Bytes root = BytesOf(true, "Root", true, "top", false, true, true) + Floats(1, 12) +
                     BytesOf(0, false, 1, true) + child;

  EXPECT_EQ(ReadAndWriteAgain(BytesOf(true) + bounds + BytesOf(true, 7U, 8U, 9U, true, 1) + view +
                              BytesOf(true, 1) + capture + BytesOf(true) + root +
                              BytesOf(true, 1, true) + material + BytesOf(7, true, "a.log")),
            R"(unit=7 background=7,8,9 sphere=1,2,3,4
Root group=top matrix=1,2,3,4,5,6,7,8,9 translation=10,11,12
 Mesh
view name=name id=id entity=entity hidden=1 axis=1,2,3,4,5,6,7,8,9 annotation=a
capture name=name id=id entity=entity hidden=1 active=0 text=text plane=11,12,13,14,15,16,17,18,19 annotation=a constructed=c manages=1 body=b
 Perspective name=eye angle=30 zoom=1 orientation=21,22,23,24,25,26,27,28,29
material name=name id=id ambient=1,2,3,4 diffuse=2,2,2,2 specular=5,5,5,5 emissive=3,3,3,3 transparency=6,6,6,6 reflection=4,4,4,4 shininess=0.5 bump=5,6,7,8 normal-map=9,10,11
)");
}

TEST(VizRecord, FieldOrderOfTheBodies) {
  const Bytes ids = BytesOf(true, "id", true, "entity");
  const Bytes body = BytesOf(2U) + ids + BytesOf(true, "name");
  const Bytes color = BytesOf(true, true, 1U, 2U, 3U, true, 4U);
  const Bytes points = BytesOf(true, 2) + Floats(1, 6);
  // The face has 2 points and 2 normals, so its indices 1, 0, 1 lie inside both arrays. With an
  // index of 2 the reader would refuse the record.
  const Bytes face = ids + BytesOf(true) + color + BytesOf(true, true, 1, true, 2U, 3, 1, 0, 1) +
                     points + BytesOf(true, 2) + Floats(7, 6);
  // Here the points come before the color and the indices; in a face they come after both.
  const Bytes polyline = ids + points + BytesOf(true) + color + BytesOf(true, true, 3U, 2, 1, 0);
  const Bytes set = ids + points + BytesOf(true, 4U, true, 1, 1) + color;
  const Bytes text = ids + BytesOf(true, "text", true, true) + Floats(1, 9) +
                     BytesOf(true, true, "Mono") + Absent(6) + color;
  // The head of a list with a single element that is present.
  const Bytes one = BytesOf(true, 1, true);

  // The root has four leaves. The presence flag of the first is the last value of the root's own
  // part; the others each have theirs in front of them.
  const Bytes root =
      Absent(4) + BytesOf(0, false, 4, true) +
      Leaf(Node::BodyType::Mesh, NodeType::Mesh, body + one + face + one + polyline) +
      BytesOf(true) + Leaf(Node::BodyType::Wire, NodeType::Wire, body + one + polyline) +
      BytesOf(true) + Leaf(Node::BodyType::Point, NodeType::PointSet, body + one + set) +
      BytesOf(true) +
      Leaf(Node::BodyType::PMI, NodeType::Undefined,
           body + one + polyline + one + text + BytesOf(true, 1, SourceID("link")));
  // The id of an edge, and both ids of a point set and of a text, do not show in this description,
  // so for them the byte comparison is the only check.
  EXPECT_EQ(ReadAndWriteAgain(WithScene(root)), R"(unit=0
Undefined
 Undefined
  mesh name=name id=id entity=entity type=2
   face id=id entity=entity rgb=1,2,3 alpha=4 points=1,2,3,4,5,6 normals=7,8,9,10,11,12 polygon=2 indices=1,0,1
   edge entity=entity rgb=1,2,3 alpha=4 points=1,2,3,4,5,6 line=3 indices=1,0
 Undefined
  wire name=name id=id entity=entity type=2
   edge entity=entity rgb=1,2,3 alpha=4 points=1,2,3,4,5,6 line=3 indices=1,0
 Undefined
  point-set name=name id=id entity=entity type=2
   points rgb=1,2,3 alpha=4 points=1,2,3,4,5,6 marker=4 indices=1
 Undefined
  pmi name=name id=id entity=entity link=link
   edge entity=entity rgb=1,2,3 alpha=4 points=1,2,3,4,5,6 line=3 indices=1,0
   text rgb=1,2,3 alpha=4 string=text placement=1,2,3,4,5,6,7,8,9
    font name=Mono
)");
}

// Works from the API side: the attributes are set by calls, and the bytes written must equal a
// record put together by hand. Only then is that record read back.
TEST(VizRecord, FieldOrderOfTheAttributes) {
  using Texture = VORNDefaultVisualizationTexture;
  const auto texture = VORNMakeHolder<Texture>();
  // The enumerators are made from plain numbers so that each setting holds a value of its own:
  // method 1, wrap modes 2 and 3, mapping 4, filter 5, alpha 6. A swap of two fields then changes
  // the record.
  texture->SetTextureMethod(Texture::VORNVisualizationTextureMethod{1});
  texture->SetTextureWrapMode(Texture::VORNVisualizationTextureWrapMode{2},
                              Texture::VORNVisualizationTextureWrapMode{3});
  texture->SetTextureMappingMode(Texture::VORNVisualizationTextureMappingMode{4});
  texture->SetTextureFilter(Texture::VORNVisualizationTextureFilter{5});
  texture->SetTextureAlpha(6);
  texture->SetTextureFilePath("path", true);
  texture->SetTextureUVName("set");
  texture->SetTextureName("name");
  texture->SetTextureTranslation({1, 2});
  texture->SetTextureScale({3, 4});
  texture->SetTextureRotation({5, 6, 7});
  texture->SetTextureSwapUV(true);
  texture->SetTextureUseMaterial(false);
  texture->SetTextureUVs({8, 9});
  const Bytes texture_record =
      BytesOf(true, 1, true, 2, 3, true, 4, true, 5, true, 6.F, true, "path", false, true, "set",
              true, "name", true, 1.F, 2.F, true, 3.F, 4.F, true, 5.F, 6.F, 7.F, true, true, true,
              false, true, 2U, 8.F, 9.F);

  constexpr float kDirection[] = {1, 2, 3};
  const auto material = VORNMakeHolder<VORNDefaultVisualizationMaterial>();
  material->SetName("name");
  material->SetID("id");
  material->SetAmbientColor(1, 1, 1, 1);
  material->SetDiffuseColor(2, 2, 2, 2);
  material->SetSpecularColor(3, 3, 3, 3);
  material->SetEmissiveColor(4, 4, 4, 4);
  material->SetTransparencyColor(5, 5, 5, 5);
  material->SetReflectionColor(6, 6, 6, 6);
  material->SetShininess(7);
  material->SetBump(kDirection, 4);
  material->SetNormalMap(kDirection);
  Bytes material_record = BytesOf(true, "name", true, "id");
  // The colors are written in the order in which they were set above, ambient, diffuse, specular,
  // emissive, transparency, reflection, so `i` equals both the place and the value. This differs
  // from the order of the scene's own materials in FieldOrderOfTheResult.
  for (unsigned i = 1; i <= 6; ++i)
    material_record = material_record + BytesOf(true, i, i, i, static_cast<float>(i));
  material_record =
      material_record + BytesOf(true, 7.F, true) + Floats(1, 4) + BytesOf(true) + Floats(1, 3);
  // Each channel gets one texture more than the one before.
  using Material = VORNDefaultVisualizationMaterial;
  unsigned count = 0;
  for (const auto add :
       {&Material::AddAmbientTexture, &Material::AddDiffuseTexture, &Material::AddSpecularTexture,
        &Material::AddEmissiveTexture, &Material::AddBlendingTexture}) {
    material_record = material_record + BytesOf(true, ++count);
    // The channels get 1, 2, 3, 4 and 5 textures, 15 in all. It is the same texture object each
    // time, and its full record is expected each time too.
    for (unsigned i = 0; i < count; ++i) {
      (*material.*add)(texture);
      material_record = material_record + BytesOf(true) + texture_record;
    }
  }

  const auto line = VORNMakeHolder<VORNDefaultVisualizationLineAttribute>();
  line->SetLineWeight(1);
  line->SetLineStyle(VORNVisualizationLineAttribute::VORNVisualizationLineStyle{2});
  line->SetLinePattern(0xFFFF, 4);
  const auto font = VORNMakeHolder<VORNDefaultVisualizationFont>();
  font->SetFontName("Mono");
  font->SetFontPitch(VORNVisualizationFont::VORNVisualizationFontPitch{2});
  font->SetSpacingFactor(3);
  font->SetWidthScalingFactor(4);
  font->SetTextHeight(5);
  font->SetSlantAngle(6);
  font->SetRotationAngle(7);
  const auto attributes = VORNMakeHolder<VORNDefaultVisualizationAttributes>();
  VORNKelVizOutputAttributesImpl(attributes).SetAlpha(9);
  VORNKelVizOutputAttributesImpl(attributes).SetHidden(true);
  attributes->SetLineAttribute(line);
  attributes->SetFont(font);
  attributes->SetMaterialID("steel");
  attributes->AddMaterial(material);
  // No RGB color was set, so its flag is false, ahead of the alpha of 9 and the hidden flag.
  const Bytes attributes_record =
      BytesOf(true, false, true, 9U, true, true) +
      BytesOf(true, true, 1.F, true, 2, true, 0xFFFF, 4) +
      BytesOf(true, true, "Mono", true, 2, true, 3.F, true, 4.F, true, 5.F, true, 6.F, true, 7.F) +
      BytesOf(true, "steel", true, 1, true) + material_record;

  const auto root = VORNMakeHolder<Node>();
  root->SetAttributes(attributes);
  Result result;
  result.GetVisualizationData()->SetSceneRoot(new VORNKelVizNodeImpl(root));
  const Bytes record = WithScene(BytesOf(false, false, true) + attributes_record +
                                 BytesOf(false, 0, true, 0U, false));
  EXPECT_EQ(BytesOf(result), record);
  // Called for its byte check on the reading side; the description it returns is not needed here.
  ReadAndWriteAgain(record);
}

TEST(VizRecord, ALeafKeepsItsBodyWhateverItsName) {
  VORNKelVizOutputDataImpl output;
  // Each of the 5 types is paired with each of the 4 kinds of body and with no body, which makes
  // 25 leaves. A reader that chose the body by the type of the node would lose some of them.
  VORNKelVizOutputNodeImpl& root = AddRoot(output);
  for (const NodeType type :
       {NodeType::Group, NodeType::Mesh, NodeType::Wire, NodeType::PointSet, NodeType::Note}) {
    Hold(Hold(root.AddChild(type))->AddMeshBody());
    Hold(Hold(root.AddChild(type))->AddWireBody());
    Hold(Hold(root.AddChild(type))->AddPointsBody());
    Hold(Hold(root.AddChild(type))->AddPMIBody());
    Hold(root.AddChild(type));
  }
  Result sent, received;
  *sent.GetVisualizationData() = VORNKelVizDataImpl(output);
  RoundTrip(sent, received);
  EXPECT_EQ(Describe(received), Describe(sent));
}

TEST(VizRecord, WhatCannotBeFetchedOrIsNotManagedStaysBehind) {
  // Claims 2 views while only one is added, so the fetch of the second fails. The writer must
  // leave that one out and still write a count that fits what follows.
  struct OneTooMany : VORNDefaultVisualizationViewArray {
    VORNResult GetViewCount(int& count) const override { return vorn::viz::Set(count, 2); }
  };
  const auto entity = VORNMakeHolder<VORNDefaultVisualizationEntityID>();
  entity->SetLongEntityID(42);
  const auto view = VORNMakeHolder<VORNDefaultVisualizationView>();
  view->SetEntityID(entity);
  const auto views = VORNMakeHolder<OneTooMany>();
  views->AddView(view);
  VORNKelVizOutputDataImpl output;
  const std::vector bodies = {SourceID("body")};
  // The capture is never told to manage bodies, so the list set here must not arrive: the
  // description ends in manages=0 with no body after it.
  Hold(output.AddCapture())->SetBodyPIDs(&bodies);

  Result sent, received;
  *sent.GetVisualizationData() = VORNKelVizDataImpl(output);
  sent.GetVisualizationData()->SetViews(new VORNKelVizViewIterImpl(views));
  RoundTrip(sent, received);
  EXPECT_EQ(Describe(received), "unit=0\nview entity=42\ncapture text= manages=0\n");
}

// An index counts as outside when it is negative or not below the number of points, or of normals
// where there are some. The lambdas build records that are valid but for the index under test.
TEST(VizRecord, RefusesAnIndexOutsideItsArrays) {
  const auto array = [](int count) { return BytesOf(true, count) + Floats(0, 3 * count); };
  // A body without ids or name that has one element, itself without its two ids. What the element
  // holds is joined on by the lambdas.
  const Bytes one_element = BytesOf(0U) + Absent(3) + BytesOf(true, 1, true) + Absent(2);
  /// A face whose indices are all 0, but the one at `place`.
  const auto long_face = [&](int index, int place, int count, const Bytes& points) {
    Bytes indices = BytesOf(true, false, true, true, 1, true, 1U, count);
    for (int i = 0; i < count; ++i) indices = indices + BytesOf(i == place ? index : 0);
    return WithScene(Leaf({}, NodeType::Mesh, one_element + indices + points + Absent(2)));
  };
  const auto face = [&](int index, const Bytes& points, const Bytes& normals) {
    return WithScene(Leaf({}, NodeType::Mesh,
                          one_element + BytesOf(true, false, true, true, 1, true, 1U, 2, 0, index) +
                              points + normals + Absent(1)));
  };
  const auto polyline = [&](int index) {
    return WithScene(Leaf({}, NodeType::Wire,
                          one_element + array(2) + BytesOf(true, false, true, true, 1U, 1, index)));
  };
  const auto set = [&](int index) {
    return WithScene(Leaf({}, NodeType::PointSet,
                          one_element + array(2) + BytesOf(false, true, 1, index, false)));
  };

  // With arrays of 2 points just 0 and 1 fit. The others are the first index past the end, a
  // negative one, and the two extremes, where arithmetic on the index could overflow.
  for (const int index : {0, 1, 2, -1, INT_MAX, INT_MIN}) {
    const bool outside = index != 0 && index != 1;
    EXPECT_EQ(IsRefused(face(index, array(2), Absent(1))), outside) << index;
    // Index 2 would fit the 3 points but not the 2 normals, so the smaller array sets the limit.
    EXPECT_EQ(IsRefused(face(index, array(3), array(2))), outside) << index;
    EXPECT_EQ(IsRefused(polyline(index)), outside) << index;
    EXPECT_EQ(IsRefused(set(index)), outside) << index;
    // The places lie on both sides of 16 and 32 and on the last index, 36. A check that took the
    // indices in blocks of 16 would be tried at its edges and in its remainder of 5.
    for (const int place : {0, 15, 16, 31, 32, 36}) {
      EXPECT_EQ(IsRefused(long_face(index, place, 37, array(2))), outside) << index << " " << place;
    }
  }
  // An array that is there but holds 0 points makes even index 0 a wrong one, whereas an absent
  // array sets no limit and lets 7 pass.
  EXPECT_TRUE(IsRefused(face(0, array(0), Absent(1))));
  EXPECT_FALSE(IsRefused(face(7, Absent(1), Absent(1)))) << "there is no array to overrun";
}

/// A mesh of `faces` faces with `points` points each, all indices 0 but the last of the last face.
Bytes LargeScene(int faces, int points, int last_index) {
  using Format = VORNVisualizationTessellationArray::VORNVisualizationTessellationFormat;
  std::vector<float> coordinates(3 * points);
  for (int i = 0; i < 3 * points; ++i) coordinates[i] = static_cast<float>(i);
  std::vector<int> indices(3 * points);
  VORNKelVizOutputDataImpl output;
  const auto mesh = Hold(Hold(AddRoot(output).AddChild(NodeType::Mesh))->AddMeshBody());
  for (int i = 0; i < faces; ++i) {
    const auto face = Hold(mesh->AddFace());
    face->SetPoints(points, coordinates.data());
    face->SetNormals(points, coordinates.data());
    // `indices` is shared by all faces, so its last value may change only when the last face is
    // due; the earlier faces have taken their zeros by then.
    if (i + 1 == faces) indices.back() = last_index;
    Hold(face->AddPolygon())->SetIndices(Format::Triangles, 3 * points, indices.data());
  }
  Result result;
  *result.GetVisualizationData() = VORNKelVizDataImpl(output);
  return BytesOf(result);
}

TEST(VizRecord, AScenesManyNumbersArriveWholeAndAreStillChecked) {
  // Well past the first megabyte of numbers, and past a slab of them.
  constexpr int kFaces = 50, kPoints = 12'000;
  // 12'000 points make 36'000 coordinates, as many normal values and as many indices in a face, so
  // 50 faces hold 5.4 million numbers. The index 11'999 is the highest that fits.
  const Bytes record = LargeScene(kFaces, kPoints, kPoints - 1);
  Result result;
  ReadInto(record, result);
  EXPECT_EQ(BytesOf(result), record);
  EXPECT_FALSE(IsRefused(record));
  // 12'000 is one past the last point and stands at the very end of the indices, so the check has
  // to reach the last number of the last face.
  EXPECT_TRUE(IsRefused(LargeScene(kFaces, kPoints, kPoints)));
}

TEST(VizRecord, AFaceOfALargeSceneOutlivesItsScene) {
  constexpr int kFaces = 50, kPoints = 12'000;
  const Bytes record = LargeScene(kFaces, kPoints, kPoints - 1);
  VORNVisualizationMeshHandle first, last;
  {
    Result result;
    ReadInto(record, result);
    VORNVisualizationSceneGraphNode* leaf = nullptr;
    ASSERT_TRUE(
        result.GetVisualizationData()->GetSceneRootHandle()->GetChildAt(0, leaf).IsSuccess());
    VORNVisualizationMeshBody* body = nullptr;
    ASSERT_TRUE(leaf->GetVisualizationMeshBody(body).IsSuccess());
    VORNVisualizationMesh* face = nullptr;
    ASSERT_TRUE(body->GetFace(0, face).IsSuccess());
    // The handle has to take hold of the face inside the block, since `result` and its scene are
    // gone when the block ends.
    first = face;
    ASSERT_TRUE(body->GetFace(kFaces - 1, face).IsSuccess());
    last = face;
  }
  // The first faces lie in memory of their own, the last beside their numbers; both are whole.
  for (const VORNVisualizationMeshHandle& face : {first, last}) {
    VORNVisualizationPointsArray* points = nullptr;
    ASSERT_TRUE(face->GetPoints(points).IsSuccess());
    const float* coordinates = nullptr;
    int count = 0;
    ASSERT_TRUE(points->GetPoints(coordinates, count).IsSuccess());
    ASSERT_EQ(count, kPoints);
    // The coordinates run up from 0, so the last is 35'999, which a float holds exactly.
    EXPECT_EQ(coordinates[3 * kPoints - 1], static_cast<float>(3 * kPoints - 1));
    VORNVisualizationTessellationArray* tessellations = nullptr;
    VORNVisualizationColor* color = nullptr;
    ASSERT_TRUE(face->GetMeshDefinition(tessellations, color).IsSuccess());
    VORNVisualizationTessellationArray::VORNVisualizationTessellationFormat format = {};
    const int* indices = nullptr;
    ASSERT_TRUE(tessellations->GetTessellationData(0, format, indices, count).IsSuccess());
    // `count` has been overwritten with the number of indices, 36'000. Only the last face was
    // given an index other than 0, at its end.
    EXPECT_EQ(indices[count - 1], face == last ? kPoints - 1 : 0);
  }
}

TEST(VizRecord, RefusesRunawayNestingAndCounts) {
  const Bytes parent = Absent(4) + BytesOf(0, false, 1, true);
  const auto chain = [&](int depth) {
    Bytes nodes;
    // Appends in place: operator+ would copy the whole chain for each of up to 200'000 nodes.
    for (int i = 0; i < depth; ++i) nodes.insert(nodes.end(), parent.begin(), parent.end());
    return WithScene(nodes + Absent(4) + BytesOf(0, true, 0U, false));
  };
  // The limit lies at 500 parents above the leaf; one more is refused, and so is a chain far
  // beyond it.
  EXPECT_FALSE(IsRefused(chain(500)));
  EXPECT_TRUE(IsRefused(chain(501)));
  EXPECT_TRUE(IsRefused(chain(200'000)));

  // Announces INT_MAX points and then has almost no bytes left. Three coordinates a point would
  // overflow an int, and the reader must answer with its own exception, not with a failed
  // allocation.
  const Bytes huge_points =
      BytesOf(0U) + Absent(3) + BytesOf(true, 1, true, false, false, true, INT_MAX);
  EXPECT_TRUE(IsRefused(WithScene(Leaf({}, NodeType::Wire, huge_points))));
}

TEST(VizRecord, ACutRecordIsRefusedAndChangesNothing) {
  Result sent;
  FillRichResult(sent);
  const Bytes record = BytesOf(sent);
  // Tries each proper prefix, from no bytes at all to one byte short of the whole record.
  for (std::size_t size = 0; size < record.size(); ++size) {
    Result result;
    ASSERT_TRUE(IsRefused(std::span(record).first(size), result)) << size;
    // This is the description of a new result, so the reader must not hand over parts it had read
    // before the cut.
    ASSERT_EQ(Describe(result), "unit=0\n") << size;
  }
}

TEST(VizRecord, ACorruptedRecordIsRefusedOrSafeToRead) {
  Result sent;
  FillRichResult(sent);
  const Bytes record = BytesOf(sent);
  // The fixed seed gives the same changes in each run, so a failure can be repeated.
  std::mt19937 random(1);
  int refused = 0;
  for (std::size_t at = 0; at < record.size(); ++at) {
    // Flips the lowest bit, the highest bit and a random set of bits. Only the low 8 bits of the
    // random number count, and if they are 0 the record stays intact and must simply be readable.
    for (const unsigned change : {1U, 0x80U, static_cast<unsigned>(random())}) {
      Bytes corrupted = record;
      corrupted[at] ^= static_cast<std::byte>(change);
      if (Result result; IsRefused(corrupted, result)) {
        ++refused;
      } else {
        // Describing the result walks through the data that was accepted, which would bring out an
        // index or a length that does not fit.
        ASSERT_THAT(Describe(result), HasSubstr("unit="));
      }
    }
  }
  // Guards against a reader that accepts everything, with which the loop would prove little.
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace vornkel::test
