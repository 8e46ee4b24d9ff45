/*
 * Round-trip tests for export: a product structure or a single part is written to a file, read
 * back, and compared with what went in. The source is either an imported document that Build turns
 * into an output structure, or an output structure filled by hand. WriteAndImport then writes it
 * to the fixture's one target path and imports the result, while the Describe helpers reduce
 * trees, parts and scenes to strings that can be compared or searched. Later tests cover
 * numbering, circular assemblies, failed writes and who deletes a part's file, and the last two
 * work directly on the assembly structure and its exporter.
 */
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <VORNKel/AsmDocument.h>
#include <VORNKel/InputPSInstance.h>
#include <VORNKel/InputPSReference.h>
#include <VORNKel/MiscDataImpl.h>
#include <VORNKel/MiscOutputData.h>
#include <VORNKel/PSMiscDataImpl.h>
#include <VORNKel/PartDocument.h>
#include <VORNKel/PartExporter.h>
#include <VORNKel/VizPSData.h>
#include <VORNKelModeler/Exporters.h>
#include <VORNKelModeler/VisualizationImporter.h>

#include <gmock/gmock.h>

#include "tests/support/EndToEnd.h"
#include "tests/support/MiscData.h"
#include "tests/support/Policies.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/Trees.h"
#include "tests/support/VizScenes.h"

namespace vornkel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Output = std::unique_ptr<VORNKelOutputProductStructure>;
// Imports the visualization anew from the part's own document, so the text shows what can be read
// from the file. A part without a scene gives "no scene" rather than a failure, which lets two
// trees still be compared part by part.
std::string DescribeScene(const VORNKelInputPSReference& part) {
  VORNKelPartDocument document = part.GetDocument();
  const auto scene = Hold(modeler::VisualizationImporter().Import(document));
  return scene ? DescribeVisualization(*scene->GetVisualizationData()) : "no scene";
}

// Fixture that holds the target path and the temporary directory, along with the helpers that
// build, write and describe. The describers are static so that they can be passed as plain
// DescribePart callbacks.
class Export : public EndToEndTest {
 protected:
  // Runs once the test body's locals are gone, but before temporary_ and the base class are
  // destroyed. A temporary file that outlives the output structure or document it was made for
  // therefore fails the test, even if every other check passed.
  ~Export() override { EXPECT_THAT(temporary_.List(), IsEmpty()); }

  /// Bodies with their facets, coordinate systems and user properties.
  static std::string DescribeContents(const VORNKelInputPSReference& reference) {
    const PartResult part = ImportPart(reference);
    if (!part) return "no part";
    const VORNKelMiscDataImpl& misc = *part->GetMiscDataImpl();
    std::ostringstream out;
    for (const auto& body : modeler::Model::From(misc.GetImportedBrepContainer())->bodies) {
      // The vertex count has no label of its own: a body without edges or vertices starts as
      // "Plate: 0 edges, 0", and a face Top without facets adds ", Top 0". ExpectPlate searches
      // for exactly this text, so the two have to change together.
      out << body.name << ": " << body.edges.size() << " edges, " << body.vertices.size();
      for (const auto& face : body.faces) {
        out << ", " << face.name << ' ' << face.facets.triangles.size();
        for (const float coordinate : face.facets.points) out << ' ' << coordinate;
      }
    }
    // Prints just the Z of the origin and the Y component of the X axis. For the plate that gives
    // "system at 50.8 with x.y 1 on"; an axis left unrotated would give 0 there.
    for (const auto& system : misc.GetWCSIterator()) {
      double origin[3], x[3], y[3], z[3];
      system.GetAxis(origin, x, y, z);
      out << "; system at " << origin[2] << " with x.y " << x[1]
          << (system.GetActiveState() ? " on" : "");
    }
    for (const auto& list : misc.GetUserPropertiesIterator()) {
      out << "; " << list.GetName() << testing::PrintToString(Describe(list.GetPropertyIterator()));
    }
    return out.str();
  }

