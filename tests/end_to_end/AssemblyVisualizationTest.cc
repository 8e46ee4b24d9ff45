/*
 * Tests the import of the scene data that an assembly source carries in its "scene" member. A test
 * builds a source from text, opens it as a product structure and hands that to the importer.
 * Depending on the call, the result gives either the references, with their captures and PMI
 * links, or the saved scene. Links are texts such as "Winch!spare!hub", and Paths() turns them
 * into the names of the instances they lead through, so that a whole list can be compared at once.
 */
#include <VORNKel/VizPSData.h>
#include <VORNKelModeler/VisualizationImporter.h>

#include <gmock/gmock.h>

#include "tests/support/EndToEnd.h"
#include "tests/support/EventCapture.h"
#include "tests/support/Policies.h"
#include "tests/support/VizScenes.h"

namespace vornkel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Members without enclosing braces, so that a test can pass the text to Document() as it is or
// first append further members, such as a scene.
const std::string kTree = R"("name": "Winch",
  "definitions": [
    {"id": "wheel", "part": {"bodies": []}},
    {"id": "stage", "name": "Stage", "assembly": {"instances": [
      {"id": "wheel-1", "name": "Wheel", "definition": "wheel"}]}},
    {"id": "gearbox", "name": "Gearbox", "assembly": {"instances": [
      {"id": "stage-1", "name": "First", "definition": "stage"},
      {"id": "stage-2", "name": "Second", "definition": "stage"}]}}],
  "instances": [{"id": "spare", "name": "Spare", "definition": "wheel"},
                {"id": "gearbox-1", "name": "Box", "definition": "gearbox"}])";

// The eight body links start at the product, at the gearbox itself or at another definition, and
// four of them lead nowhere. The "wheel" reference gives nothing but its definition, to show what
// is reported for absent members.
const std::string kWinch = Document(kTree + R"(, "scene": {
  "saved": {"type": "Root", "children": [{"type": "Geometry"}]},
  "references": [
    {"definition": "gearbox", "name": "Gearbox", "isPart": false, "unit": "in",
     "captures": [{"bodies": [
       "Winch!spare!hub", "Winch!gearbox-1!stage-2!wheel-1!hub", "Gearbox!stage-1!wheel-1!hub",
       "Stage!wheel-1!", "Winch!hub", "Winch!stage-1!hub", "Gearbox!stage-1!spare!hub",
       "Crane!spare!hub"]}],
     "root": {"type": "Root", "children": [
       {"type": "PMI", "children": [{"type": "Notes", "children": [
         {"type": "Note", "annotation": {"links": ["Gearbox!stage-2!wheel-1!bore"]}}]}]},
       {"type": "PMI", "children": [
         {"type": "Note", "annotation": {"links": ["Gearbox!stage-2!wheel-1!bore"]}}]}]}},
    {"definition": "wheel"}]})");

/// Each link as the names of its instances and its entity: "Box/First/hub".
std::vector<std::string> Paths(VORNKelEntityPIDIter* handed_out) {
  // The iterator comes with ownership, so it is freed here and a caller must not keep it.
  const std::unique_ptr<VORNKelEntityPIDIter> links(handed_out);
  std::vector<std::string> paths;
  for (VORNPersistentID link : *links) {
    VORNString path, entity;
    void* instance = nullptr;
    // Each pass takes the outermost instance off the link and goes on with the rest. The loop ends
    // at a link without an instance, whose remaining text is the entity. An unresolved link ends
    // it at once and so keeps its whole text.
    for (VORNPersistentID inner; link.GetInstancePID(instance, inner); link = inner) {
      path += static_cast<VORNKelInputPSInstance*>(instance)->GetInstanceName() + "/";
    }
    link.GetPIDString(entity);
    paths.push_back((path + entity).str());
  }
  return paths;
}

class AssemblyVisualization : public EndToEndTest {
 protected:
  using Result = std::unique_ptr<VORNKelVizPSImportResultImpl>;

  // Each call writes the same file name, so a test with several sources opens them one after the
  // other and keeps the returned structures.
  VORNKelInputProductStructure& Open(std::string_view text) {
    return Import(Write("winch.vkel", text));
  }

  static VORNUseCountedHolder<VORNKelVizPSReferenceImpl> FirstReference(const Result& result) {
    return Hold(result->GetVisualizationPSData()->GetPSReferenceIterator())->Current();
  }

  modeler::AssemblyVisualizationImporter importer_;
};

TEST_F(AssemblyVisualization, ReferencesSayWhatTheSourceSaid) {
  const Result result(importer_.Import(Open(kWinch)));
  // Current() also moves on: the first call gives the gearbox, the second the wheel, and Next()
  // tells whether another one is left.
  const auto references = Hold(result->GetVisualizationPSData()->GetPSReferenceIterator());
  ASSERT_EQ(references->GetCount(), 2);

  const auto gearbox = Hold(references->Current());
  // Starts as true, so that the false expected below must have been written by the call.
  bool is_part = true;
  VORNUnit unit{};
  EXPECT_EQ(gearbox->GetPID(), "gearbox");
  EXPECT_EQ(gearbox->GetReferenceName(), "Gearbox");
  EXPECT_TRUE(gearbox->GetIsPart(is_part) && !is_part);
  EXPECT_TRUE(gearbox->GetVisualizationUnit(unit) && unit == VORNUnit::Inch);

  const auto wheel = Hold(references->Current());
  // The wheel's entry has neither "isPart" nor "unit": the first is reported as not given, and the
  // units come out as millimeters.
  EXPECT_FALSE(wheel->GetIsPart(is_part));
  EXPECT_EQ(wheel->GetUnits(), VORNUnit::Millimeter);
  EXPECT_FALSE(references->Next());
}

