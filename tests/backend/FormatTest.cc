/*
 * Loads small JSON files that the tests write, and checks what the exporters answer about them,
 * from faults and their places to bodies, configurations, instances, paths and parts. The fixture
 * keeps a scratch directory, a converter as context and the current document. `Open` writes the
 * given members as `top.vkel` and loads that file, and the helpers then work on the document until
 * the next load replaces it. Other assembly files have to be written before `Open`, while the file
 * of a part is first needed by `LoadPart`.
 */
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <VORNAssemblyRep/AssemblyExporter.h>
#include <VORNBase/Property.h>
#include <VORNBoundaryRep/BRepExporter.h>
#include <VORNVeltrax/AttributeExporter.h>
#include <VORNVeltrax/DocumentImpl.h>

#include <gtest/gtest.h>

#include "tests/support/Files.h"

namespace vornkel::test {
namespace {

/// A file in millimetres with these members.
std::string File(const std::string& members) {
  // The brace and two leading members are added here, so `members` must not be empty, or a comma
  // would stand before the closing brace.
  return R"({"vkel": 1, "unit": "mm", )" + members + "}";
}

VORNString SourceId(const VORNIdentifier& entity) {
  VORNPersistentID id;
  VORNString text;
  if (entity.GetPersistentID(id)) id.GetPIDString(text);
  return text;
}

// `Exporter` and `type` have to match, as the cast is unchecked. A missing exporter throws, which
// GoogleTest reports as a failure of the running test, so callers can use the reference at once.
template <class Exporter>
Exporter& ExporterOf(VORNDocument& document, VORNRepType type) {
  VORNExportRepresentation* exporter = nullptr;
  const VORNResult result = document.GetExportRep(type, exporter);
  if (!exporter) throw std::runtime_error(result.GetMessage().str());
  return static_cast<Exporter&>(*exporter);
}

VORNIdentifier FirstBody(VORNDocument& document) {
  VORNIdentifier body;
  ExporterOf<VORNBRepExporter>(document, VORNRepType::BRep).GetBodyAt(0, body);
  return body;
}

class FormatTest : public testing::Test {
 protected:
  VORNResult Load(const VORNString& path) {
    VORIDocumentImpl impl{VORNFilePath(path)};
    VORNDocument* document = nullptr;
    const VORNResult opened = impl.GetSourceDocument(context_.get(), document);
    // The handle takes the document before loading is tried, so a failed load still leaves one
    // here. A file that cannot be opened clears the handle, and the result of opening is returned.
    document_ = document;
    return document ? document->Load() : opened;
  }

  // Throws on failure, so a test that gets past it has a loaded document. The fixed name matters,
  // because some tests refer to `top.vkel` from within its own tree.
  void Open(const std::string& members) {
    const VORNResult result = Load(directory_.Write("top.vkel", File(members)));
    if (result.IsFailure()) throw std::runtime_error(result.GetMessage().str());
  }

  VORNAssemblyExporter& Assembly() {
    return ExporterOf<VORNAssemblyExporter>(*document_, VORNRepType::Assembly);
  }

  /// The component at these indices below the top product.
  VORNIdentifier Component(const std::vector<int>& indices) {
    // Starts at the root component, which an empty list returns, and goes one level down for each
    // index, through the definition of the component reached. `{2, 0}` is the first instance
    // within the definition of the top product's third instance.
    VORNIdentifier component;
    Assembly().GetComponent(0, component);
    for (int index : indices) {
      EXPECT_EQ(Assembly().GetComponent(DefinitionOf(component), index, component),
                VORNResult::Success);
    }
    return component;
  }

  VORNIdentifier DefinitionOf(const VORNIdentifier& component) {
    VORNIdentifier definition;
    Assembly().GetDefinition(component, definition);
    return definition;
  }

  // An empty document is created for the definition first and then filled by the load, whose
  // result is returned. `part` may still hold the document of an earlier call, as when one test
  // loads several parts in turn.
  VORNResult LoadPart(const std::vector<int>& indices, VORNDocumentHandle& part) {
    const VORNIdentifier definition = DefinitionOf(Component(indices));
    Assembly().CreateDefinitionEmptyDocument(definition, nullptr, part);
    return Assembly().LoadDefinitionDocument(definition, part);
  }