  // The caller owns the structure that Finalize returns. The representation decides what is
  // translated at this point: with None a part stays undefined and is read from its file during
  // the write.
  Output Build(const VORNKelInputProductStructure& input, VORNKelRep rep) {
    modeler::Builder builder(input, import_result());
    builder.Initialize();
    return Output(builder.Finalize(VORNKelPolicy(), rep));
  }

  // Import is called again here while callers still use the structure they imported earlier, often
  // in the same expression, so the earlier one has to stay valid. A second call within a test
  // writes over the same target.
  VORNKelInputProductStructure& WriteAndImport(VORNKelOutputProductStructure& output,
                                               const VORNKelPolicy& policy = {}) {
    modeler::ProductStructureExporter().ExportWithPolicy(policy, output, target_);
    return Import(target_);
  }

  /// A plate with one face, a coordinate system, a user property and a scene.
  static VORNUseCountedHolder<modeler::OutputPart> MakePlate() {
    const auto model = VORNMakeHolder<modeler::Model>();
    model->unit = VORNUnit::Millimeter;
    modeler::Body& body = model->bodies.emplace_back();
    body.name = "Plate";
    body.faces.emplace_back().name = "Top";
    auto part = VORNMakeHolder<modeler::OutputPart>(model.get());

    const auto misc = VORNMakeHolder<VORNKelMiscOutputPartData>();
    // The axes are a quarter turn about Z and right-handed: X is (0,1,0), Y is (-1,0,0), and their
    // cross product is (0,0,1). The origin's 50.8 mm is exactly 2 inches, so it prints the same
    // after a trip through an inch file.
    constexpr double kOrigin[] = {0, 0, 50.8}, kX[] = {0, 1, 0}, kY[] = {-1, 0, 0},
                     kZ[] = {0, 0, 1};
    VORNKelMiscOutputWCS* system = misc->AddWCS();
    system->SetAxis(kOrigin, kX, kY, kZ);
    system->MakeActive();
    AddMass(*misc);
    part->SetMiscData(misc.get());

    VORNKelVizOutputDataImpl scene;
    BuildRichScene(scene);
    part->SetVisuData(new VORNKelVizDataImpl(scene));
    return part;
  }

  // Takes the type that part data and assembly data have in common, so the same list can be put on
  // a plate and on a product's root. The value is handed over as text, and the property's type
  // says that it is a number.
  static void AddMass(MiscOutputData& data) {
    VORNKelMiscOutputUserProperties* list = data.AddUserProperties();
    list->SetName("Physical");
    VORNKelMiscOutputProperty* property = list->AddProperty();
    property->SetPropertyName("Mass");
    property->SetPropertyValue("1.5");
    property->SetValueType(VORNKelMiscPropertyType::Double);
  }

  // Matches fragments rather than the whole text, so the exact form in which a property or scene
  // is printed does not matter. A plate passes only if its body, coordinate system, property and
  // scene have all survived.
  static void ExpectPlate(const VORNKelInputPSReference& part) {
    EXPECT_THAT(DescribeContents(part),
                testing::AllOf(HasSubstr("Plate: 0 edges, 0, Top 0"),
                               HasSubstr("system at 50.8 with x.y 1 on; Physical"),
                               HasSubstr("Mass"), HasSubstr("1.5")));
    EXPECT_THAT(DescribeScene(part), testing::AllOf(HasSubstr("plate-id"), HasSubstr("note-id")));
  }

  const VORNString target_ = scratch_.PathOf("out.vkel");
  ScopedTemporaryDirectory temporary_;
};

TEST_F(Export, TheSampleComesBackWithItsTreeAndItsParts) {
  // Pairs each representation with the description that reads the data it carries. With two
  // kernels this makes four round trips, each importing the sample again after its kernel has been
  // chosen.
  const std::pair<VORNKelRep, DescribePart> cases[] = {
      {VORNKelRep::Mechanical, DescribeContents},
      {VORNKelRep::Visualization, DescribeScene},
  };
  for (const VORNSystemType kernel : {VORNSystemType::QMX, VORNSystemType::Parasolid}) {
    for (const auto& [rep, describe_part] : cases) {
      UseKernel(kernel);
      const auto& sample = Import(SamplePath("winch.vkel"));
      const Output output = Build(sample, rep);
      EXPECT_EQ(DescribeTree(WriteAndImport(*output), describe_part),
                DescribeTree(sample, describe_part));
    }
  }
}

