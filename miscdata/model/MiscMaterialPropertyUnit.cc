/*
 * Finds the unit system that a unit's text belongs to, and the base units of a system. Both
 * lookups go through one table, whose rows stand in the same order as the texts of a dimension.
 */
#include <cstddef>

#include <VORNKel/MiscMaterialPropertyUnit.h>

bool VORNKelMiscMaterialPropertyUnit::GetUnitString(VORNString& text) const {
  text = text_;
  return true;
}

bool VORNKelMiscMaterialPropertyUnit::GetUnitSystem(VORNUnitSystem& system) const {
  system = system_;
  return true;
}

namespace vornkel {
namespace {

using enum VORNMassUnit;
using Length = VORNUnit;
using Temperature = VORNTemperatureUnit;

struct UnitSystem {
  VORNUnitSystem name;
  VORNMassUnit mass;
  Length length;
  Temperature temperature;
};

// In the order of a dimension's texts. All of them measure time in seconds.
constexpr UnitSystem kSystems[] = {
    {VORNUnitSystem::SI, Kilogram, Length::Meter, Temperature::Kelvin},
    {VORNUnitSystem::MKS, Kilogram, Length::Meter, Temperature::Kelvin},
    {VORNUnitSystem::CGS, Gram, Length::Centimeter, Temperature::Celsius},
    {VORNUnitSystem::FPS, Slug, Length::Foot, Temperature::Fahrenheit},
    {VORNUnitSystem::IPS, PoundForceSecondSquaredPerInch, Length::Inch, Temperature::Fahrenheit},
    {VORNUnitSystem::MMKS, Kilogram, Length::Millimeter, Temperature::Celsius},
    {VORNUnitSystem::MMNS, Tonne, Length::Millimeter, Temperature::Celsius},
    {VORNUnitSystem::IPSCreo, PoundMass, Length::Inch, Temperature::Fahrenheit},
};

}  // namespace

// The index of the matching text picks the table row, so a dimension may have no more texts than
// the table has rows. Case is ignored and the first match wins: where the texts at 0 and 1 are
// equal, the answer is SI and not MKS.
VORNUnitSystem FindUnitSystem(const PhysicalDimension& dimension, const VORNString& text) {
  for (std::size_t i = 0; i < dimension.texts.size(); ++i) {
    if (text.compareToIgnoreCase(dimension.texts[i]) == 0) return kSystems[i].name;
  }
  return VORNUnitSystem::Unrecognized;
}

// A system without a row, such as `Unrecognized`, gives a default `BaseUnits`.
BaseUnits BaseUnitsOf(VORNUnitSystem system) {
  for (const UnitSystem& row : kSystems) {
    if (row.name == system) return {row.mass, row.length, VORNTimeUnit::Second, row.temperature};
  }
  return {};
}

}  // namespace vornkel
