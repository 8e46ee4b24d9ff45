#pragma once

#include <optional>
#include <utility>

#include <VORNBase/Environment.h>

#include "tests/support/Files.h"

namespace vornkel::test {

/// Sets an environment variable until the end of the scope; without a value, removes it.
class ScopedVariable {
 public:
  ScopedVariable(VORNString name, const std::optional<VORNString>& value) : name_(std::move(name)) {
    VORNString previous;
    if (VORNEnvironment::GetVariable(name_, previous).IsSuccess()) previous_ = previous;
    Set(value);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { Set(previous_); }

 private:
  void Set(const std::optional<VORNString>& value) const {
    if (value) {
      VORNEnvironment::SetVariable(name_, *value);
    } else {
      VORNEnvironment::UnsetVariable(name_);
    }
  }

  VORNString name_;
  std::optional<VORNString> previous_;
};

/// Makes a scratch directory the system's temporary directory until the end of the scope, so that a
/// test can see what is left there.
class ScopedTemporaryDirectory : public ScratchDirectory {
 private:
  ScopedVariable posix_{"TMPDIR", Path()};
  ScopedVariable windows_{"TMP", Path()};
};

}  // namespace vornkel::test
