/*
 * Imports small documents, written as text by the tests, through the visualization importer, and
 * compares each scene with a short outline string. The fixture writes a part and an assembly that
 * uses it, and hands out the part's reference; the importer turns that into a scene; `Outline`
 * walks the scene's nodes and gives their faces and notes as text. The importer also counts each
 * request for a target document, which shows whether bodies were converted or reused. What went
 * wrong is read with `TakeReports`, and the tests that check it rely on taking the reports of one
 * step before the next begins.
 */
#include <map>
#include <memory>

#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/MultiProcessSpooler.h>
#include <VORNKel/MultiProcessSpoolerEx.h>
#include <VORNKel/VizImportResult.h>
#include <VORNKelModeler/VisualizationImporter.h>

#include <gmock/gmock.h>

#include "tests/support/EndToEnd.h"
#include "tests/support/EventCapture.h"
#include "tests/support/Policies.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/VizScenes.h"

namespace vornkel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

using Scene = VORNUseCountedHolder<VORNKelVizImportResultImpl>;

// A mesh is known by how far it reaches along x: the facets 2 mm, a part's own mesh 7 mm.
const std::string kFacets = R"("bodies": [{"id": "body", "faces": [
    {"id": "bare"},
    {"id": "top", "facets": {"points": [2, 0, 0, 0, 1, 0, 0, 0, 0], "triangles": [0, 1, 2]}}]}])";
// The log test reads this scene's sizes back: one child of the root, one view, two captures and
// three materials. The background's 0.2 comes back there as 51.
const std::string kOwnMesh = R"("scene": {"background": [0, 0.2, 1],
    "views": [{}], "captures": [{}, {}], "materials": [{"id": "a"}, {"id": "b"}, {"id": "c"}],
    "root": {"type": "Root", "children": [{"type": "Geometry", "children": [
      {"type": "Meshes", "children": [{"type": "Mesh", "mesh": {"faces": [
        {"points": [7, 0, 0, 0, 1, 0, 0, 0, 0], "polygons": [{"indices": [0, 1, 2]}]}]}}]}]}]}})";
// It holds an annotation and no mesh, so a "[mesh 2]" beside the note can only come from the
// facets of the bodies.
const std::string kOwnNote = R"("scene": {"root": {"type": "Root", "children": [
    {"type": "PMI", "children": [{"type": "Note", "annotation": {"texts": [{"text": "Deburr"}]}}]}
  ]}})";

const std::string kNative = Document(kFacets + "," + kOwnMesh);
const std::string kAnnotated = Document(kFacets + "," + kOwnNote);
// A scene without content is not the same as no scene: when conversion is impossible, this part
// still gives a scene with an empty outline, while `kNoScene` gives none and a report.
const std::string kEmptyScene = Document(kFacets + R"(, "scene": {"root": {"type": "Root"}})");
const std::string kNoScene = Document(kFacets);

// Walks depth first. `placement` is passed by value, so a node's transform reaches its descendants
// but not its siblings, while `text` is shared and grows in the order of the visit.
void Outline(const VORNKelVizNodeImpl& node, VORNDefaultVisualizationTransform placement,
             double to_millimetres, std::string& text) {
  if (node.GetTransform()) {
    // The node's own transform stands left of the inherited one. Matrix products do not commute,
    // so swapping the two could move the meshes of nested nodes.
    placement = VORNDefaultVisualizationTransform(*node.GetTransform()) * placement;
  }
  if (const auto mesh = Hold(node.GetMesh())) {
    for (const auto faces = Hold(mesh->GetFaceIterator()); faces->Next();) {
      const float* points = nullptr;
      Hold(faces->Current())->GetVertices(points);
      // The vertices are read-only and belong to the mesh, and `MovePoints` changes its argument
      // in place, so the first point is copied.
      float first[] = {points[0], points[1], points[2]};
      placement.MovePoints(first);
      // One vertex's x is enough to tell the meshes apart. Four significant digits hide the
      // rounding of floats: 0.002 held as a float and scaled by 1000 is slightly more than 2, and
      // prints as "2".
      text += VORNStringFormat("[mesh %.4g]", first[0] * to_millimetres).str();
    }
  }
  if (Hold(node.GetPMI())) text += "[note]";
  for (int i = 0; i < node.GetChildCount(); ++i) {
    Outline(*Hold(node.GetChildAt(i)), placement, to_millimetres, text);
  }
}

