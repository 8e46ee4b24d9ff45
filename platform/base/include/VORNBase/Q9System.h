#pragma once

#include <VORNBase/Export.h>

/// The modeling kernel that the toolkit runs on.
enum class VORNSystemType : int { None = 0, Ordo = 1, QMX = 2, Parasolid = 3 };

/// The platform-generation system: which kernel a modeler library has activated in this process.
class VORN_API VORNQ9System {
 public:
  static void Activate(VORNSystemType type);
  static void DeActivate();
  static bool IsActivated();
  /// `None` while the system is not activated.
  static VORNSystemType GetSystemType();

  /// "Ordo", "QMX" or "Parasolid"; empty for any other value.
  static const char* GetSystemName(VORNSystemType type);

  /// Marks this process, for good, as a child of a process pool.
  static void SetMPSubProcess();
  static bool IsMPSubProcess();
};
