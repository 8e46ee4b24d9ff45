#pragma once

#include <optional>
#include <vector>

#include <VORNBase/String.h>
#include <VORNKel/DataIter.h>
#include <VORNKel/Export.h>
#include <VORNKel/MiscTypes.h>

/// A named value. The value is held as text, whatever its type.
class VORNKEL_API VORNKelMiscPropertyData {
 public:
  virtual ~VORNKelMiscPropertyData() = default;

  VORNString GetName() const { return name_; }
  VORNString GetValue() const { return value_; }
  VORNKelMiscPropertyType GetType() const { return type_; }

 protected:
  VORNKelMiscPropertyData() = default;

  VORNString name_;
  VORNString value_;
  VORNKelMiscPropertyType type_ = VORNKelMiscPropertyType::Unknown;
};

class VORNKEL_API VORNKelMiscProperty : public VORNKelMiscPropertyData {
 public:
  void SetName(const VORNString& name) { name_ = name; }
  void SetValue(const VORNString& value) { value_ = value; }
  void SetType(VORNKelMiscPropertyType type) { type_ = type; }
};

using VORNKelMiscPropertyDataIter = vornkel::DataIter<VORNKelMiscPropertyData>;

namespace vornkel {

/// What user-property lists and note-parameter lists share: a name and slots for properties. A
/// copy has properties of its own.
class VORNKEL_API PropertyList {
 public:
  virtual ~PropertyList() = default;

  VORNString GetName() const { return name_; }

 protected:
  PropertyList() = default;

  int Count() const { return static_cast<int>(slots_.size()); }
  const VORNKelMiscPropertyData* At(int i) const;
  VORNKelMiscPropertyDataIter Iterate() const { return VORNKelMiscPropertyDataIter(slots_); }

  void Reset(int count);
  void Fill(int i, const VORNKelMiscPropertyData& property);

  VORNString name_;

 private:
  bool Contains(int i) const { return i >= 0 && i < Count(); }

  std::vector<std::optional<VORNKelMiscPropertyData>> slots_;
};

}  // namespace vornkel
