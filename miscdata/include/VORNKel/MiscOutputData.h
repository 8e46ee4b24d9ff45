#pragma once

class VORNKelMiscUserPropertiesData;

// The miscellaneous data that a host attaches to what it writes out.
//
// A container makes its elements and holds a reference to each. The pointers that it hands out
// carry no reference of their own.

#include <vector>

#include <VORNBase/Containers.h>
#include <VORNBase/RGBColor.h>
#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/MiscTypes.h>
#include <VORNKel/MiscWCS.h>

class VORNKEL_API VORNKelMiscOutputProperty : public VORNUseCounted {
 public:
  VORNString GetPropertyName() const { return name_; }
  VORNString GetPropertyValue() const { return value_; }
  VORNKelMiscPropertyType GetPropertyType() const { return type_; }

  void SetPropertyName(const VORNString& name) { name_ = name; }
  void SetPropertyValue(const VORNString& value) { value_ = value; }
  /// Any type is stored; an unknown or unlisted one is exported as a string.
  void SetValueType(VORNKelMiscPropertyType type) { type_ = type; }
  void SetValueType(int type) { SetValueType(static_cast<VORNKelMiscPropertyType>(type)); }

 private:
  VORNString name_;
  VORNString value_;
  VORNKelMiscPropertyType type_ = VORNKelMiscPropertyType::Unknown;
};

/// A named list of properties.
class VORNKEL_API VORNKelMiscOutputUserProperties : public VORNUseCounted {
 public:
  VORNKelMiscOutputUserProperties() = default;
  /// The copy shares the property objects, and has no name.
  VORNKelMiscOutputUserProperties(const VORNKelMiscOutputUserProperties& other);
  /// Appends the other list's property objects to this list's own, and keeps this list's name.
  VORNKelMiscOutputUserProperties& operator=(const VORNKelMiscOutputUserProperties& other);

  /// Appends an empty property, for the caller to fill.
  VORNKelMiscOutputProperty* AddProperty();
  /// Appends a copy of each property of an imported list.
  void AddPropertiesOf(const VORNKelMiscUserPropertiesData& list);
  int GetNumberOfProperties() const { return static_cast<int>(properties_.size()); }
  /// Null outside the count.
  VORNKelMiscOutputProperty* GetPropertyAt(int i) const;

  VORNString GetName() const { return name_; }
  void SetName(const VORNString& name) { name_ = name; }

 private:
  std::vector<VORNUseCountedHolder<VORNKelMiscOutputProperty>> properties_;
  VORNString name_;
};

/// A working coordinate system. A new one is visible, inactive and on layer 0.
class VORNKEL_API VORNKelMiscOutputWCS : public VORNUseCounted {
 public:
  VORNKelMiscOutputWCS() = default;
  /// Copying carries neither colour nor name: a copy has the default `VORNRGBColor` and no name,
  /// and the target of an assignment keeps its own.
  VORNKelMiscOutputWCS(const VORNKelMiscOutputWCS& other);
  VORNKelMiscOutputWCS& operator=(const VORNKelMiscOutputWCS& other);

  void SetAxis(const double origin[3], const double x[3], const double y[3], const double z[3]) {
    state_.frame.Set(origin, x, y, z);
  }
  void GetAxis(double origin[3], double x[3], double y[3], double z[3]) const {
    state_.frame.Get(origin, x, y, z);
  }

  void SetColor(unsigned short red, unsigned short green, unsigned short blue,
                unsigned short alpha);
  void GetColor(unsigned short& red, unsigned short& green, unsigned short& blue,
                unsigned short& alpha) const;

  void SetName(const VORNString& name) { name_ = name; }
  VORNString GetName() const { return name_; }

  void SetLayerNumber(int layer) { state_.layer = layer; }
  int GetLayerNumber() const { return state_.layer; }

  void MakeActive() { state_.active = true; }
  bool IsActive() const { return state_.active; }

  void MarkInvisible() { state_.visible = false; }
  bool IsVisible() const { return state_.visible; }

 private:
  /// What copying carries.
  struct State {
    vornkel::CoordinateFrame frame;
    bool visible = true;
    bool active = false;
    int layer = 0;
  };

  State state_;
  VORNRGBColor color_{255, 255, 255, 1};
  VORNString name_;
};

namespace vornkel {

/// What the data of a part and of an assembly share: their user-property lists.
class VORNKEL_API MiscOutputData : public VORNUseCounted {
 public:
  MiscOutputData(const MiscOutputData&) = delete;
  MiscOutputData& operator=(const MiscOutputData&) = delete;

  /// Appends an empty list, for the caller to fill.
  VORNKelMiscOutputUserProperties* AddUserProperties();
  /// In the order of their creation.
  VORNDynamicArray<VORNKelMiscOutputUserProperties*> GetUserProperties() const;
  int GetUserPropertiesCount() const { return static_cast<int>(user_properties_.size()); }
  /// Null outside the count.
  VORNKelMiscOutputUserProperties* GetUserPropertiesAt(int i) const {
    return i >= 0 && i < GetUserPropertiesCount() ? user_properties_[i].get() : nullptr;
  }

 protected:
  MiscOutputData() = default;

 private:
  std::vector<VORNUseCountedHolder<VORNKelMiscOutputUserProperties>> user_properties_;
};

}  // namespace vornkel

/// The data of an output assembly reference, or of the root.
class VORNKEL_API VORNKelMiscOutputAsmData : public vornkel::MiscOutputData {};

/// The data of an output part.
class VORNKEL_API VORNKelMiscOutputPartData : public vornkel::MiscOutputData {
 public:
  /// Appends a new coordinate system, for the caller to fill.
  VORNKelMiscOutputWCS* AddWCS();
  /// In the order of their creation.
  VORNDynamicArray<VORNKelMiscOutputWCS*> GetListOfWCS() const;

 private:
  std::vector<VORNUseCountedHolder<VORNKelMiscOutputWCS>> coordinate_systems_;
};
