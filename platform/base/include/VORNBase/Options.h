#pragma once

#include <utility>
#include <vector>

#include <VORNBase/Export.h>
#include <VORNBase/Result.h>
#include <VORNBase/String.h>
#include <VORNBase/Value.h>

/// Well-known last fields of option names. A full name is "format.scope.category.name".
struct VORNOptionName {
  static constexpr const char* PreserveMfgMode = "PreserveMfgMode";
  static constexpr const char* PreserveMiscMode = "PreserveMiscMode";
  static constexpr const char* PreservePMIMode = "PreservePMIMode";
  static constexpr const char* TessellationMode = "TessellationMode";
  static constexpr const char* Units = "Units";
  static constexpr const char* XUg_Export_ManufacturingAnglesInDegrees =
      "XUg_Export_ManufacturingAnglesInDegrees";
};

/// A named, typed setting.
class VORN_API VORNOption {
 public:
  VORNOption() = default;
  VORNOption(VORNString name, VORNValue value, bool is_private = false)
      : name_(std::move(name)), value_(std::move(value)), is_private_(is_private) {}

  const VORNString& GetName() const { return name_; }
  const VORNValue& GetValue() const { return value_; }
  VORNValue::VORNValueType GetValueType() const { return value_.GetValueType(); }
  bool IsPrivate() const { return is_private_; }

  /// Fails and leaves `value` unless the option holds a T: double, int, bool or VORNString.
  template <class T>
  VORNResult GetValue(T& value) const {
    return value_.GetValue(value);
  }

  friend bool operator==(const VORNOption&, const VORNOption&) = default;

 private:
  VORNString name_;
  VORNValue value_;
  bool is_private_ = false;
};

/// A set of options, in the order of insertion.
class VORN_API VORNOptions {
 public:
  /// Replaces the option of exactly that name in its place, or appends. Fails for an option
  /// without a value.
  VORNResult AddOption(const VORNOption& option);
  VORNResult AddOption(const VORNString& name, const VORNValue& value);
  /// Adds each of `options`, in their order.
  void AddOptions(const VORNOptions& options);
  void Clear() { options_.clear(); }

  /// The option that best answers to `name`, or null; valid until the set changes.
  ///
  /// Names are compared field by field from the right. The last fields must be equal; before
  /// them, a "*" or a missing field on either side matches anything. The exact name wins, then
  /// the match that spells out most fields of `name`, then the one that stands last.
  const VORNOption* FindOption(const VORNString& name) const;
  /// As FindOption. An absent option is no failure: `option` is null then.
  VORNResult GetOption(const VORNString& name, const VORNOption*& option) const;

  /// Reads the option that FindOption gives. False, with `value` untouched, when there is none or
  /// it holds no T.
  template <class T>
  bool GetValue(const VORNString& name, T& value) const {
    const VORNOption* option = FindOption(name);
    return option && option->GetValue(value).IsSuccess();
  }

  int Size() const { return static_cast<int>(options_.size()); }
  auto begin() const { return options_.begin(); }
  auto end() const { return options_.end(); }

  /// Prints `header`, a line for each option and `footer` as information. `format` is a printf
  /// format that takes two strings, the name and the value.
  void Dump(const char* header, const char* format, const char* footer) const;

 private:
  std::vector<VORNOption> options_;
};