  VORNAttributeExporter& AttributesOf(const VORNIdentifier& entity) {
    VORNAttributeExporter* attributes = nullptr;
    static_cast<VORNExportRepresentation*>(entity.GetRepresentation())
        ->GetAttributeExporter(attributes);
    return *attributes;
  }

  ScratchDirectory directory_;
  VORNConverterHandle context_ = new VORNConverter;
  VORNDocumentHandle document_;
};

TEST_F(FormatTest, AFaultNamesTheFileAndThePlace) {
  const std::string one_part = R"("definitions": [{"id": "p", "part": "p.vkel"}], )";
  // Each pair is a file's text and a piece of the message it must give. The 100,000 brackets are
  // balanced, so their depth is the only fault, while the million are never closed. `1e999` is
  // beyond the range of a double, and 4294967297 is two to the 32nd plus one, which would pass as
  // layer 1 if cut to 32 bits. The edge repeats the id of its body, as ids are shared by entities
  // of different kinds. In the last case the message names the definition "p" that "i" leads to,
  // not the instance.
  const std::pair<std::string, const char*> cases[] = {
      {"", "line 1"},
      {"{\"vkel\": 1,\n \"bodies\": [", "line 2"},
      {"[]", "at the top: expected an object"},
      {"{}", "at /vkel: is missing"},
      {R"({"vkel": 2})", "at /vkel: this version"},
      {R"({"vkel": 1, "unit": "cubit"})", "at /unit: \"cubit\" is no unit"},
      {std::string(100'000, '[') + std::string(100'000, ']'), "nests too deeply"},
      // Looking for the place of a fault goes no deeper than a tree is read.
      {std::string(1'000'000, '['), "bad.vkel: a comma, a colon, a bracket or a brace is missing"},
      {File(R"("header": {"tolerance": 1e999})"), "overflow"},
      {File(R"("activeConfiguration": "A")"), "at /activeConfiguration"},
      {File(R"("bodies": {})"), "at /bodies: expected an array"},
      {File(R"("bodies": [{"id": "b", "faces": [{"id": "f"}, {}]}])"),
       "at /bodies/0/faces/1/id: is missing"},
      {File(R"("bodies": [{"id": "b", "edges": [{"id": "b"}]}])"), "\"b\" is used twice"},
      {File(R"("bodies": [{"id": "b", "color": [1, 0]}])"), "color: expected 3 elements"},
      {File(R"("bodies": [{"id": "b", "color": [255, 0, 0]}])"), "between 0 and 1"},
      {File(R"("bodies": [{"id": "b", "layer": 4294967297}])"), "layer: expected a whole number"},
      {File(R"("bodies": [{"id": "b", "lineType": "wavy"}])"), "\"wavy\" is none of solid, dashed"},
      {File(R"("definitions": [{"id": "p"}], "instances": [])"), "at /definitions/0: a definition"},
      // A repeated definition is named where a reading in order meets it, also when a fault of a
      // later definition is met before the repeats are looked for, and not before an earlier one.
      {File(R"("definitions": [{"id": "p", "part": {}}, {"id": "q", "part": {}},
                               {"id": "q", "part": {}}, {"id": "p", "part": {}}],
                "instances": [])"),
       "at /definitions/2/id: \"q\" is used twice"},
      {File(R"("definitions": [{"id": "p", "part": {}}, {"id": "p", "part": {}}, {"id": "q"}],
                "instances": [])"),
       "at /definitions/1/id: \"p\" is used twice"},
      {File(R"("definitions": [{"id": "p", "part": {}}, {"id": "q"}, {"id": "p", "part": {}}],
                "instances": [])"),
       "at /definitions/1: a definition"},
      {File(R"("instances": [{"id": "i", "definition": "q"}])"), "no definition has the id \"q\""},
      {File(one_part + R"("instances": [{"id": "a", "definition": "p"},
                          {"id": "b", "definition": "p"}, {"id": "b", "definition": "p"},
                          {"id": "a", "definition": "p"}])"),
       "at /instances/2/id: \"b\" is used twice"},
      {File(one_part +
            R"("instances": [{"id": "i", "definition": "p", "translation": [0, "x", 0]}])"),
       "at /instances/0/translation/1: expected a number"},
      {File(one_part + R"("instances": [{"id": "i", "definition": "p"}],
                          "occurrences": [{"path": ["i", "j"]}])"),
       "at /occurrences/0/path/1: \"p\" has no instance \"j\""},
  };
  for (const auto& [text, expected] : cases) {
    const VORNResult result = Load(directory_.Write("bad.vkel", text));
    const std::string message = result.GetMessage().str();
    // A fault must count as determined, and its message must start with the file's path and
    // contain the expected piece.
    EXPECT_TRUE(result.IsDeterminedFailure()) << expected;
    EXPECT_TRUE(message.starts_with(directory_.PathOf("bad.vkel").str())) << message;
    EXPECT_NE(message.find(expected), std::string::npos) << message;
  }
  EXPECT_TRUE(Load(directory_.PathOf("none.vkel")).GetMessage().str().ends_with("no such file"));
}

// Many instances are checked in groups by hash, so the first repeat in the file must win over the
// repeats that other groups find first.
TEST_F(FormatTest, AmongManyInstancesTheFirstRepeatedIdIsTheOneNamed) {
  constexpr int kCount = 20'000;
  // Each instance first gets an id of its own, then the listed ones copy another's: the pair
  // (12000, 3) makes instance 12000 repeat "i3".
  const auto with_repeats = [&](const std::vector<std::pair<int, int>>& repeats) {
    std::vector<std::string> ids;
    for (int i = 0; i < kCount; ++i) ids.push_back("i" + std::to_string(i));
    for (const auto& [at, of] : repeats) ids[at] = ids[of];
    std::string instances;
    for (const std::string& id : ids) {
      if (!instances.empty()) instances += ',';
      instances += R"({"id": ")" + id + R"(", "definition": "p"})";
    }
    return File(R"("definitions": [{"id": "p", "part": {}}], "instances": [)" + instances + "]");
  };

  // The same 20,000 instances load without repeats, so the failures below come from the repeats
  // alone.
  EXPECT_EQ(Load(directory_.Write("many.vkel", with_repeats({}))), VORNResult::Success);
  // From instance 12,000 on, each repeats one far before it; which is first moves from case to
  // case.
  for (int first_of = 1; first_of <= 8; ++first_of) {
    std::vector<std::pair<int, int>> repeats;
    // With `first_of` 3, instance 12000 repeats "i3", 12001 repeats "i4", and so on to 19999,
    // which repeats "i8002". No source index goes beyond 8007, so a source is never itself a
    // repeat. The expected place is the same in all eight rounds; only the id changes, and its
    // hash with it.
    for (int at = 12'000; at < kCount; ++at) repeats.emplace_back(at, at - 12'000 + first_of);
    const std::string message =
        Load(directory_.Write("repeats.vkel", with_repeats(repeats))).GetMessage().str();
    const std::string expected =
        "at /instances/12000/id: \"i" + std::to_string(first_of) + "\" is used twice";
    EXPECT_NE(message.find(expected), std::string::npos) << message;
  }
}

TEST_F(FormatTest, BodiesHaveEntitiesWithIdsAndAttributes) {
  Open(R"("bodies": [{"id": "b", "faces": [{"id": "f1"}, {"id": "f2", "alpha": 0.5}],
          "edges": [{"id": "e", "lineType": "dotted", "hidden": true, "persistentNames": ["x", "y"]}],
          "userProperties": [{"properties": [{"name": "Mass", "value": 0.1234567891}]}],
          "material": [{"name": "Density", "value": 7850, "unit": "kg/m3"}]}])");
  auto& brep = ExporterOf<VORNBRepExporter>(*document_, VORNRepType::BRep);
  const VORNIdentifier body = FirstBody(*document_);
  VORNAttributeExporter& attributes = AttributesOf(body);
  VORNIdentifiers entities;
  // The three calls append to one list, so the faces come first and the edge is at index 2. The
  // body has no vertices, and the last call adds nothing.
  VORNBRepExporterUtils::GetAllFacesInBody(brep, body, entities);
  VORNBRepExporterUtils::GetAllEdgesInBody(brep, body, entities);
  VORNBRepExporterUtils::GetAllVerticesInBody(brep, body, entities);
  ASSERT_EQ(entities.size(), 3u);
  EXPECT_EQ(SourceId(entities[1]), "f2");
  EXPECT_TRUE(entities[2].GetType() == VORNBRepExporter::VORNBRepTypeEdge);

  std::array<double, 4> rgba{};
  // "f1" gives neither color nor alpha, so there is no color to get. "f2" gives alpha alone, and
  // its three color channels read -1.
  EXPECT_TRUE(attributes.GetColor(entities[0], rgba.data()).IsFailure());
  attributes.GetColor(entities[1], rgba.data());
  EXPECT_EQ(rgba, (std::array<double, 4>{-1, -1, -1, 0.5}));

  bool show = true;
  auto font = VORN_Attribute_Line_Font::Unknown;
  VORNString name, value;
  attributes.GetShow(entities[2], show);
  attributes.GetLineStyle(entities[2], font);
  attributes.GetPNameAt(entities[2], 1, name);
  EXPECT_FALSE(show);
  EXPECT_EQ(font, VORN_Attribute_Line_Font::Dotted);
  EXPECT_EQ(name, "y");

  VORNIdentifier list;
  int type = 0;
  attributes.GetIthUserProperties(0, body, list);
  attributes.GetUserPropertyAt(list, 0, name, value, type);
  // The number comes back as text with all ten decimals. Six significant digits, the default of a
  // C++ stream, would give 0.123457.
  EXPECT_EQ(value, "0.1234567891");
  EXPECT_EQ(type, static_cast<int>(VORNPropertyValueType::Double));

  VORNIdentifiers material;
  attributes.GetMaterialProperties(body, material);
  ASSERT_EQ(material.size(), 1u);
  EXPECT_EQ(static_cast<VORNParamInfo*>(material[0].GetEntity())->value, VORNValue(7850.0));

  // Identifiers of the wrong kind, and indices outside the list, are refused.
  VORNIdentifier face;
  EXPECT_TRUE(brep.GetFaceAt(entities[0], 0, face).IsFailure());
  EXPECT_TRUE(brep.GetFaceAt(material[0], 0, face).IsFailure());
  EXPECT_TRUE(brep.GetFaceAt(body, -1, face).IsFailure());
  // The body has two faces, so 2 is the first index past the end.
  EXPECT_TRUE(brep.GetFaceAt(body, 2, face).IsFailure());
}

