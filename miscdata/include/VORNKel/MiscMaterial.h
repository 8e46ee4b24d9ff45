#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include <VORNBase/String.h>
#include <VORNBase/Value.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/MiscItem.h>
#include <VORNKel/MiscMaterialPropertyUnit.h>
#include <VORNKel/OptionalValue.h>
#include <VORNVeltrax/Identifier.h>

/// The material of a part, or of some of its bodies. Values keep the unit that the source gave
/// them.
///
/// A getter answers false, and leaves its outputs alone, for a value that was never set or an index
/// outside its list.
class VORNKEL_API VORNKelMiscMaterialData : public vornkel::MiscItem {
 public:
  /// In the order of the inter-process record.
  enum class Property : int {
    Density,
    YoungsModulus,
    PoissonsRatio,
    YieldStrength,
    TensileStrength,
    ThermalConductivity,
    ThermalExpansionCoefficient,
    SpecificHeat,
    ShearModulus,
  };
  static constexpr std::size_t kPropertyCount = 9;

  /// A number and the text of its unit.
  using Quantity = VORNPair<double, VORNString>;
  /// One for each `Property`.
  using Quantities = std::array<std::optional<Quantity>, kPropertyCount>;

  bool GetMaterialName(VORNString& name) const { return vornkel::GetIfSet(name_, name); }
  /// Whether the material is that of the whole part.
  bool IsPartLevelMaterial() const { return part_level_; }

  bool GetMaterialDensity(double& value, VORNKelMiscMaterialPropertyDensityUnit& unit) const {
    return Get(Property::Density, value, unit);
  }
  bool GetMaterialYoungsModulus(double& value,
                                VORNKelMiscMaterialPropertyPressureUnit& unit) const {
    return Get(Property::YoungsModulus, value, unit);
  }
  bool GetMaterialPoissonsRatio(double& value,
                                VORNKelMiscMaterialPropertyDimensionlessUnit& unit) const {
    return Get(Property::PoissonsRatio, value, unit);
  }
  bool GetMaterialYieldStrength(double& value,
                                VORNKelMiscMaterialPropertyPressureUnit& unit) const {
    return Get(Property::YieldStrength, value, unit);
  }
  bool GetMaterialTensileStrength(double& value,
                                  VORNKelMiscMaterialPropertyPressureUnit& unit) const {
    return Get(Property::TensileStrength, value, unit);
  }
  bool GetMaterialThermalConductivity(
      double& value, VORNKelMiscMaterialPropertyThermalConductivityUnit& unit) const {
    return Get(Property::ThermalConductivity, value, unit);
  }
  bool GetMaterialThermalExpansionCoefficient(
      double& value, VORNKelMiscMaterialPropertyThermalExpansionUnit& unit) const {
    return Get(Property::ThermalExpansionCoefficient, value, unit);
  }
  bool GetMaterialSpecificHeat(double& value,
                               VORNKelMiscMaterialPropertySpecificHeatUnit& unit) const {
    return Get(Property::SpecificHeat, value, unit);
  }
  bool GetMaterialShearModulus(double& value, VORNKelMiscMaterialPropertyPressureUnit& unit) const {
    return Get(Property::ShearModulus, value, unit);
  }
  /// All nine at once.
  const Quantities& GetQuantities() const { return quantities_; }

  // What the material applies to. The three lists are independent and may differ in length, since
  // one element of the source may become any number of the modeler's entities.

  /// The length of the list that `GetLinkedElementPID` reads.
  int GetLinkedElementsCount() const { return static_cast<int>(linked_ids_.size()); }
  /// An entity of the modeler.
  bool GetLinkedElementPID(int i, VORNPersistentID& id) const;
  /// An element of the source.
  bool GetLinkedElementSourceID(int i, VORNPersistentID& id) const;
  /// Means something only while the source document is open, and only in its process.
  bool GetMaterialLinkedElement(int i, VORNIdentifier& element) const;

 protected:
  using MiscItem::MiscItem;

  std::optional<VORNString> name_;
  bool part_level_ = false;
  Quantities quantities_;
  std::vector<VORNIdentifier> linked_elements_;
  std::vector<VORNPersistentID> linked_ids_;
  std::vector<VORNPersistentID> linked_source_ids_;

 private:
  template <class Unit>
  bool Get(Property property, double& value, Unit& unit) const {
    const std::optional<Quantity>& quantity = quantities_[static_cast<std::size_t>(property)];
    if (!quantity) return false;
    value = quantity->first;
    unit = Unit(quantity->second);
    return true;
  }
};

class VORNKEL_API VORNKelMiscMaterial : public VORNKelMiscMaterialData {
 public:
  explicit VORNKelMiscMaterial(VORNKelMiscDataImpl* owner) : VORNKelMiscMaterialData(owner) {}

  /// Always answers true.
  bool SetMaterialName(const VORNString& name);
  void SetIsPartLevel(bool part_level) { part_level_ = part_level; }

  /// Answers false, and changes nothing, unless `value` is a double or an integer. Poisson's ratio
  /// keeps no unit. The nine setters below are this one by name.
  bool SetQuantity(Property property, const VORNValue& value, const VORNString& unit);

  bool SetMaterialDensity(const VORNValue& value, const VORNString& unit) {
    return SetQuantity(Property::Density, value, unit);
  }
  bool SetMaterialYoungsModulus(const VORNValue& value, const VORNString& unit) {
    return SetQuantity(Property::YoungsModulus, value, unit);
  }
  bool SetMaterialPoissonsRatio(const VORNValue& value, const VORNString& unit) {
    return SetQuantity(Property::PoissonsRatio, value, unit);
  }
  bool SetMaterialYieldStrength(const VORNValue& value, const VORNString& unit) {
    return SetQuantity(Property::YieldStrength, value, unit);
  }
  bool SetMaterialTensileStrength(const VORNValue& value, const VORNString& unit) {
    return SetQuantity(Property::TensileStrength, value, unit);
  }
  bool SetMaterialThermalConductivity(const VORNValue& value, const VORNString& unit) {
    return SetQuantity(Property::ThermalConductivity, value, unit);
  }
  bool SetMaterialThermalExpansionCoefficient(const VORNValue& value, const VORNString& unit) {
    return SetQuantity(Property::ThermalExpansionCoefficient, value, unit);
  }
  bool SetMaterialSpecificHeat(const VORNValue& value, const VORNString& unit) {
    return SetQuantity(Property::SpecificHeat, value, unit);
  }
  bool SetMaterialShearModulus(const VORNValue& value, const VORNString& unit) {
    return SetQuantity(Property::ShearModulus, value, unit);
  }

  /// Each appends to its list, and ignores what is empty.
  void SetMaterialLinkedElement(const VORNIdentifier& element);
  void SetLinkedElementPID(const VORNPersistentID& id);
  void SetLinkedElementSourceID(const VORNPersistentID& id);
};

using VORNKelMiscMaterialDataIter = vornkel::DataIter<VORNKelMiscMaterialData>;
