#pragma once

#include <VORNBase/Export.h>

/// What this process is, as far as multi-processing goes. The flags are for the modeler libraries
/// to read; they start false.
class VORN_API VORNMProcSystemBase {
 public:
  static void AllowNonWindowsPlatform();
  static bool IsNonWindowsPlatformAllowed();

  static void SetAsSlaveProcess();
  static bool IsSlaveProcess();

  static void SetMultiProcessMode(bool on);
  static bool IsMultiProcessMode();

  static int GetProcessID();
  /// The processors that this process may run on; at least 1.
  static int GetNumberOfProcessors();
};