TEST_F(Export, APartDefinedInsideTheSampleIsKeptAsThePathOfItsFile) {
  // Nothing is translated before the write: each part is read from its file again, but the rope
  // guard's file is the whole winch.
  const auto& sample = Import(SamplePath("winch.vkel"));
  // Returns the same empty text for each part, so the comparison rests on the tree alone and
  // describing it does not import any part.
  const DescribePart name_only = [](const VORNKelInputPSReference&) { return std::string(); };
  const std::string tree = DescribeTree(sample, name_only);
  const Output output = Build(sample, VORNKelRep::Both);
  EXPECT_EQ(DescribeTree(WriteAndImport(*output), name_only), tree);
}

TEST_F(Export, AnAssemblyBuiltByHandComesBack) {
  VORNKelOutputProductStructure product;
  product.SetProductName("Stack");
  const auto properties = VORNMakeHolder<VORNKelMiscOutputAsmData>();
  AddMass(*properties);
  product.SetRootMiscData(properties.get());
  // The id 7 is a key and not a position: after the round trip this definition is found at index
  // 0.
  VORNKelOutputPSReference plate(product, 7);
  // The name contains path steps but has to be treated as mere text. The listing after the write
  // expects no file in the scratch directory besides out.vkel.
  plate.SetName("../../plate");
  plate.SetOutputPartData(MakePlate().get());
  // A null scene must not displace the one that came with the part data set just before;
  // ExpectPlate still looks for that scene at the end.
  plate.SetOutputVisu(nullptr, "ignored");
  // One instance for each value from 0 to 255, so a conversion that shifts even a single value by
  // one is caught. The counter has to be wider than eight bits, or it would wrap before reaching
  // 256 and the loop would not end.
  for (unsigned short channel = 0; channel < 256; ++channel) {
    VORNKelOutputPSInstance instance(plate);
    instance.SetRGBColor(channel, 0, 255);
    instance.SetAlphaColor(channel);
    product.AddToRoot(instance);
  }

  const auto& read = WriteAndImport(product);
  EXPECT_THAT(scratch_.List(), ElementsAre("out.vkel"));
  EXPECT_EQ(read.GetProductName(), "Stack");
  auto lists = read.GetMiscDataImpl()->GetUserPropertiesIterator();
  ASSERT_TRUE(lists.Next());
  EXPECT_THAT(Describe(lists.Current().GetPropertyIterator()), ElementsAre(HasSubstr("Mass")));
  ASSERT_EQ(read.GetRootInstancesCount(), 256);
  // Instance i was given red i and alpha i, so this checks the order of the instances as well as
  // their colours. The index is printed on failure to show which value was lost.
  for (int i = 0; i < 256; ++i) {
    unsigned short r = 0, g = 0, b = 0, alpha = 0;
    EXPECT_TRUE(read.GetRootInstance(i).GetRGBColor(r, g, b) && r == i && g == 0 && b == 255) << i;
    EXPECT_TRUE(read.GetRootInstance(i).GetAlphaColor(alpha) && alpha == i) << i;
  }
  // The 256 instances place one definition, which has to be written once and not once per
  // instance.
  ASSERT_EQ(read.GetUniqueReferencesCount(), 1);
  ExpectPlate(read.GetUniqueReference(0));
}

TEST_F(Export, APartIsWrittenInTheUnitThatThePolicyAsksFor) {
  VORNKelPolicy policy;
  const VORNKelOptions unit = ListOf({{"vkel.*.Writer.Units", static_cast<int>(VORNUnit::Inch)}});
  policy.AddOrUpdateExportOptions("vkel", &unit);
  // Exporting a null part must not create a file. This comes before the real export because both
  // use the same target.
  VORNKelPartExporter().ExportWithPolicy(policy, nullptr, target_);
  EXPECT_FALSE(FileExists(target_));

  VORNKelPartExporter().ExportWithPolicy(policy, MakePlate().get(), target_);
  EXPECT_THAT(ReadTextFile(target_), HasSubstr(R"("unit":"in")"));
  // The expected text still says 50.8 although the file is in inches, so the length has to be
  // converted on the way out and back again on the way in: 50.8 / 25.4 = 2, and 2 * 25.4 = 50.8.
  ExpectPlate(Import(target_).GetUniqueReference(0));
}