TEST_F(FormatTest, AConfigurationReplacesSectionsAndEarlierIdentifiersStayGood) {
  Open(R"("bodies": [{"id": "short"}], "activeConfiguration": "Short",
          "configurations": [{"name": "Long", "bodies": [{"id": "long"}]}, {"name": "Short"}])");
  VORNFileHeader* header = nullptr;
  document_->GetFileHeader(header);
  VORNValue second;
  header->GetValue(VORNFileHeader::ConfigurationNameKey(1), second);
  EXPECT_EQ(second, VORNValue("Short"));
  // "Short" has no bodies of its own and so shows those of the file. This identifier is kept
  // across both switches below and read again at the end.
  const VORNIdentifier before = FirstBody(*document_);

  for (const auto& [name, body] : {std::pair("Long", "long"), {"Unheard of", "short"}}) {
    // No new load takes place: the option is set on the context, and the open document takes it
    // up. "Long" brings its own bodies, and a name that no configuration has leads back to the
    // body "short".
    context_->AddUserOption("vkel.*.Reader.ConfigName", name);
    document_->ProcessUserOptions();
    EXPECT_EQ(SourceId(FirstBody(*document_)), body) << name;
  }
  EXPECT_EQ(SourceId(before), "short");
}

TEST_F(FormatTest, FilesJoinIntoOneTreeInTheTopFilesUnit) {
  // The sub-file lies one directory down and its paths start from there, so its `../bolt.vkel` and
  // the top file's `bolt.vkel` are one file. It is in inches, and it names the top file as an
  // assembly, which makes the tree contain itself.
  directory_.Write("sub/unit.vkel", R"({"vkel": 1, "unit": "in", "name": "Unit",
      "definitions": [{"id": "screw", "part": "../bolt.vkel"}, {"id": "shim", "part": {}},
                      {"id": "top", "assembly": "../top.vkel"}],
      "instances": [{"id": "a", "definition": "screw", "translation": [1, 0, 0],
                     "rotation": [0, 1, 0, -1, 0, 0, 0, 0, 1]},
                    {"id": "b", "definition": "shim"}, {"id": "c", "definition": "top"}]})");
  Open(R"("definitions": [{"id": "bolt", "part": "bolt.vkel"}, {"id": "shim", "part": {}},
                          {"id": "unit", "assembly": "sub/unit.vkel"}],
          "instances": [{"id": "a", "definition": "bolt"}, {"id": "b", "definition": "shim"},
                        {"id": "c", "definition": "unit"}])");

  EXPECT_EQ(DefinitionOf(Component({2, 0})), DefinitionOf(Component({0}))) << "one file, one part";
  EXPECT_EQ(DefinitionOf(Component({2, 2})), DefinitionOf(Component({}))) << "it contains itself";
  EXPECT_EQ(SourceId(DefinitionOf(Component({1}))), "shim");
  // Both files define a "shim" inline, and these are different parts. The top file's keeps its
  // plain id, while the other's is extended after an `@`, so the two stay distinct.
  EXPECT_TRUE(SourceId(DefinitionOf(Component({2, 1}))).str().starts_with("shim@"));
  int parts = 0;
  Assembly().GetUniquePartsCount(parts);
  // The bolt counts once although both files define it, and the two shims count separately.
  EXPECT_EQ(parts, 3);
  VORNString name;
  Assembly().GetDefinitionName(DefinitionOf(Component({2})), name);
  EXPECT_EQ(name, "Unit");

  std::array<double, 12> placement{};
  double scale = 0;
  Assembly().GetTransform(Component({2, 0}), placement.data(), scale);
  // The first nine numbers are the rotation as given, and the last three are the translation: 1
  // inch becomes 25.4 in the top file's millimetres.
  EXPECT_EQ(placement, (std::array<double, 12>{0, 1, 0, -1, 0, 0, 0, 0, 1, 25.4, 0, 0}));
}

