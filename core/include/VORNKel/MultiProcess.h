#pragma once

#include <VORNKel/Export.h>

/// The multi-process settings. The static operations forward to the object that the system object
/// supplies at the time of the call.
class VORNKEL_API VORNKelMultiProcess {
 public:
  static unsigned GetNumberOfPhysicalProcessors();
  static void SetNumberOfProcessorsToUse(unsigned count);
  static unsigned GetNumberOfProcessorsToUse();
  static bool IsMultiProcessAllowed();

  // Public, so that one modeler's settings can forward to the parent modeler's.
  virtual unsigned DoGetNumberOfPhysicalProcessors() = 0;
  virtual void DoSetNumberOfProcessorsToUse(unsigned count) = 0;
  virtual unsigned DoGetNumberOfProcessorsToUse() = 0;
  virtual bool DoIsMultiProcessAllowed() = 0;

 protected:
  VORNKelMultiProcess() = default;
  ~VORNKelMultiProcess() = default;

  /// Initialises the parent modeler's kernel utilities and gives their settings; may be null.
  static VORNKelMultiProcess* GetQMXMPFromSystemKernelUtils();
};