TEST_F(Export, APartsCoordinateSystemKeepsTheNameColourAndVisibilityItWasGiven) {
  const auto model = VORNMakeHolder<modeler::Model>();
  model->bodies.emplace_back().name = "Block";
  const auto part = VORNMakeHolder<modeler::OutputPart>(model.get());
  const auto misc = VORNMakeHolder<VORNKelMiscOutputPartData>();
  constexpr double kOrigin[] = {1, 2, 3}, kX[] = {1, 0, 0}, kY[] = {0, 1, 0}, kZ[] = {0, 0, 1};
  VORNKelMiscOutputWCS* named = misc->AddWCS();
  named->SetAxis(kOrigin, kX, kY, kZ);
  named->SetName("Datum");
  named->SetColor(255, 0, 51, 0);
  named->MarkInvisible();
  // The second system gets axes and nothing else, so any name, colour or visibility that leaked
  // over from the first would show up in it.
  misc->AddWCS()->SetAxis(kOrigin, kX, kY, kZ);
  part->SetMiscData(misc.get());

  VORNKelPartExporter().ExportWithPolicy(VORNKelPolicy(), part.get(), target_);
  const PartResult read = ImportPart(Import(target_).GetUniqueReference(0));
  ASSERT_TRUE(read);
  std::vector<std::string> systems;
  for (const auto& system : read->GetMiscDataImpl()->GetWCSIterator()) {
    VORNString identifier, name;
    // The starting values differ from what is expected where it matters: show begins as true while
    // Datum must be hidden, and the colours begin at 0 while the plain system must be white. A
    // getter that wrote nothing would be noticed.
    bool show = true;
    int layer = 0;
    unsigned r = 0, g = 0, b = 0, alpha = 0;
    system.GetAttributes(identifier, name, show, layer);
    system.GetColor(r, g, b, alpha);
    // Layer and alpha are fetched because the getters need somewhere to put them, but they are not
    // compared. A system without a name leaves nothing before the space, hence " shown in
    // 255,255,255".
    systems.push_back(name.str() + (show ? " shown" : " hidden") + " in " + std::to_string(r) +
                      "," + std::to_string(g) + "," + std::to_string(b));
  }
  // One that was given nothing has the default colour, white.
  EXPECT_THAT(systems, ElementsAre("Datum hidden in 255,0,51", " shown in 255,255,255"));
}

