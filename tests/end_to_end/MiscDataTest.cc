/*
 * Imports parts that carry a `miscData` section and compares what reaches the store, mostly as one
 * line of text for each entry. `Describe` turns the store into these lines, so a test covers
 * values, order and links to entities in one comparison. Entities of the model appear as `#` and a
 * number, while those that were not translated keep their source ID. The last test turns to faulty
 * sections and checks that the part fails with a report that names the place.
 */
#include <VORNKel/MiscData.h>

#include <gmock/gmock.h>

#include "tests/support/EndToEnd.h"
#include "tests/support/MiscData.h"
#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

using testing::HasSubstr;

// The modeler numbers the entities from 1: block, top, bore, rim. The axis is not translated.
constexpr char kEveryKindInInches[] = R"({
  "vkel": 1, "unit": "in",
  "bodies": [{"id": "block", "faces": [{"id": "top"}, {"id": "bore"}], "edges": [{"id": "rim"}]}],
  "freeCurves": [{"id": "axis"}],
  "miscData": {
    "coordinateSystems": [
      {"id": "cs", "name": "Fixture", "origin": [1, 2, 3], "active": true, "hidden": true,
       "axes": [[0, 1, 0], [-1, 0, 0], [0, 0, 1]], "color": [1, 0.5, 0], "layer": 20},
      {}],
    "layers": [
      {"number": 10, "name": "Solid", "color": [1, 0.2, 0], "alpha": 1, "current": true,
       "entities": ["top", "bore"]},
      {"number": 20, "entities": ["axis"]}],
    "currentLayer": 20,
    "layerFilters": [{"name": "Shop", "current": true, "layers": [20, 99]}, {"type": "all"}],
    "selectionSets": [{"name": "Paint", "active": true, "entities": ["rim", "axis", "top"]}],
    "groups": [{"id": "inner", "entities": ["bore"]}, {"entities": ["top", "inner", "block"]}],
    "userProperties": [{"name": "Buying", "properties": [
      {"name": "Mass", "value": "2,5", "type": "double"}, {"name": "Sizes", "value": "2,5"},
      {"name": "Lot", "value": 40}]}],
    "notes": [{"name": "Finish", "properties": [
      {"name": "Ra", "value": "1,6", "type": "double"}, {"name": "Deburr", "value": true}]}],
    "material": [
      {"name": "VORATTRIB_MATERIAL_NAME", "value": "6061"},
      {"name": "VORATTRIB_MATERIAL_DENSITY", "value": 0.098, "unit": "lbm_in3"},
      {"name": "VORATTRIB_MATERIAL_YOUNG_MODULUS", "value": 1, "unit": "psi"},
      {"name": "VORATTRIB_MATERIAL_POISSON_RATIO", "value": 2, "unit": "dropped"},
      {"name": "VORATTRIB_MATERIAL_YIELD_STRENGTH", "value": 3},
      {"name": "VORATTRIB_MATERIAL_TENSILE_STRENGTH", "value": 4},
      {"name": "VORATTRIB_MATERIAL_THERMAL_CONDUCTIVITY", "value": 5},
      {"name": "VORATTRIB_MATERIAL_THERMAL_EXP_COEFFICIENT", "value": 6},
      {"name": "VORATTRIB_MATERIAL_SPECIFIC_HEAT", "value": 7},
      {"name": "VORATTRIB_MATERIAL_SHEAR_MODULUS", "value": 8}],
    "symmetries": [{"element": "top", "mode": "opposite", "translation": [0, 0, 2],
                    "matrix": [[1, 2, 3], [4, 5, 6], [7, 8, 9]]}],
    "displaySets": [{"name": "Inspection", "active": true, "entities": ["bore", "axis"]}]
  }})";

using MiscDataImport = EndToEndTest;