// Instances are kept side by side in blocks, and only some have more than a name: neither may
// lose or mix up what each one read, however many there are.
TEST_F(FormatTest, ManyInstancesKeepTheirOwnNamesPlacesAndAttributes) {
  constexpr int kCount = 10'000;
  std::string instances;
  for (int i = 0; i < kCount; ++i) {
    const std::string n = std::to_string(i);
    instances += (i ? ", " : "") + std::string(R"({"id": "i)") + n +
                 R"(", "definition": "box", "translation": [)" + n + ", 0, 0]";
    // Instances 7, 1007 and so on up to 9007 get a name and are hidden, and the one after each
    // gets a color and a persistent name. That makes ten of each among 10,000.
    if (i % 1000 == 7) instances += R"(, "name": "named )" + n + R"(", "hidden": true)";
    if (i % 1000 == 8)
      instances += R"(, "color": [0, 0.5, 1], "persistentNames": ["p)" + n + R"("])";
    instances += "}";
  }
  Open(R"("definitions": [{"id": "box", "part": {}}], "instances": [)" + instances + "]");

  int count = 0;
  Assembly().GetComponentsCount(DefinitionOf(Component({})), count);
  ASSERT_EQ(count, kCount);
  for (int i = 0; i < kCount; ++i) {
    SCOPED_TRACE(i);
    const VORNIdentifier component = Component({i});
    VORNAttributeExporter& attributes = AttributesOf(component);
    VORNString name, pname;
    Assembly().GetInstanceName(component, name);
    // An instance without a name of its own answers with its id.
    EXPECT_EQ(name, i % 1000 == 7 ? "named " + std::to_string(i) : "i" + std::to_string(i));
    EXPECT_EQ(SourceId(component), "i" + std::to_string(i));
    std::array<double, 12> placement{};
    double scale = 0;
    Assembly().GetTransform(component, placement.data(), scale);
    // Index 9 is the x translation, which the file sets to the instance's own number, so mixed-up
    // placements would show.
    EXPECT_EQ(placement[9], i);

    bool show = true;
    // Where the file says nothing about visibility, the call fails and `show` keeps the value it
    // had before.
    EXPECT_EQ(attributes.GetShow(component, show).IsSuccess(), i % 1000 == 7);
    EXPECT_EQ(show, i % 1000 != 7);
    double rgba[4] = {};
    EXPECT_EQ(attributes.GetColor(component, rgba).IsSuccess(), i % 1000 == 8);
    const bool has_pname = Assembly().GetInstancePName(component, pname).IsSuccess();
    EXPECT_EQ(has_pname, i % 1000 == 8);
    if (has_pname) {
      EXPECT_EQ(pname, "p" + std::to_string(i));
    }
  }
}