TEST_F(AssemblyVisualization, LinksLeadThroughTheInstancesOrStayAsTheyAre) {
  VORNKelInputProductStructure& winch = Open(kWinch);
  const Result earlier(importer_.Import(winch));  // Must leave the source's texts as they were.
  const Result result(importer_.Import(winch));
  const auto gearbox = FirstReference(result);

  const auto capture = Hold(Hold(gearbox->GetCaptureIterator())->Current());
  // "Winch!gearbox-1!stage-2!wheel-1!hub" passes Box, Second and Wheel. The last four stay whole:
  // "Winch!hub" names no instance, stage-1 is not directly in Winch, spare is not in Stage, and
  // nothing is called Crane.
  EXPECT_THAT(
      Paths(capture->GetBodyPIDIterator()),
      ElementsAre("Spare/hub", "Box/Second/Wheel/hub", "First/Wheel/hub", "Wheel/", "Winch!hub",
                  "Winch!stage-1!hub", "Gearbox!stage-1!spare!hub", "Crane!spare!hub"));

  std::vector<std::string> links;
  for (const auto nodes = Hold(gearbox->GetSceneIterator()); nodes->Next();) {
    if (const auto note = Hold(nodes->Current()->GetPMI())) {
      links.push_back(Paths(note->GetLinkIterator()).at(0));
    }
  }
  // Only the root's first PMI node is linked.
  EXPECT_THAT(links, ElementsAre("Second/Wheel/bore", "Gearbox!stage-2!wheel-1!bore"));
}

TEST_F(AssemblyVisualization, LinksFindTheirRootsInWhateverOrderTheyNameThem) {
  // The links switch between gearbox-1 and spare, come back to instances already met, and go one
  // to three instances deep. A lookup that relied on sorted or grouped links would fail here.
  const Result result(importer_.Import(Open(Document(kTree + R"(, "scene": {"references": [
    {"definition": "gearbox", "captures": [{"bodies": [
      "Winch!gearbox-1!hub", "Winch!spare!hub", "Winch!spare!rim", "Winch!gearbox-1!stage-1!rim",
      "Winch!gearbox-1!stage-1!wheel-1!hub", "Winch!spare!", "Winch!nothing!hub"]}]}]})"))));

  const auto capture = Hold(Hold(FirstReference(result)->GetCaptureIterator())->Current());
  EXPECT_THAT(Paths(capture->GetBodyPIDIterator()),
              ElementsAre("Box/hub", "Spare/hub", "Spare/rim", "Box/First/rim",
                          "Box/First/Wheel/hub", "Spare/", "Winch!nothing!hub"));
}

TEST_F(AssemblyVisualization, TheSavedSceneIsGivenOnlyToTheCallThatAsksForIt) {
  VORNKelInputProductStructure& winch = Open(kWinch);
  const Result saved(importer_.ImportSavedVisualization({}, winch));
  VORNKelVizDataImpl* data = nullptr;
  ASSERT_TRUE(saved->GetSavedVisualizationData(data));
  EXPECT_EQ(VORNKelVizNodeImpl(data->GetSceneRootHandle()).GetChildCount(), 1);
  EXPECT_EQ(data->GetUnits(), VORNUnit::Millimeter);
  EXPECT_EQ(saved->GetVisualizationPSData(), nullptr);

  const Result ordinary(importer_.Import(winch));
  // Only the returned value counts here, since `data` still holds the pointer from the saved
  // scene.
  EXPECT_FALSE(ordinary->GetSavedVisualizationData(data));
  EXPECT_NE(ordinary->GetVisualizationPSData(), nullptr);
}

TEST_F(AssemblyVisualization, TheLogCountsTheReferences) {
  VORNKelInputProductStructure& winch = Open(kWinch);
  const Result result(importer_.ImportWithPolicy(LoggingPolicy(scratch_.Path()), winch));
  // The expected text stops before the outcome, which is therefore not checked.
  EXPECT_THAT(ReadTextFile(result->GetLogFilePath()->GetManagedString()),
              HasSubstr(R"(End Assembly Visualization
------------------------Representation Conversion Summary-----------------------
No. of Assembly Visualization Data References  :    2
--------------------------------------------------------------------------------
Assembly Visualization Conversion Result : )"));
  // The import must leave the document with the assembly's translation context.
  EXPECT_EQ(winch.GetInputDocument()->GetTranslationContext(), winch.GetAssemblyContext().get());
}

TEST_F(AssemblyVisualization, SourcesWithoutOneGiveAnEmptyResult) {
  VORNKelInputProductStructure& lone_part = Open(Document(R"("bodies": [], "scene": {})"));
  VORNKelInputProductStructure& no_instances = Open(Document(R"("instances": [])"));
  VORNKelInputProductStructure& no_scene = Open(Document(kTree));

  // Created after the sources are opened, so that it captures what the importer says and not what
  // opening them caused.
  const EventCapture events;
  EXPECT_EQ(Result(importer_.Import(lone_part))->GetVisualizationPSData(), nullptr);
  EXPECT_EQ(importer_.Import(no_instances), nullptr);
  // Must be checked before the next import, which does write messages.
  EXPECT_THAT(events.Descriptions(), IsEmpty());

  EXPECT_EQ(Result(importer_.Import(no_scene))->GetVisualizationPSData(), nullptr);
  EXPECT_TRUE(events.Contains("Source file does not support assembly-level graphical data."));
  EXPECT_TRUE(events.Contains("No. of Assembly Visualization Data References  :    0"));

  // A part's scene is no saved assembly.
  EXPECT_EQ(importer_.ImportSavedVisualization({}, lone_part), nullptr);
  EXPECT_THAT(TakeReports(), ElementsAre(VORNResult::Failure));
}

}  // namespace
}  // namespace vornkel::test