// Origins go from inches to millimetres, [1,2,3] to (25.4 50.8 76.2), but the density, the
// symmetry's translation and the axes stay as written. An empty coordinate system gets a zero
// origin, the standard axes and layer -1.
TEST_F(MiscDataImport, ReadsEveryKindAndScalesOnlyTheOrigins) {
  // Colours are cut to whole steps of 255: 0.5 gives 127 and 0.2 gives 51. "2,5" becomes 2.5 as a
  // double but is kept as a string. The untranslated axis stays in layers and display sets yet
  // drops out of the selection, and the outer group lists no entry for the nested one.
  // `currentLayer` 20 overrides the flag on layer 10, and the filter keeps 99 although no such
  // layer exists.
  const Lines expected = {
      "wcs cs Fixture (25.4 50.8 76.2) (0 1 0)(-1 0 0)(0 0 1) rgba 255 127 0 0 layer 20 active "
      "hidden",
      "wcs (0 0 0) (1 0 0)(0 1 0)(0 0 1) layer -1",
      "layer 10 Solid rgb 255 51 0 alpha 255 [#2 #3]",
      "layer 20 current [axis]",
      "filter Shop Other current [20 99]",
      "filter All []",
      "selection Paint active [#4 #2]",
      "group [#3]",
      "group [#2 #1]",
      "properties Buying [Mass=2.5:Double Sizes=2,5:String Lot=40:Integer]",
      "note Finish [Ra=1.6:Double Deburr=true:Boolean]",
      "material 6061 of the part [0:0.098lbm_in3 1:1psi 2:2 3:3 4:4 5:5 6:6 7:7 8:8] [] from []",
      "symmetry top mode 1 (1 2 3)(4 5 6)(7 8 9) (0 0 2)",
      "display Inspection active [bore axis]",
  };
  const PartResult part = ImportLonePart(kEveryKindInInches);
  ASSERT_TRUE(part);
  EXPECT_EQ(Describe(*part->GetMiscDataImpl()), expected);
  EXPECT_EQ(part->GetMiscDataImpl()->GetLayerCurrent(), 20);

  VORNKelPartImportResult received;
  RoundTrip(*part, received);
  EXPECT_EQ(Describe(*received.GetMiscDataImpl()), expected);
  // The current layer is not just a mark on a line but a value that is asked for separately, so it
  // is checked again after the record.
  EXPECT_EQ(received.GetMiscDataImpl()->GetLayerCurrent(), 20);
}

// Parasolid works in metres, so 3 inches become 0.0762. The axis still has its component of 1,
// which shows that directions are not scaled.
TEST_F(MiscDataImport, ScalesOriginsToTheUnitOfTheKernel) {
  UseKernel(VORNSystemType::Parasolid);
  const PartResult part = ImportLonePart(kEveryKindInInches);
  ASSERT_TRUE(part);
  const VORNKelMiscData data(part->GetMiscDataImpl());
  VORNKelMiscWCSDataIter systems = data.GetWCSIterator();
  ASSERT_TRUE(systems.Next());
  double origin[3], x[3], y[3], z[3];
  ASSERT_TRUE(systems.Current().GetAxis(origin, x, y, z));
  EXPECT_DOUBLE_EQ(origin[2], 0.0762);
  EXPECT_EQ(x[1], 1);
}

TEST_F(MiscDataImport, TheSamplesCrankIsScaledWithinItsAssembly) {
  const VORNKelInputProductStructure& winch = Import(SamplePath("winch.vkel"));
  PartResult crank;
  for (int i = 0; i < winch.GetUniqueReferencesCount(); ++i) {
    const VORNKelInputPSReference part = winch.GetUniqueReference(i);
    // If no reference has this name, `crank` stays null and the assertion below stops the test
    // before it is used.
    if (part.GetReferenceName() == "Crank") crank = ImportPart(part);
  }
  ASSERT_TRUE(crank);
  EXPECT_THAT(Describe(*crank->GetMiscDataImpl()),
              testing::ElementsAre(HasSubstr("Grip axis (254 0 0)"),
                                   HasSubstr("AISI 1045 of the part [0:0.284lbm_in3]"),
                                   testing::AllOf(HasSubstr("Nylon 6"), HasSubstr("from [grip]"))));
}