TEST_F(FormatTest, InstancesFindTheirDefinitionsInAnyOrder) {
  Open(
      R"("definitions": [{"id": "p", "part": {}}, {"id": "q", "part": {}}, {"id": "r", "part": {}}],
          "instances": [{"id": "a", "definition": "q"}, {"id": "b", "definition": "r"},
                        {"id": "c", "definition": "r"}, {"id": "d", "definition": "p"},
                        {"id": "e", "definition": "q"}, {"id": "f", "definition": "p"}])");
  // A definition without a name answers with its id. The instances refer to positions 1, 2, 2, 0,
  // 1 and 0 of the definitions, so the lookup meets steps ahead, a repeat and steps back.
  const std::vector<VORNString> expected = {"q", "r", "r", "p", "q", "p"};
  for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
    VORNString name;
    Assembly().GetDefinitionName(DefinitionOf(Component({i})), name);
    EXPECT_EQ(name, expected[i]) << "instance " << i;
  }
}

TEST_F(FormatTest, ManyPathsFindTheirInstancesAndEntitiesByIdAndADuplicateIsStillSeen) {
  constexpr int kCount = 1'000;
  std::string instances, entities;
  for (int i = 0; i < kCount; ++i) {
    const std::string n = std::to_string(i);
    instances += std::string(i ? ", " : "") + R"({"id": "i)" + n + R"(", "definition": "p"})";
    // Entity i gets a path to instance 999 - i: "e0" leads to "i999" and "e999" to "i0", so the
    // paths run against the order of the instances.
    entities += std::string(i ? ", " : "") + R"({"id": "e)" + n + R"(", "path": ["i)" +
                std::to_string(kCount - 1 - i) + R"("], "entity": "f)" + n + R"("})";
  }
  // The array of entities is left open so that the text can serve twice: closed as it stands for
  // the file that loads, and with one more entity for the file that must not.
  const std::string members = R"("definitions": [{"id": "p", "part": {}}], "instances": [)" +
                              instances + "], \"partEntities\": [" + entities;
  Open(members + "]");

  int count = 0;
  Assembly().GetPartEntityWithComponentDefinitionPathCount(count);
  ASSERT_EQ(count, kCount);
  for (int i = 0; i < kCount; ++i) {
    SCOPED_TRACE(i);
    VORNIdentifier with_path, path, last, entity;
    Assembly().GetPartEntityWithComponentDefinitionPath(i, with_path);
    Assembly().GetComponentDefinitionPath(with_path, path);
    Assembly().GetComponentInstance(path, 0, last);
    Assembly().GetPartEntity(with_path, entity);
    EXPECT_EQ(last, Component({kCount - 1 - i}));
    EXPECT_EQ(SourceId(entity), "f" + std::to_string(i));
  }

  // The added entity differs from the first "e7" in its path and its entity, so the id alone makes
  // it a duplicate.
  const VORNResult result = Load(directory_.Write(
      "twice.vkel", File(members + R"(, {"id": "e7", "path": ["i0"], "entity": "g"}])")));
  EXPECT_TRUE(result.IsDeterminedFailure());
  EXPECT_NE(result.GetMessage().str().find("\"e7\" is used twice"), std::string::npos);
}