TEST_F(Export, AnAssemblyInAnotherUnitKeepsItsPlacementsAndFacets) {
  // Taken as millimetres, 254, 127 and 508 are 10, 5 and 20 inches. Whole numbers in both units
  // keep rounding from upsetting the comparison, which is made on printed text.
  const auto& input = Import(Write("frame.vkel", Document(R"(
      "definitions": [{"id": "tile", "part": {"bodies": [{"id": "b", "faces": [{"id": "f",
          "facets": {"points": [0, 0, 0, 254, 0, 0, 0, 127, 0], "triangles": [0, 1, 2]}}]}]}}],
      "instances": [{"id": "a", "definition": "tile", "translation": [0, 0, 508]}])")));
  VORNKelPolicy policy;
  const VORNKelOptions unit = ListOf({{"vkel.*.Writer.Units", static_cast<int>(VORNUnit::Inch)}});
  policy.AddOrUpdateExportOptions("vkel", &unit);
  const Output output = Build(input, VORNKelRep::Mechanical);
  EXPECT_EQ(DescribeTree(WriteAndImport(*output, policy), DescribeContents),
            DescribeTree(input, DescribeContents));
  EXPECT_THAT(ReadTextFile(target_), HasSubstr(R"("unit":"in")"));
}

TEST_F(Export, ASubAssemblyKeepsTheOrientationAndThePropertiesThatItIsGiven) {
  const auto& input = Import(Write("frame.vkel", Document(R"(
      "definitions": [{"id": "pair", "assembly": {"instances": []},
                       "userProperties": [{"properties": [{"name": "Maker", "value": "Us"}]}]}],
      "instances": [{"id": "a", "definition": "pair"}])")));
  const Output output = Build(input, VORNKelRep::Mechanical);
  const VORNKelInputPSReference source = input.GetRootInstance(0).GetReference();
  // Addresses the definition that Build already made, by the id it has in the input. It does not
  // add a second one, so the orientation and properties set through it reach the instance that is
  // read below.
  VORNKelOutputPSReference pair(*output, source.GetUniqueID());
  pair.SetOrientation(VORNOrientation::YUp);
  output->CopyMiscDataFromInputToOutput(source, pair);

  const VORNKelInputPSReference read = WriteAndImport(*output).GetRootInstance(0).GetReference();
  VORNOrientation up{};
  EXPECT_TRUE(read.GetOrientation(up) && up == VORNOrientation::YUp);
  ASSERT_TRUE(read.GetMiscDataImpl());
  auto lists = read.GetMiscDataImpl()->GetUserPropertiesIterator();
  ASSERT_TRUE(lists.Next());
  EXPECT_THAT(Describe(lists.Current().GetPropertyIterator()), ElementsAre(HasSubstr("Maker=Us")));
}

TEST_F(Export, AnUndefinedPartIsReadInTheConfigurationOfItsDefinition) {
  // Both configurations use the body id "b" and differ in its name. Reading the file without the
  // configuration would find "Short", so "Long" proves that the definition's choice was still
  // known when the part was read during the write.
  Write("shaft.vkel", Document(R"("bodies": [{"id": "b", "name": "Short"}], "configurations": [
      {"name": "S"}, {"name": "L", "bodies": [{"id": "b", "name": "Long"}]}])"));
  const auto& input = Import(Write("frame.vkel", Document(R"(
      "definitions": [{"id": "shaft", "part": "shaft.vkel", "configuration": "L"}],
      "instances": [{"id": "a", "definition": "shaft"}])")));
  const auto& read = WriteAndImport(*Build(input, VORNKelRep::None));
  EXPECT_THAT(DescribeContents(read.GetUniqueReference(0)), HasSubstr("Long"));
}

TEST_F(Export, UndefinedPartsAreReadFromTheirFilesAfterTheInputIsGone) {
  const std::string bolt = Document(R"("bodies": [{"id": "b", "name": "Bolt"}])");
  const VORNString bolt_path = Write("bolt.vkel", bolt);
  Output output;
  {
    // The input lives in this inner scope and is destroyed before the write. The output therefore
    // has to keep for itself whatever it needs to find the part files.
    VORNKelInputProductStructure input;
    ImportInto(input, Write("frame.vkel", Document(R"(
        "definitions": [{"id": "bolt", "part": "bolt.vkel"}, {"id": "lost", "part": "lost.vkel"}],
        "instances": [{"id": "a", "definition": "bolt"}, {"id": "b", "definition": "lost"}])")));
    output = Build(input, VORNKelRep::None);
  }
  EXPECT_FALSE(VORNKelOutputPSReference(*output, 1).IsDefined());

  const auto& read = WriteAndImport(*output);
  // The same definition was undefined before the write and is defined after it: exporting reads
  // the file and fills in the structure that it was given, not just the written file.
  EXPECT_TRUE(VORNKelOutputPSReference(*output, 1).IsDefined());
  EXPECT_THAT(DescribeContents(read.GetUniqueReference(0)), HasSubstr("Bolt"));
  EXPECT_EQ(import_result().GetMissingFileIterator()->GetCount(), 1);
  EXPECT_THAT(TakeReports().at(0).GetMessage().str(), HasSubstr("lost.vkel"));
  // Dropping the output must leave bolt.vkel alone, since the part came from the user's input.
  // This is the opposite of a file given with SetPartPath, which goes away with its structure.
  output.reset();
  EXPECT_EQ(ReadTextFile(bolt_path), bolt);
}

TEST_F(Export, AnAssemblysOwnSceneGoesWithItsDefinition) {
  // The scene names two definitions, but "nowhere" does not exist. Only the entry for "pair" can
  // be attached to a definition, which is why a single reference is expected back.
  const auto& input = Import(Write("frame.vkel", Document(R"(
      "definitions": [{"id": "pair", "assembly": {"instances": []}}],
      "instances": [{"id": "a", "definition": "pair"}],
      "scene": {"references": [{"definition": "pair", "captures": [{"name": "Exploded"}]},
                               {"definition": "nowhere"}]})")));
  auto& read = WriteAndImport(*Build(input, VORNKelRep::Visualization));

  const auto result = Hold(modeler::AssemblyVisualizationImporter().Import(read));
  const auto references = Hold(result->GetVisualizationPSData()->GetPSReferenceIterator());
  ASSERT_EQ(references->GetCount(), 1);
  const auto scene = Hold(references->Current());
  // Looks the definition up through the scene's own id, which shows that the scene still points at
  // the right definition and not merely that some scene was written.
  EXPECT_EQ(read.FindExistingReferenceFor(scene->GetPID()).GetReferenceName(), "pair");
  EXPECT_THAT(DescribeVisualization(*scene), HasSubstr("Exploded"));
}

/// The ids that follow `"key":` in a written file, in the file's order.
std::vector<std::string> IdsAfter(const std::string& text, const std::string& key) {
  std::vector<std::string> ids;
  // The quote before the key keeps "id" from matching the tail of a longer key. The key goes into
  // the expression as it is, so it must not contain regex characters, and values that are not "d"
  // and digits are passed over.
  const std::regex pattern("\"" + key + "\":\"(d[0-9]+)\"");
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
    ids.push_back((*match)[1]);
  }
  return ids;
}

TEST_F(Export, DefinitionsAreNumberedAsTheyAreFirstPlacedAndWrittenInThatOrder) {
  const auto& input = Import(Write("frame.vkel", Document(R"(
      "definitions": [{"id": "pin", "part": {}}, {"id": "bolt", "part": {}},
                      {"id": "sub", "assembly": {"instances": [
                          {"id": "x", "definition": "bolt"}, {"id": "y", "definition": "pin"}]}}],
      "instances": [{"id": "a", "definition": "sub"}, {"id": "b", "definition": "pin"},
                    {"id": "c", "definition": "sub"}])")));
  const auto& read = WriteAndImport(*Build(input, VORNKelRep::Mechanical));
  EXPECT_EQ(DescribeTree(read), DescribeTree(input));
  const std::string text = ReadTextFile(target_);
  // The top level is numbered before the sub-assembly is entered: sub is d1, pin is d2, and bolt,
  // first met inside sub, is d3. Numbering in the order of declaration would have made pin d1.
  EXPECT_THAT(IdsAfter(text, "id"), ElementsAre("d1", "d2", "d3"));
  // The sub-assembly's own instances are written with it, ahead of the top's.
  EXPECT_THAT(IdsAfter(text, "definition"), ElementsAre("d3", "d2", "d1", "d2", "d1"));
}

TEST_F(Export, TheInstanceThatClosesACircleIsLeftOutAndReported) {
  // The definition "loop" contains an instance of itself next to a harmless pin, and is placed
  // twice at the top. Just the inner instance closes the circle, so both top instances stay and
  // the pin is kept.
  const auto& input = Import(Write("loop.vkel", Document(R"(
      "definitions": [{"id": "pin", "part": {}}, {"id": "loop", "assembly": {"instances": [
          {"id": "again", "definition": "loop"}, {"id": "pin", "definition": "pin"}]}}],
      "instances": [{"id": "a", "definition": "loop"}, {"id": "b", "definition": "loop"}])")));
  const Output output = Build(input, VORNKelRep::Mechanical);
  // One report, although "loop" is placed twice: the circle is cut in the shared definition and
  // not again for each placement.
  EXPECT_THAT(TakeReports(), ElementsAre(VORNResult::Failure));

  const auto& read = WriteAndImport(*output);
  ASSERT_EQ(read.GetRootInstancesCount(), 2);
  const VORNKelInputPSReference loop = read.GetRootInstance(1).GetReference();
  ASSERT_EQ(loop.GetInstancesCount(), 1);
  EXPECT_EQ(loop.GetInstance(0).GetInstanceName(), "pin");
}

TEST_F(Export, AFailedWriteIsReportedAndLeavesTheTargetAsItWas) {
  VORNKelOutputProductStructure product;
  // One target lies in a directory that does not exist, and the other has an extension with no
  // known format. Both names contain "out.", so one matcher serves for both messages.
  for (const char* name : {"no such directory/out.vkel", "out.unknown"}) {
    VORNKelProductStructureExporter().Export(product, scratch_.PathOf(name));
    EXPECT_THAT(TakeReports().at(0).GetMessage().str(), HasSubstr("out."));
  }

  VORNKelOutputPSReference broken(product, 1);
  // The part's file breaks off after its opening brace. It is not read until the export, so the
  // failure comes in the middle of writing the product.
  broken.SetPartPath(Write("broken.vkel", "{"), "vkel");
  VORNKelOutputPSInstance instance(broken);
  product.AddToRoot(instance);
  Write("out.vkel", "earlier");
  VORNKelProductStructureExporter().Export(product, target_);
  EXPECT_THAT(TakeReports().at(0).GetMessage().str(), HasSubstr("broken.vkel"));
  EXPECT_EQ(ReadTextFile(target_), "earlier");
  // The older target keeps its text, and no half-written file is left beside it. The broken part
  // file is still there because the product that refers to it is still alive.
  EXPECT_THAT(scratch_.List(), ElementsAre("broken.vkel", "out.vkel"));
}

TEST_F(Export, APartPathHandsItsFileOver) {
  const VORNString path = Write("part.vkel", Document(R"("bodies": [{"id": "b", "name": "Pin"}])"));
  {
    VORNKelOutputProductStructure product;
    VORNKelOutputPSReference pin(product, 1);
    pin.SetPartPath(path, "vkel");
    VORNKelOutputPSInstance instance(pin);
    product.AddToRoot(instance);
    EXPECT_THAT(DescribeContents(WriteAndImport(product).GetUniqueReference(0)), HasSubstr("Pin"));
  }
  EXPECT_FALSE(FileExists(path));
}

TEST_F(Export, APartFileIsWrittenWithTheDataThatComesWithIt) {
  const std::string pin = Document(R"("bodies": [{"id": "b", "name": "Pin"}])");
  const auto plate = MakePlate();
  VORNKelOutputProductStructure product;

  // The scene is set before the path and the properties after it, so neither order may discard
  // what was set earlier.
  VORNKelOutputPSReference by_path(product, 1);
  by_path.SetVisu(plate->GetVisuData(), "scene");
  by_path.SetPartPath(Write("first.vkel", pin), "vkel");
  by_path.SetOutputMiscData(plate->GetMiscData());

  VORNKelOutputPSReference by_part(product, 2);
  // The plate's geometry is removed and a file path put in its place, while its properties and
  // scene remain. The body must then come from second.vkel, hence "Pin" and not "Plate". Each
  // reference has a file of its own because a path handed over is deleted with its structure.
  plate->SetPartBRepData(nullptr, plate->GetClassInfoW());
  plate->SetPartFilePath(Write("second.vkel", pin));
  by_part.SetOutputPartData(plate.get());

  for (VORNKelOutputPSReference* reference : {&by_path, &by_part}) {
    VORNKelOutputPSInstance instance(*reference);
    product.AddToRoot(instance);
  }
  const auto& read = WriteAndImport(product);
  ASSERT_EQ(read.GetUniqueReferencesCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_THAT(DescribeContents(read.GetUniqueReference(i)),
                testing::AllOf(HasSubstr("Pin"), HasSubstr("Mass")));
    EXPECT_THAT(DescribeScene(read.GetUniqueReference(i)), HasSubstr("plate-id"));
  }
}

TEST_F(Export, WhatWasMissingStaysMissing) {
  // One missing part, with an extension that is not vkel, and one missing sub-assembly. The count
  // has to be 2 after the round trip as well, so a missing file is neither dropped nor listed
  // twice.
  const auto& input = Import(Write("frame.vkel", Document(R"(
      "definitions": [{"id": "odd", "part": "lost.odd"}, {"id": "sub", "assembly": "lost.vkel"}],
      "instances": [{"id": "a", "definition": "odd"}, {"id": "b", "definition": "sub"}])")));
  ASSERT_EQ(import_result().GetMissingFileIterator()->GetCount(), 2);
  WriteAndImport(*Build(input, VORNKelRep::Mechanical));
  EXPECT_EQ(import_result().GetMissingFileIterator()->GetCount(), 2);
}

TEST_F(Export, ReferencesAreWalkedInSlotOrderAlsoAfterANewOne) {
  VORNKelAsmProductStructure structure;
  // A map with the same keys, added in the same order, serves as the model for the walk: the
  // references must come in its slot order, not in the order of their ids.
  VORNHashMap<unsigned, int> slots(12);
  for (unsigned id = 0; id < 30; ++id) {
    structure.GetOrCreateReference(id);
    slots.Add(id, 0);
    int index = 0;
    // The whole walk is repeated after each new id, so positions remembered from the previous
    // round would be caught. Afterwards index equals the number of references, and asking for that
    // position must give null.
    for (const auto& [key, unused] : slots) {
      ASSERT_EQ(structure.GetPSReferenceAt(index++), structure.GetOrCreateReference(key));
    }
    EXPECT_EQ(structure.GetPSReferenceAt(index), nullptr);
  }
}

TEST_F(Export, ADefinitionIsSavedOnceAndOnlyIfItCanBe) {
  const auto document = VORNMakeHolder<VORNKelAsmDocument>(true, false);
  document->SetTranslationContext(new VORNConverter);
  VORNKelAsmProductStructure* structure = nullptr;
  document->GetProductStructureImpl(structure);
  // Three kinds of definition: 1 has part data that can be saved, 2 names a file that does not
  // exist, and 3 is an assembly with no part behind it.
  structure->GetOrCreateReference(1)->SetOutputPartData(MakePlate().get());
  structure->GetOrCreateReference(2)->SetStorageName(scratch_.PathOf("lost.vkel"));
  structure->GetOrCreateReference(3)->SetReferenceType(VORNKelAsmPSReferenceType::Assembly);

  VORNKelAsmAssemblyExporter exporter(*document);
  const auto save = [&](unsigned id, VORNString& path, bool& is_file) {
    const VORNIdentifier definition(structure->GetOrCreateReference(id),
                                    VORNAssemblyExporter::VORNAssemblyTypeComponentDefinition);
    return exporter.GetDefinitionStorageName(definition, /*save=*/true, path, is_file);
  };
  VORNString first, second;
  bool is_file = false;
  ASSERT_EQ(save(1, first, is_file), VORNResult::Success);
  // The second request has to give back the path of the first instead of saving another file.
  EXPECT_EQ(save(1, second, is_file), VORNResult::Success);
  EXPECT_TRUE(is_file && first == second && first.str().ends_with(".QMX3D"));
  ExpectPlate(Import(first).GetUniqueReference(0));
  EXPECT_TRUE(document->GetTranslationContext()->GetRepresentations().IsEmpty());

  // On the first pass is_file is still true from the save before, so a failed request has to clear
  // it and not just leave it alone.
  for (const unsigned unsavable : {2, 3}) {
    EXPECT_EQ(save(unsavable, second, is_file), VORNResult::Failure) << unsavable;
    EXPECT_FALSE(is_file);
  }
  // Four requests have produced one file. The fixture's destructor then expects the directory to
  // be empty, so this file has to go when the document and the other locals are released.
  EXPECT_EQ(temporary_.List().size(), 1U);
}

}  // namespace
}  // namespace vornkel::test