// Both flagged layers show as current, but the store names 1: the last one flagged, not layer 2,
// which is merely the last one listed.
TEST_F(MiscDataImport, WithoutACurrentLayerEachLayerSaysForItselfAndTheLastOneCounts) {
  const PartResult part = ImportLonePart(Document(R"("miscData": {"layers": [
      {"number": 3, "current": true}, {"number": 1, "current": true}, {"number": 2}]})"));
  ASSERT_TRUE(part);
  EXPECT_EQ(Describe(*part->GetMiscDataImpl()),
            (Lines{"layer 3 current []", "layer 1 current []", "layer 2 []"}));
  EXPECT_EQ(part->GetMiscDataImpl()->GetLayerCurrent(), 1);
}

/// The parameters of a material: a density, and the name unless that is empty.
std::string Material(const std::string& name, int density) {
  // Yields a member without braces, to be placed inside an object. The name goes in unescaped, so
  // it must not hold quotes or backslashes.
  const std::string named = R"({"name": "VORATTRIB_MATERIAL_NAME", "value": ")" + name + "\"}, ";
  return R"("material": [)" + (name.empty() ? "" : named) +
         R"({"name": "VORATTRIB_MATERIAL_DENSITY", "value": )" + std::to_string(density) + "}]";
}

// The first material of a name wins. Body `b` joins the part's "Steel" with its density of 1, not
// 3, and `c` joins "Brass" with 2, not 4. An empty list makes no material, so `bare`, which is #4,
// appears nowhere. For `odd` neither the lower-case parameter name nor the text "heavy" yields a
// value, yet an empty material is still made.
TEST_F(MiscDataImport, BodiesShareAMaterialByItsNameInAnyLetterCase) {
  const PartResult part = ImportLonePart(Document(R"("miscData": {)" + Material("Steel", 1) +
                                                  R"(}, "bodies": [
      {"id": "a", )" + Material("Brass", 2) + R"(},
      {"id": "b", )" + Material("STEEL", 3) + R"(},
      {"id": "c", )" + Material("brass", 4) + R"(},
      {"id": "bare", "material": []},
      {"id": "odd", "material": [{"name": "vorattrib_material_density", "value": 5},
                                 {"name": "VORATTRIB_MATERIAL_DENSITY", "value": "heavy"}]}])"));
  ASSERT_TRUE(part);
  EXPECT_EQ(Describe(*part->GetMiscDataImpl()),
            (Lines{"material Steel of the part [0:1] [#2] from [b]",
                   "material Brass [0:2] [#1 #3] from [a c]", "material [] [#5] from [odd]"}));
}

// All three have the same density and no name. An empty name must not count as equal to another,
// so three separate entries are expected.
TEST_F(MiscDataImport, NamelessMaterialsAreNeverShared) {
  const PartResult part = ImportLonePart(
      Document(R"("miscData": {)" + Material("", 1) + R"(}, "bodies": [{"id": "a", )" +
               Material("", 1) + R"(}, {"id": "b", )" + Material("", 1) + "}]"));
  ASSERT_TRUE(part);
  EXPECT_EQ(Describe(*part->GetMiscDataImpl()),
            (Lines{"material of the part [0:1] [] from []", "material [0:1] [#1] from [a]",
                   "material [0:1] [#2] from [b]"}));
}

// The cases are a repeated layer number, a group that contains itself, an unknown mode and one
// axis instead of three. For the repeated number the second layer is blamed, at index 1.
TEST_F(MiscDataImport, AFaultInTheSectionFailsThePartAndNamesThePlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"layers": [{"number": 1}, {"number": 1}]})", "/miscData/layers/1/number"},
      {R"({"groups": [{"id": "g", "entities": ["g"]}]})", "/miscData/groups/0/entities/0"},
      {R"({"symmetries": [{"mode": "mirror"}]})", "/miscData/symmetries/0/mode"},
      {R"({"coordinateSystems": [{"axes": [[1, 0, 0]]}]})", "/miscData/coordinateSystems/0/axes"},
  };
  for (const auto& [section, place] : cases) {
    EXPECT_FALSE(ImportLonePart(Document(std::string(R"("miscData": )") + section))) << section;
    const std::vector<VORNResult> reports = TakeReports();
    // Guards the call to `front`, which is undefined on an empty vector.
    ASSERT_FALSE(reports.empty()) << section;
    EXPECT_THAT(reports.front().GetMessage().str(), HasSubstr(place));
  }
}

}  // namespace
}  // namespace vornkel::test
