#pragma once

#include <utility>
#include <variant>

#include <VORNBase/Export.h>
#include <VORNBase/Result.h>
#include <VORNBase/String.h>

/// A double, an int, a bool, a string, or nothing.
class VORN_API VORNValue {
 public:
  /// The numbers travel in inter-process records.
  enum class VORNValueType : int { None = 0, Double = 1, Int = 2, Bool = 3, String = 4 };

  VORNValue() = default;
  VORNValue(double value) : value_(value) {}
  VORNValue(int value) : value_(value) {}
  VORNValue(bool value) : value_(value) {}
  VORNValue(VORNString value) : value_(std::move(value)) {}
  VORNValue(const char* value) : value_(VORNString(value)) {}
  VORNValue(const wchar_t* value) : value_(VORNString(value)) {}
  /// Any other pointer would silently become a bool.
  VORNValue(const void*) = delete;

  bool IsValid() const { return GetValueType() != VORNValueType::None; }
  VORNValueType GetValueType() const { return static_cast<VORNValueType>(value_.index()); }

  /// Nothing is converted: asking for another type than the one held fails and leaves `value`.
  VORNResult GetValue(double& value) const;
  VORNResult GetValue(int& value) const;
  VORNResult GetValue(bool& value) const;
  VORNResult GetValue(VORNString& value) const;

  /// The value as a log shows it; empty when there is none.
  VORNString ToString() const;

  friend bool operator==(const VORNValue&, const VORNValue&) = default;

 private:
  // In the order of VORNValueType.
  std::variant<std::monostate, double, int, bool, VORNString> value_;
};

/// A value on the heap, as it is handed across a C binding.
class VORN_API VORIValueImpl {
 public:
  explicit VORIValueImpl(VORNValue value) : value_(std::move(value)) {}
  virtual ~VORIValueImpl();

  const VORNValue& GetValue() const { return value_; }

 private:
  VORNValue value_;
};
