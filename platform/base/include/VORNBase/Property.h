#pragma once

#include <iterator>
#include <utility>
#include <vector>

#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNBase/UseCounted.h>
#include <VORNBase/Value.h>

/// How the text of a user property is to be read.
enum class VORNPropertyValueType : int {
  String = 1,
  Integer = 2,
  Double = 3,
  Boolean = 4,
  Date = 5
};

/// A user property.
class VORNProperty : public VORNReferenceCount {
 public:
  VORNProperty(VORNString name, VORNPropertyValueType type, VORNString value)
      : name_(std::move(name)), type_(type), value_(std::move(value)) {}

  void GetData(VORNString& name, VORNString& value, int& type) const {
    name = name_;
    value = value_;
    type = static_cast<int>(type_);
  }

 private:
  VORNString name_;
  VORNPropertyValueType type_;
  VORNString value_;
};

using VORNPropertyHandle = VORNReferenceHandle<VORNProperty>;

/// A named list of user properties.
class VORNPropertyContainer : public VORNReferenceCount {
 public:
  VORNPropertyContainer(VORNString name, std::vector<VORNPropertyHandle> properties)
      : name_(std::move(name)), properties_(std::move(properties)) {}

  const VORNString& GetPropertyName() const { return name_; }
  void SetPropertyName(const VORNString& name) { name_ = name; }

  int GetNumberOfUserProperties() const { return static_cast<int>(properties_.size()); }
  /// Fails and leaves `property` for an index outside the list.
  VORNResult GetIthUserProperties(int index, VORNPropertyHandle& property) const {
    if (index < 0 || index >= std::ssize(properties_)) return VORNResult::Failure;
    property = properties_[index];
    return VORNResult::Success;
  }

 private:
  VORNString name_;
  std::vector<VORNPropertyHandle> properties_;
};

using VORNPropertyContainerHandle = VORNReferenceHandle<VORNPropertyContainer>;

/// A parameter of a material.
struct VORNParamInfo {
  VORNString name;
  VORNValue value;
  VORNString unit;  ///< As the source spells it.
};