/// The faces and annotations of a scene, as "[mesh 2][note]".
std::string Outline(const Scene& scene) {
  // Kept apart from the empty string, which stands for a scene that exists but has neither faces
  // nor notes.
  if (!scene) return "none";
  const VORNKelVizDataImpl& data = *scene->GetVisualizationData();
  std::string text;
  // The factor comes from the scene's own units, so one expected text serves for scenes in metres
  // and in millimetres.
  Outline(VORNKelVizNodeImpl(data.GetSceneRootHandle()), {},
          VORNUnitValue::GetScalingFactor(data.GetUnits(), VORNUnit::Millimeter), text);
  return text;
}

// The option's name is appended to the wildcard prefix, as in "*.*.Graphical.TessellationMode".
VORNKelPolicy GraphicalPolicy(const char* option, int value) {
  const VORNKelOptions options = ListOf({{VORNString("*.*.Graphical.") + option, value}});
  VORNKelPolicy policy;
  policy.AddOrUpdateGraphicalOptions("*", &options);
  return policy;
}

// The call needs the flag as an output argument; its value is dropped here.
VORNDocumentHandle LoadedBodies(const VORNKelInputPSReference& part) {
  bool by_part_import = false;
  return part.GetImpl()->GetLoadedBRepDocument(by_part_import);
}

/// Counts its conversions, and can be made unable to convert.
class SceneImporter : public modeler::VisualizationImporter {
 public:
  Scene ImportScene(const VORNKelInputPSReference& part, const VORNKelPolicy& policy = {}) {
    VORNKelPartDocument document = part.GetDocument();
    return ImportWithPolicy(policy, document);
  }

  // Read when the importer asks for a target document, so a test sets it before the import.
  bool can_convert = true;
  // Never set back. Googletest makes a new fixture for each test, so the count starts at 0 in
  // each, but runs on over the imports within one.
  int conversions = 0;

 private:
  // The count goes up before the answer is chosen, so a refused conversion counts too. Null stands
  // for a target document that could not be made.
  VORIDocumentImpl* NewTargetDocument() override {
    ++conversions;
    return can_convert ? VisualizationImporter::NewTargetDocument() : nullptr;
  }
};

