#pragma once

#include <utility>

#include <VORNBase/Options.h>

/// The name of an option of a conversion.
class VORINameImpl {
 public:
  explicit VORINameImpl(VORNString name) : name_(std::move(name)) {}

  const VORNString& GetName() const { return name_; }

 private:
  VORNString name_;
};

/// The options of one conversion.
class VORIOptionsImpl {
 public:
  /// Replaces an option of exactly that name. Fails for an empty value.
  VORNResult Add(const VORINameImpl& name, const VORIValueImpl& value) {
    return options_.AddOption(name.GetName(), value.GetValue());
  }

  const VORNOptions& GetOptions() const { return options_; }

 private:
  VORNOptions options_;
};