TEST_F(FormatTest, PathsInTheOrderOfTheInstancesOrInAnyOtherFindTheSameInstances) {
  // Two sub-assemblies whose instances share their ids, so that a path looked up where the last
  // one left off, at the same depth but in another sub-assembly, must still find its own.
  Open(R"("definitions": [{"id": "p", "part": {}},
              {"id": "s", "assembly": {"instances": [{"id": "x", "definition": "p"},
                                                     {"id": "y", "definition": "p"}]}},
              {"id": "t", "assembly": {"instances": [{"id": "y", "definition": "p"},
                                                     {"id": "x", "definition": "p"}]}}],
          "instances": [{"id": "s-1", "definition": "s"}, {"id": "t-1", "definition": "t"}],
          "partEntities": [
            {"id": "e0", "path": ["s-1", "x"], "entity": "f"},
            {"id": "e1", "path": ["s-1", "y"], "entity": "f"},
            {"id": "e2", "path": ["t-1", "y"], "entity": "f"},
            {"id": "e3", "path": ["t-1", "x"], "entity": "f"},
            {"id": "e4", "path": ["s-1", "y"], "entity": "f"},
            {"id": "e5", "path": ["t-1", "y"], "entity": "f"},
            {"id": "e6", "path": ["s-1"], "entity": "f"},
            {"id": "e7", "path": ["t-1", "x"], "entity": "f"}])");
  // "x" is first in "s" but second in "t", so `s-1/x` is {0, 0} and `t-1/x` is {1, 1}. From "e1"
  // to "e2" the last id stays "y" while the indices change from {0, 1} to {1, 0}. "e6" ends at the
  // sub-assembly itself, with a path of length 1.
  const std::vector<std::vector<int>> expected = {{0, 0}, {0, 1}, {1, 0}, {1, 1},
                                                  {0, 1}, {1, 0}, {0},    {1, 1}};
  for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
    SCOPED_TRACE(i);
    VORNIdentifier with_path, path;
    Assembly().GetPartEntityWithComponentDefinitionPath(i, with_path);
    Assembly().GetComponentDefinitionPath(with_path, path);
    int length = 0;
    Assembly().GetLength(path, length);
    ASSERT_EQ(length, static_cast<int>(expected[i].size()));
    for (int depth = 0; depth < length; ++depth) {
      VORNIdentifier component;
      Assembly().GetComponentInstance(path, depth, component);
      // The first `depth + 1` indices lead to the component at this depth: for {1, 0} these are
      // {1} and then {1, 0}.
      const std::vector<int> leading(expected[i].begin(), expected[i].begin() + depth + 1);
      EXPECT_EQ(component, Component(leading)) << "depth " << depth;
    }
  }
}