class Visualization : public EndToEndTest {
 protected:
  // Each call writes both files anew under the same names and imports the assembly again. It has a
  // single definition, so the part is the unique reference 0.
  VORNKelInputPSReference PartInAssembly(std::string_view part, const VORNKelPolicy& policy = {}) {
    Write("plate.vkel", part);
    const VORNString path = Write("rig.vkel", Document(R"(
        "definitions": [{"id": "plate", "part": "plate.vkel"}],
        "instances": [{"id": "plate-1", "definition": "plate"}])"));
    return Import(path, policy).GetUniqueReference(0);
  }

  /// One part of each kind, and one whose file is missing.
  VORNKelInputProductStructure& MixedAssembly() {
    Write("native.vkel", kNative);
    Write("annotated.vkel", kAnnotated);
    Write("plain.vkel", kNoScene);
    return Import(Write("rig.vkel", Document(R"(
        "definitions": [{"id": "native", "part": "native.vkel"},
                        {"id": "annotated", "part": "annotated.vkel"},
                        {"id": "plain", "part": "plain.vkel"}, {"id": "lost", "part": "lost.vkel"}],
        "instances": [{"id": "a", "definition": "native"}, {"id": "b", "definition": "annotated"},
                      {"id": "c", "definition": "plain"}, {"id": "d", "definition": "lost"}])")));
  }

  void ExpectMixedScenes(const std::map<std::string, std::string>& outlines) {
    // A `std::map` is sorted by key, so the pairs stand in alphabetical order, not in that of the
    // assembly or of the conversions.
    EXPECT_THAT(outlines, ElementsAre(Pair("annotated", "[mesh 2][note]"), Pair("lost", "none"),
                                      Pair("native", "[mesh 7]"), Pair("plain", "[mesh 2]")));
    const std::vector<VORNResult> reports = TakeReports();
    // Fatal, since `reports[0]` is read next. The three parts that exist must not add a report of
    // their own.
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_THAT(reports[0].GetMessage().str(), HasSubstr("lost.vkel"));
  }

  SceneImporter importer_;
};

// The rows show that a mesh in the source wins in each mode. Without one, modes 0 and 3 take the
// facets of the bodies, while mode 2 does so only for the annotated part. If conversion fails,
// modes 0 and 3 keep what the source's scene has, so the note survives without a report.
TEST_F(Visualization, SourceAndTessellationModeChooseTheScene) {
  const struct {
    // A reference suffices, as the strings have static storage and outlive the table.
    const std::string& part;
    int mode;
    bool can_convert;
    const char* outline;
    bool reported = false;
  } cases[] = {
      {kNative, 0, true, "[mesh 7]"},
      {kNative, 2, true, "[mesh 7]"},
      {kNative, 3, true, "[mesh 7]"},
      {kNoScene, 0, true, "[mesh 2]"},
      {kNoScene, 2, true, "none"},
      {kNoScene, 3, true, "[mesh 2]"},
      {kNoScene, 0, false, "none", true},
      {kNoScene, 3, false, "none", true},
      {kEmptyScene, 0, true, "[mesh 2]"},
      {kEmptyScene, 2, true, "none"},
      {kEmptyScene, 3, true, "[mesh 2]"},
      {kEmptyScene, 0, false, ""},
      {kAnnotated, 0, true, "[mesh 2][note]"},
      {kAnnotated, 2, true, "[mesh 2][note]"},
      {kAnnotated, 3, true, "[mesh 2][note]"},
      {kAnnotated, 0, false, "[note]"},
      {kAnnotated, 2, false, "none"},
      {kAnnotated, 3, false, "[note]"},
  };
  // Parasolid's bodies are in metres, and the source's annotations are not.
  for (const VORNSystemType kernel : {VORNSystemType::QMX, VORNSystemType::Parasolid}) {
    UseKernel(kernel);
    for (const auto& row : cases) {
      // The difference of the pointers is the row's index, which a failure then names.
      SCOPED_TRACE(&row - cases);
      importer_.can_convert = row.can_convert;
      const VORNKelPolicy policy = GraphicalPolicy("TessellationMode", row.mode);
      // The part is written and imported again for each row, so that a row does not meet the scene
      // or bodies of an earlier one.
      EXPECT_EQ(Outline(importer_.ImportScene(PartInAssembly(row.part), policy)), row.outline);
      EXPECT_EQ(TakeReports().size(), row.reported ? 1U : 0U);
    }
  }
}

TEST_F(Visualization, BodiesAreConvertedOnlyOnce) {
  const VORNKelInputPSReference imported = PartInAssembly(kNoScene);
  // Importing the part first gives it bodies, which the scene below is then made from: the count
  // of conversions stays 0.
  const PartResult part = ImportPart(imported);
  const Scene scene = importer_.ImportScene(imported);
  EXPECT_EQ(Outline(scene), "[mesh 2]");
  // Mode 2 gives no scene even though the bodies are there already.
  EXPECT_EQ(Outline(importer_.ImportScene(imported, GraphicalPolicy("TessellationMode", 2))),
            "none");
  EXPECT_EQ(importer_.conversions, 0);

  // This part's bodies were not imported beforehand, so its first scene costs the one conversion
  // counted below.
  const VORNKelInputPSReference annotated = PartInAssembly(kAnnotated);
  EXPECT_EQ(Outline(importer_.ImportScene(annotated)), "[mesh 2][note]");
  // Created after the first import, so that it sees only the events of the second, which must
  // answer without starting over.
  const EventCapture events;
  EXPECT_EQ(Outline(importer_.ImportScene(annotated)), "[mesh 2][note]");
  EXPECT_FALSE(events.Contains("Start Visualization"));
  EXPECT_EQ(importer_.conversions, 1);
}

TEST_F(Visualization, ASceneIsOfTheConfigurationThatTheAssemblyAsksFor) {
  // The two configurations differ in what they show: "Final" has the 7 mm mesh, and "Draft" only a
  // note. An outline of "[mesh 7]" therefore proves that the definition's "Final" won over the
  // "Draft" of the import options.
  Write("plate.vkel", Document(R"("configurations": [{"name": "Draft", )" + kOwnNote +
                               R"(}, {"name": "Final", )" + kOwnMesh + "}]," + kFacets));
  const VORNKelOptions options = ListOf({{"vkel.*.Reader.ConfigName", "Draft"}});
  VORNKelPolicy draft_rig;
  draft_rig.AddOrUpdateImportOptions("vkel", &options);
  const VORNString rig = Write("rig.vkel", Document(R"(
      "definitions": [{"id": "plate", "part": "plate.vkel", "configuration": "Final"}],
      "instances": [{"id": "plate-1", "definition": "plate"}])"));
  const VORNKelInputPSReference plate = Import(rig, draft_rig).GetUniqueReference(0);

  // The result is not needed. The call comes first so that the converter noted next is the one in
  // place before the scene is imported.
  plate.GetDocument();
  const VORNConverterHandle context = plate.GetImpl()->GetComponentDefConverter();
  EXPECT_EQ(Outline(importer_.ImportScene(plate)), "[mesh 7]");
  // A later import of the bodies goes on in that context.
  EXPECT_EQ(plate.GetImpl()->GetComponentDefConverter(), context.get());
}

TEST_F(Visualization, TheLogShowsTheSummaryAndWhyASceneWasGenerated) {
  const VORNKelPolicy policy = LoggingPolicy(scratch_.Path());
  const auto log_of = [](const Scene& scene) {
    return ReadTextFile(scene->GetLogFilePath()->GetManagedString());
  };

  const Scene native = importer_.ImportScene(PartInAssembly(kNative), policy);
  // Compared as one block, so the order of the lines and the width of the columns count as well as
  // the numbers.
  EXPECT_THAT(log_of(native), HasSubstr(R"(End Visualization
------------------------Representation Conversion Summary-----------------------
No. of Scene Root Children                :    1
No. of Scene Views                        :    1
No. of Scene Captures                     :    2
No. of Scene Materials                    :    3
--------------------------------------------------------------------------------
Visualization Conversion Result : )"));
  EXPECT_THAT(log_of(native), HasSubstr("GRAPHICAL"));
  unsigned short r = 0, g = 0, b = 0;
  EXPECT_TRUE(native->GetVisualizationData()->GetBackgroundRGBColor(r, g, b));
  // 0.2 of 255 is 51. The extra parentheses keep the macro from splitting its argument at the
  // commas within the braces.
  EXPECT_THAT((std::array{r, g, b}), ElementsAre(0, 51, 255));

  const Scene generated = importer_.ImportScene(PartInAssembly(kEmptyScene), policy);
  EXPECT_THAT(log_of(generated), HasSubstr("did not contain native geometry visualization data."));
  EXPECT_THAT(log_of(generated), HasSubstr("will be generated from the translated BRep."));
  // Read again after the second import: the warning must be in the log of the generated scene and
  // not in that of the native one.
  EXPECT_THAT(log_of(native), Not(HasSubstr("Warning")));
}

// The block ends the first structure's life before the empty document is imported, so a scene left
// from it would show up as a result that is not null.
TEST_F(Visualization, AnEmptyDocumentIsReportedEvenAfterAnotherImport) {
  {
    VORNKelInputProductStructure structure;
    ImportInto(structure, Write("plate.vkel", kNative));
    EXPECT_EQ(Outline(importer_.ImportScene(structure.GetUniqueReference(0))), "[mesh 7]");
  }
  VORNKelInputPSReferenceImpl orphan;
  VORNKelPartDocument nothing = orphan.GetDocument();
  // Drops what has been reported so far, so that the failure below is the only one left.
  TakeReports();
  EXPECT_EQ(importer_.Import(nothing), nullptr);
  EXPECT_THAT(TakeReports(), ElementsAre(VORNResult::Failure));
}

TEST_F(Visualization, AFaultyFileIsReportedWithThePlace) {
  // Each document breaks one rule: a triangle names point 1 where three coordinates make only
  // point 0; two coordinates do not make a point; and an index is negative. The second member is
  // the path that the report must contain.
  const std::pair<const char*, const char*> cases[] = {
      {R"("bodies": [{"id": "b", "faces": [{"id": "f", "facets":
          {"points": [0, 0, 0], "triangles": [0, 0, 1]}}]}])",
       "/bodies/0/faces/0/facets/triangles"},
      {R"("scene": {"root": {"mesh": {"faces": [{"points": [0, 0]}]}}})",
       "/scene/root/mesh/faces/0/points"},
      {R"("scene": {"root": {"wire": {"edges": [{"points": [0, 0, 0], "indices": [-1]}]}}})",
       "/scene/root/wire/edges/0/indices"},
  };
  for (const auto& [members, place] : cases) {
    EXPECT_FALSE(importer_.ImportScene(PartInAssembly(Document(members))));
    const std::vector<VORNResult> reports = TakeReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_THAT(reports[0].GetMessage().str(), HasSubstr(place));
  }
}

