#pragma once

#include <VORNBase/Export.h>
#include <VORNBase/Result.h>
#include <VORNBase/String.h>

/// The environment variables of the process.
class VORN_API VORNEnvironment {
 public:
  /// Each fails and leaves `value` alone when the variable is not set or is not of that type.
  /// A bool is "1", "true", "yes" or "on", or "0", "false", "no" or "off", in any case.
  static VORNResult GetVariable(const VORNString& name, VORNString& value);
  static VORNResult GetVariable(const VORNString& name, bool& value);
  static VORNResult GetVariable(const VORNString& name, int& value);

  /// True when the variable reads as the bool true.
  static bool IsSwitchedOn(const VORNString& name);

  /// Not safe while another thread reads the environment.
  static VORNResult SetVariable(const VORNString& name, const VORNString& value);
  static VORNResult UnsetVariable(const VORNString& name);
};