TEST_F(FormatTest, ConfigurationsShareTheDefinitionsOfTheirFileUnlessTheyHaveTheirOwn) {
  directory_.Write("sub.vkel", File(R"("definitions": [{"id": "p", "part": {}}],
      "instances": [{"id": "i", "definition": "p"}],
      "configurations": [{"name": "A"}, {"name": "B"},
                         {"name": "C", "definitions": [{"id": "p", "part": {}}]}])"));
  Open(R"("definitions": [{"id": "c", "assembly": "sub.vkel", "configuration": "C"},
                          {"id": "a", "assembly": "sub.vkel"},
                          {"id": "b", "assembly": "sub.vkel", "configuration": "B"}],
          "instances": [{"id": "a", "definition": "a"}, {"id": "b", "definition": "b"},
                        {"id": "c", "definition": "c"}])");
  // "a" names no configuration and "b" names "B". They count as two assemblies, yet the instance
  // "i" in each leads to one shared part. "C" brings its own definition with the same id "p",
  // which has to stay apart from the shared one.
  EXPECT_NE(DefinitionOf(Component({0})), DefinitionOf(Component({1})));
  EXPECT_EQ(DefinitionOf(Component({0, 0})), DefinitionOf(Component({1, 0})));
  EXPECT_NE(DefinitionOf(Component({0, 0})), DefinitionOf(Component({2, 0})));
}

TEST_F(FormatTest, APathWithANulNamesNoFile) {
  // The raw string leaves the escape for the JSON reader to decode. Cut at the NUL, the path would
  // be `top.vkel`, which exists and has one instance, so a count of 0 shows that the name was not
  // shortened.
  Open(R"("definitions": [{"id": "d", "assembly": "top.vkel\u0000.txt"}],
          "instances": [{"id": "i", "definition": "d"}])");
  int count = -1;
  Assembly().GetComponentsCount(DefinitionOf(Component({0})), count);
  EXPECT_EQ(count, 0);
}

TEST_F(FormatTest, ADeviceIsNotRead) {
  if (!std::filesystem::is_character_file("/dev/null")) GTEST_SKIP() << "no such device here";
  // The definition is read although no instance uses it. A device makes the whole load fail,
  // whereas a missing assembly file lets the load succeed, as the test with `gone.vkel` shows.
  const VORNResult result = Load(directory_.Write(
      "top.vkel",
      File(R"("definitions": [{"id": "d", "assembly": "/dev/null"}], "instances": [])")));
  EXPECT_TRUE(result.GetMessage().str().ends_with("cannot be read")) << result;
}

