/*
 * Checks the unit classes and the property store behind material data. Analyse turns a unit built
 * from text into plain numbers, so each unit test compares a system, its base units and their
 * exponents in one step. ExpectProperty drives one setter and getter pair through refusal,
 * replacement and reading back, then compares all the quantities at once. The last test covers the
 * links from a material to other elements, which are kept apart from the quantities.
 */
#include <array>

#include <VORNKel/MiscMaterial.h>

#include <gtest/gtest.h>

#include "tests/support/Records.h"

namespace vornkel::test {
namespace {

using Density = VORNKelMiscMaterialPropertyDensityUnit;
using Pressure = VORNKelMiscMaterialPropertyPressureUnit;
using Dimensionless = VORNKelMiscMaterialPropertyDimensionlessUnit;
using SpecificHeat = VORNKelMiscMaterialPropertySpecificHeatUnit;
using Conductivity = VORNKelMiscMaterialPropertyThermalConductivityUnit;
using Expansion = VORNKelMiscMaterialPropertyThermalExpansionUnit;
using Material = VORNKelMiscMaterial;
using Numbers = std::vector<int>;

/// The unit system and the base units, as the numbers that hosts see; then the exponents.
template <class Unit>
std::pair<Numbers, Numbers> Analyse(const VORNString& text) {
  const Unit unit(text);
  VORNUnitSystem system{};
  unit.GetUnitSystem(system);
  Numbers units{static_cast<int>(system)}, exponents;
  // The getter writes the exponent into a newly appended element and the base unit into the
  // lambda's own parameter. The value passed as base only selects the enumeration type.
  const auto add = [&](auto getter, auto base) {
    (unit.*getter)(exponents.emplace_back(), base);
    units.push_back(static_cast<int>(base));
  };
  add(&Unit::GetMassComponent, VORNMassUnit());
  add(&Unit::GetLengthComponent, VORNUnit());
  add(&Unit::GetTimeComponent, VORNTimeUnit());
  // Only kinds with a temperature dimension get a fourth exponent, so the lists have 4 and 3
  // numbers without it, 5 and 4 with it.
  if constexpr (requires { Unit::_temperatureDimension; }) {
    add(&Unit::GetTemperatureComponent, VORNTemperatureUnit());
  }
  return {units, exponents};
}

TEST(MaterialUnit, TheFirstSystemWithThatTextGivesTheBaseUnits) {
  // System 8, then mass 6, length 7 and time 5.
  EXPECT_EQ(Analyse<Density>("kg_m3").first, (Numbers{8, 6, 7, 5}));
  EXPECT_EQ(Analyse<Density>("lbm_in3").first, (Numbers{7, 7, 8, 5}));
  EXPECT_EQ(Analyse<Pressure>("KPa").first, (Numbers{5, 6, 4, 5}));
  // The match is exact: one trailing blank turns system 5 into system 10, with 0 for each base
  // unit.
  EXPECT_EQ(Analyse<Pressure>("KPa ").first, (Numbers{10, 0, 0, 0}));
  EXPECT_EQ(Analyse<SpecificHeat>("in2_sec2-F").first, (Numbers{4, 10, 8, 5, 2}));
  EXPECT_EQ(Analyse<Conductivity>("mW_mm-C").first, (Numbers{6, 8, 4, 5, 3}));
  EXPECT_EQ(Analyse<Expansion>("_F").first, (Numbers{3, 9, 9, 5, 2}));
  EXPECT_EQ(Analyse<Expansion>("_C").first, (Numbers{2, 5, 5, 5, 3}));
  EXPECT_EQ(Analyse<Expansion>(Expansion::MKS_Unit).first, (Numbers{8, 6, 7, 5, 4}));
}

TEST(MaterialUnit, EachKindHasItsExponents) {
  // The exponents belong to the kind and need no known text. Density is mass per cubed length,
  // hence 1, -3, 0.
  EXPECT_EQ(Analyse<Density>("").second, (Numbers{1, -3, 0}));
  EXPECT_EQ(Analyse<Pressure>("").second, (Numbers{1, -1, -2}));
  EXPECT_EQ(Analyse<SpecificHeat>("").second, (Numbers{0, 2, -2, -1}));
  EXPECT_EQ(Analyse<Conductivity>("").second, (Numbers{1, 1, -3, -1}));
  EXPECT_EQ(Analyse<Expansion>("").second, (Numbers{0, 0, 0, -1}));
}

/// Expects the pair of accessors to reach the property at `index`, and no other.
template <class Unit>
void ExpectProperty(int index, bool (Material::*set)(const VORNValue&, const VORNString&),
                    bool (VORNKelMiscMaterialData::*get)(double&, Unit&) const,
                    const VORNString& kept_text = "some unit") {
  SCOPED_TRACE(index);
  Material material(nullptr);
  double value = -1;
  Unit unit;
  // A numeric string and a bool are both refused, and the getter then fails without touching
  // value, which keeps its -1.
  EXPECT_FALSE((material.*set)("7800", "some unit"));
  EXPECT_FALSE((material.*set)(true, "some unit"));
  EXPECT_FALSE((material.*get)(value, unit));
  EXPECT_EQ(value, -1);

  // The second call must replace both the number and the text of the first.
  EXPECT_TRUE((material.*set)(0.5, "another unit"));
  EXPECT_TRUE((material.*set)(7800, "some unit"));
  EXPECT_TRUE((material.*get)(value, unit));
  VORNString text;
  unit.GetUnitString(text);
  EXPECT_EQ(value, 7800);
  EXPECT_EQ(text, kept_text);

  // Comparing the whole set also catches a setter that writes to a second index.
  Material::Quantities expected;
  expected.at(index) = {7800, kept_text};
  EXPECT_EQ(material.GetQuantities(), expected);
}

TEST(Material, EachPropertyTakesOnlyNumbersAndKeepsItsUnitText) {
  ExpectProperty(0, &Material::SetMaterialDensity, &Material::GetMaterialDensity);
  ExpectProperty(1, &Material::SetMaterialYoungsModulus, &Material::GetMaterialYoungsModulus);
  // This property is dimensionless, so the text it is given is dropped and reads back empty.
  ExpectProperty(2, &Material::SetMaterialPoissonsRatio, &Material::GetMaterialPoissonsRatio, "");
  ExpectProperty(3, &Material::SetMaterialYieldStrength, &Material::GetMaterialYieldStrength);
  ExpectProperty(4, &Material::SetMaterialTensileStrength, &Material::GetMaterialTensileStrength);
  ExpectProperty(5, &Material::SetMaterialThermalConductivity,
                 &Material::GetMaterialThermalConductivity);
  ExpectProperty(6, &Material::SetMaterialThermalExpansionCoefficient,
                 &Material::GetMaterialThermalExpansionCoefficient);
  ExpectProperty(7, &Material::SetMaterialSpecificHeat, &Material::GetMaterialSpecificHeat);
  ExpectProperty(8, &Material::SetMaterialShearModulus, &Material::GetMaterialShearModulus);

  VORNUnitSystem system{};
  Dimensionless("Pa").GetUnitSystem(system);
  EXPECT_EQ(system, VORNUnitSystem::Dimensionless);
}

TEST(Material, ItsThreeListsOfLinksAreIndependentAndTakeNothingEmpty) {
  Material material(nullptr);
  material.SetMaterialLinkedElement(VORNIdentifier());
  material.SetLinkedElementPID({});
  material.SetLinkedElementSourceID({});
  material.SetMaterialLinkedElement(VORNIdentifier(&material, "Body"));
  material.SetLinkedElementPID(TargetID(1));
  material.SetLinkedElementPID(TargetID(2));

  VORNIdentifier element;
  VORNPersistentID id;
  // One identifier and two PIDs give 2, not their sum 3. An index below this count can therefore
  // still fail in a shorter list, as index 1 does for the identifiers.
  EXPECT_EQ(material.GetLinkedElementsCount(), 2);
  EXPECT_TRUE(material.GetMaterialLinkedElement(0, element));
  EXPECT_FALSE(material.GetMaterialLinkedElement(1, element));
  // The failed read at index 1 must have left the earlier result in place.
  EXPECT_EQ(element.GetEntity(), &material);
  EXPECT_FALSE(material.GetLinkedElementSourceID(0, id));
  EXPECT_FALSE(material.GetLinkedElementPID(-1, id));
}

}  // namespace
}  // namespace vornkel::test
