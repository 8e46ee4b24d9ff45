#pragma once

// The units of a material's properties. A unit only records what a number is expressed in; nothing
// is ever converted.

#include <array>

#include <VORNBase/String.h>
#include <VORNBase/Unit.h>
#include <VORNKel/Export.h>

/// A unit's text, and the system that it belongs to. The getters of all units answer true.
class VORNKEL_API VORNKelMiscMaterialPropertyUnit {
 public:
  VORNKelMiscMaterialPropertyUnit() = default;
  explicit VORNKelMiscMaterialPropertyUnit(const VORNString& text) : text_(text) {}
  virtual ~VORNKelMiscMaterialPropertyUnit() = default;

  bool GetUnitString(VORNString& text) const;
  bool GetUnitSystem(VORNUnitSystem& system) const;

 protected:
  VORNKelMiscMaterialPropertyUnit(const VORNString& text, VORNUnitSystem system)
      : text_(text), system_(system) {}

  VORNString text_;
  VORNUnitSystem system_ = VORNUnitSystem::Unknown;
};

/// The unit of a pure number. Its text is always empty.
class VORNKEL_API VORNKelMiscMaterialPropertyDimensionlessUnit
    : public VORNKelMiscMaterialPropertyUnit {
 public:
  explicit VORNKelMiscMaterialPropertyDimensionlessUnit(const VORNString& /*ignored*/)
      : VORNKelMiscMaterialPropertyDimensionlessUnit() {}
  VORNKelMiscMaterialPropertyDimensionlessUnit()
      : VORNKelMiscMaterialPropertyUnit({}, VORNUnitSystem::Dimensionless) {}
};

namespace vornkel {

/// A physical dimension: the exponents of the base units, and the text of its unit in the systems
/// SI, MKS, CGS, FPS, IPS, MMKS, MMNS and IPSCreo.
struct PhysicalDimension {
  int mass, length, time, temperature;
  std::array<const char*, 8> texts;
};

// clang-format off
inline constexpr PhysicalDimension kDensity{1, -3, 0, 0,
    {"Kg_m3", "Kg_m3", "g_cm3", "slug_ft3", "lbf-sec2_in4", "Kg_mm3", "tonne_mm3", "lbm_in3"}};
inline constexpr PhysicalDimension kPressure{1, -1, -2, 0,
    {"Pa", "Pa", "dyne_cm2", "lbf_ft2", "psi", "KPa", "MPa", "lbm_in-sec2"}};
inline constexpr PhysicalDimension kSpecificHeat{0, 2, -2, -1,
    {"J_Kg-K", "J_Kg-K", "erg_g-C", "ft2_sec2-F", "in2_sec2-F", "mm2_sec2-C", "mm2_sec2-C",
     "in2_sec2-F"}};
inline constexpr PhysicalDimension kThermalConductivity{1, 1, -3, -1,
    {"W_m-K", "W_m-K", "erg_cm-sec-C", "lbf_sec-F", "lbf_sec-F", "mm-Kg_sec3-C", "mW_mm-C",
     "in-lbm_sec3-F"}};
inline constexpr PhysicalDimension kThermalExpansion{0, 0, 0, -1,
    {"_K", "_K", "_C", "_F", "_F", "_C", "_C", "_F"}};
// clang-format on

/// The first system, in the order above, whose text for `dimension` is `text` in any letter case;
/// `Unrecognized` when there is none.
VORNKEL_API VORNUnitSystem FindUnitSystem(const PhysicalDimension& dimension,
                                          const VORNString& text);

struct BaseUnits {
  VORNMassUnit mass = VORNMassUnit::Unknown;
  VORNUnit length = VORNUnit::Unknown;
  VORNTimeUnit time = VORNTimeUnit::Unknown;
  VORNTemperatureUnit temperature = VORNTemperatureUnit::Unknown;
};

/// All `Unknown` for what is none of the eight systems.
VORNKEL_API BaseUnits BaseUnitsOf(VORNUnitSystem system);

/// A unit that is a product of powers of a mass, a length and a time.
template <const PhysicalDimension& kDimension>
class MechanicalUnit : public VORNKelMiscMaterialPropertyUnit {
 public:
  static constexpr int _massDimension = kDimension.mass;
  static constexpr int _lengthDimension = kDimension.length;
  static constexpr int _timeDimension = kDimension.time;

  static constexpr const char* SI_Unit = kDimension.texts[0];
  static constexpr const char* MKS_Unit = kDimension.texts[1];
  static constexpr const char* CGS_Unit = kDimension.texts[2];
  static constexpr const char* FPS_Unit = kDimension.texts[3];
  static constexpr const char* IPS_Unit = kDimension.texts[4];
  static constexpr const char* MMKS_Unit = kDimension.texts[5];
  static constexpr const char* MMNS_Unit = kDimension.texts[6];
  static constexpr const char* IPSCreo_Unit = kDimension.texts[7];

  MechanicalUnit() = default;
  /// Keeps `text` as it stands. Where systems share a text, the first of them is taken.
  explicit MechanicalUnit(const VORNString& text)
      : VORNKelMiscMaterialPropertyUnit(text, FindUnitSystem(kDimension, text)) {}

  bool GetMassComponent(int& exponent, VORNMassUnit& unit) const {
    return GetComponent(_massDimension, &BaseUnits::mass, exponent, unit);
  }
  bool GetLengthComponent(int& exponent, VORNUnit& unit) const {
    return GetComponent(_lengthDimension, &BaseUnits::length, exponent, unit);
  }
  bool GetTimeComponent(int& exponent, VORNTimeUnit& unit) const {
    return GetComponent(_timeDimension, &BaseUnits::time, exponent, unit);
  }

 protected:
  template <class Unit>
  bool GetComponent(int power, Unit BaseUnits::*base, int& exponent, Unit& unit) const {
    exponent = power;
    unit = BaseUnitsOf(system_).*base;
    return true;
  }
};

/// A unit that also has a power of a temperature.
template <const PhysicalDimension& kDimension>
class ThermalUnit : public MechanicalUnit<kDimension> {
 public:
  static constexpr int _temperatureDimension = kDimension.temperature;

  using MechanicalUnit<kDimension>::MechanicalUnit;

  bool GetTemperatureComponent(int& exponent, VORNTemperatureUnit& unit) const {
    return this->GetComponent(_temperatureDimension, &BaseUnits::temperature, exponent, unit);
  }
};

}  // namespace vornkel

using VORNKelMiscMaterialPropertyDensityUnit = vornkel::MechanicalUnit<vornkel::kDensity>;
using VORNKelMiscMaterialPropertyPressureUnit = vornkel::MechanicalUnit<vornkel::kPressure>;
using VORNKelMiscMaterialPropertySpecificHeatUnit = vornkel::ThermalUnit<vornkel::kSpecificHeat>;
using VORNKelMiscMaterialPropertyThermalConductivityUnit =
    vornkel::ThermalUnit<vornkel::kThermalConductivity>;
using VORNKelMiscMaterialPropertyThermalExpansionUnit =
    vornkel::ThermalUnit<vornkel::kThermalExpansion>;