TEST_F(FormatTest, PartsAreReadOnlyWhenAskedFor) {
  directory_.Write("shaft.vkel", File(R"("configurations": [
      {"name": "Short", "bodies": [{"id": "short"}]}, {"name": "Long", "bodies": [{"id": "long"}]}])"));
  // This file does not disturb `Open`, which reads no parts. Its fault comes out when the part is
  // loaded, and the message then names this file and not the top one.
  directory_.Write("broken.vkel", "{");
  Open(R"("definitions": [{"id": "a", "part": {"unit": "in", "bodies": [{"id": "inline"}]}},
                          {"id": "b", "part": "shaft.vkel", "configuration": "Long"},
                          {"id": "c", "part": "broken.vkel"}, {"id": "d", "part": "top.vkel"}],
          "instances": [{"id": "a", "definition": "a"}, {"id": "b", "definition": "b"},
                        {"id": "c", "definition": "c"}, {"id": "d", "definition": "d"}])");

  VORNDocumentHandle part;
  ASSERT_EQ(LoadPart({0}, part), VORNResult::Success);
  // Released before it is looked at: the handle goes on holding the document, and the checks below
  // read from it.
  Assembly().ReleaseDefinitionDocument(part);
  EXPECT_EQ(SourceId(FirstBody(*part)), "inline");
  VORNFileHeader* header = nullptr;
  ASSERT_EQ(part->GetFileHeader(header), VORNResult::Success);
  VORNValue unit;
  header->GetValue(VORNFileHeader::UNITS, unit);
  EXPECT_EQ(unit, VORNValue("in"));

  ASSERT_EQ(LoadPart({1}, part), VORNResult::Success);
  EXPECT_EQ(SourceId(FirstBody(*part)), "long");
  EXPECT_NE(LoadPart({2}, part).GetMessage().str().find("broken.vkel"), std::string::npos);
  // Here the top file itself is named as a part. It can be read but has instances, so it is
  // refused.
  EXPECT_TRUE(LoadPart({3}, part).GetMessage().str().ends_with("is an assembly"));
}

TEST_F(FormatTest, PathsLeadToOccurrencesAndPartEntitiesButNotIntoMissingFiles) {
  // Neither `p.vkel` nor `gone.vkel` is written. The first is not missed, as no part is loaded
  // here. The second leaves "gone-1" with nothing below it, so the occurrence through it is
  // dropped without a fault, and the one listed after it becomes number 0.
  Open(R"("definitions": [{"id": "p", "part": "p.vkel"}, {"id": "gone", "assembly": "gone.vkel"},
              {"id": "sub", "assembly": {"instances": [{"id": "p-1", "definition": "p"}]}}],
          "instances": [{"id": "gone-1", "definition": "gone"}, {"id": "sub-1", "definition": "sub"}],
          "occurrences": [{"path": ["gone-1", "x"]}, {"path": ["sub-1", "p-1"], "pickable": false}],
          "partEntities": [{"id": "e", "path": ["sub-1", "p-1"], "entity": "face-7"}])");
  int count = 0;
  Assembly().GetComponentDefinitionPathCount(count);
  ASSERT_EQ(count, 1);

  VORNIdentifier occurrence, with_path, path, entity;
  Assembly().GetComponentDefinitionPath(0, occurrence);
  bool pickable = true;
  AttributesOf(occurrence).GetPick(occurrence, pickable);
  EXPECT_FALSE(pickable);
  double placement[12], scale;
  EXPECT_TRUE(Assembly().GetTransform(occurrence, placement, scale).IsFailure());

  Assembly().GetPartEntityWithComponentDefinitionPath(0, with_path);
  Assembly().GetComponentDefinitionPath(with_path, path);
  Assembly().GetPartEntity(with_path, entity);
  EXPECT_EQ(SourceId(entity), "face-7");

  // An occurrence and the path of a part entity answer the same questions. Both belong to the top
  // definition and end at {1, 0}, the instance "p-1" inside "sub-1".
  for (const VORNIdentifier& each : {occurrence, path}) {
    VORNIdentifier owner, last;
    Assembly().GetOwnerComponentDefinition(each, owner);
    Assembly().GetLength(each, count);
    Assembly().GetComponentInstance(each, count - 1, last);
    EXPECT_EQ(owner, DefinitionOf(Component({})));
    EXPECT_EQ(last, Component({1, 0}));
  }
}

}  // namespace
}  // namespace vornkel::test