TEST_F(Visualization, TheHistorySwitchReachesTheGeneratedBodies) {
  // The variable is set before the import, and the part has no scene of its own, so the bodies
  // must be generated while the value holds.
  for (const auto& [value, wanted] : {std::pair("yes", true), std::pair("no", false)}) {
    const ScopedVariable history("DO_SAVE_HISTORY", value);
    const VORNKelInputPSReference part = PartInAssembly(kNoScene);
    importer_.ImportScene(part);
    EXPECT_EQ(LoadedBodies(part)->GetUseHistoryStream(), wanted);
  }
}

// The rows tell that modes 0 and 1 keep everything, and that 2 and -1 drop the scene alone. Mode 3
// drops the bodies too, unless the part was imported for its own sake beforehand.
TEST_F(Visualization, PurgeFreesWhatItsModeNames) {
  const struct {
    int mode;
    bool bodies_imported;
    bool keeps_scene;
    bool keeps_bodies;
  } cases[] = {
      {0, false, true, true},   {1, false, true, true},   {2, false, false, true},
      {-1, false, false, true}, {3, false, false, false}, {3, true, false, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    VORNKelInputPSReference part = PartInAssembly(kNoScene);
    if (row.bodies_imported) ImportPart(part);
    VORNKelPartDocument document = part.GetDocument();
    VORNKelVizImportResultImpl* result = importer_.Import(document);
    // The test's own use keeps the result alive through the purge, so that it can still be looked
    // at. It is given back by the `Release` below.
    result->AddRef();
    // Taken before the purge, so that the node outlives it. Afterwards a use count above 1 means
    // that the scene still holds the node besides this handle.
    const auto root = result->GetVisualizationData()->GetSceneRootHandle();

    EXPECT_EQ(importer_.Purge(GraphicalPolicy("VisuPurgeMode", row.mode), &part, result),
              VORNResult::Success);
    EXPECT_EQ(result->GetVisualizationData()->GetSceneRootHandle().IsValid(), row.keeps_scene);
    EXPECT_EQ(root->GetUseCount() > 1, row.keeps_scene);
    EXPECT_EQ(LoadedBodies(part).IsValid(), row.keeps_bodies);
    // Whatever the mode, the purge gives up the other use of the result and leaves only the
    // test's.
    EXPECT_EQ(result->GetUseCount(), 1);
    result->Release();
    // A purged part can be imported again, and gives the same scene.
    EXPECT_EQ(Outline(importer_.ImportScene(part)), "[mesh 2]");
  }
}

TEST_F(Visualization, PurgeReportsAResultThatOthersHold) {
  VORNKelInputPSReference part = PartInAssembly(kNative);
  const VORNKelPolicy policy = GraphicalPolicy("VisuPurgeMode", 2);
  const Scene held = importer_.ImportScene(part);
  VORNKelVizImportResultImpl* result = held.get();
  // Without a part the purge is refused, and `held` stays usable for the next call.
  EXPECT_EQ(importer_.Purge(policy, nullptr, result), VORNResult::NotInitialized);

  result->AddRef();
  EXPECT_EQ(importer_.Purge(policy, &part, result), VORNResult::Success);
  result->Release();
  // Both purges together leave this one report, although the second returned success. The outline
  // below shows that the held scene was left whole.
  EXPECT_THAT(TakeReports(), ElementsAre(VORNResult::NotInitialized));
  EXPECT_EQ(Outline(held), "[mesh 7]");
}

TEST_F(Visualization, ChildProcessesGiveTheSameScenes) {
  VORNKelMultiProcessBatchDefinition batch(MixedAssembly(), nullptr);
  batch.AddRepToTranslate(VORNKelMultiProcessBatchDefinition::RepsToTranslate_t::Visualization);
  batch.SetNumberOfProcessorsToUse(2);
  VORNKelMultiProcessSpoolerEx spooler(batch);
  spooler.InitiateConversion();

  std::map<std::string, std::string> outlines;
  VORNKelInputPSReferenceImpl* part = nullptr;
  VORNKelPolicy* policy = nullptr;
  // Each successful wait fills in `part` and `policy`. Any other result ends the loop, and a part
  // that never arrived is then missing from the map, which fails the comparison.
  while (spooler.WaitForNextAvailableReference(60'000, part, policy) ==
         VORNProcessPool::WaitResult_t::JobFinished) {
    // Keyed by name, so the order in which the processes finish does not matter.
    outlines[part->GetReferenceName().str()] =
        Outline(importer_.ImportScene(VORNKelInputPSReference(part), *policy));
  }
  ExpectMixedScenes(outlines);
  // This importer had nothing to convert, since the bodies came from the child processes.
  EXPECT_EQ(importer_.conversions, 0);
}

TEST_F(Visualization, TheConverterManagerGivesTheSameScenes) {
  VORNKelInputProductStructure& rig = MixedAssembly();
  VORNKelMultiProcessSpooler spooler(rig);
  ASSERT_TRUE(spooler.InitiateConversion(VORNKelRep::Visualization));

  std::map<std::string, std::string> outlines;
  // The call stores the id of the next finished part in `id`, and its false ends the loop, so
  // there is no step expression.
  for (unsigned id = 0; spooler.HasDataAvailableFor(id);) {
    const VORNKelInputPSReference part = rig.GetReferenceFromId(static_cast<int>(id));
    outlines[part.GetReferenceName().str()] = Outline(importer_.ImportScene(part));
  }
  ExpectMixedScenes(outlines);
  EXPECT_EQ(importer_.conversions, 0);
}

}  // namespace
}  // namespace vornkel::test
