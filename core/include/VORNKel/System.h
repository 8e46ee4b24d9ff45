#pragma once

#include <VORNBase/Result.h>
#include <VORNKel/Export.h>

class VORNAssemblyExporter;
class VORNKelAsmPSReference;
class VORNKelConverterMngr;
class VORNKelMultiProcess;
class VORNKelProductStructureImporter;
class VORNKelXmlDocReaderImpl;
class VORNKelXmlDocWriterImpl;

namespace vornkel {
class BuiltInSystem;
}

/// The process's link to a modeler: its factories, and the reporter of failures.
///
/// A modeler library derives from this class and constructs one instance, before other threads use
/// the library. Construction registers it, in place of any earlier one; destruction withdraws it.
class VORNKEL_API VORNKelSystem {
 public:
  VORNKelSystem(const VORNKelSystem&) = delete;
  VORNKelSystem& operator=(const VORNKelSystem&) = delete;
  /// Also deactivates VORNQ9System.
  virtual ~VORNKelSystem();

  /// The registered system object. While there is none, a built-in one answers: it makes nothing,
  /// allows no multi-processing, and prints reported codes to the standard error stream.
  static VORNKelSystem& GetTheSystem();

  /// The multi-process settings, which the system object keeps. Never null.
  virtual VORNKelMultiProcess* GetMultiProcess() = 0;

  /// Each factory gives a new object that the caller owns, or null when none can be made.
  virtual VORNKelProductStructureImporter* CreateProductStructureImporter() = 0;
  virtual VORNKelAsmPSReference* CreateAsmPSReference() = 0;
  virtual VORNKelConverterMngr* CreateConverterManager(VORNAssemblyExporter* source_assembly) = 0;

  /// Hears of every failure that an operation cannot return to its caller, such as a call on an
  /// empty handle. The operation goes on when this returns.
  virtual void ReportResult(VORNResult result) = 0;

 protected:
  VORNKelSystem();

 private:
  friend class vornkel::BuiltInSystem;
  struct Unregistered {};
  explicit VORNKelSystem(Unregistered) {}
};

/// The kernel utilities of the parent modeler. Registered and withdrawn like the system object.
class VORNKEL_API VORNKelSystemKernelUtils {
 public:
  VORNKelSystemKernelUtils(const VORNKelSystemKernelUtils&) = delete;
  VORNKelSystemKernelUtils& operator=(const VORNKelSystemKernelUtils&) = delete;
  virtual ~VORNKelSystemKernelUtils();

  /// The registered kernel utilities, or null.
  static VORNKelSystemKernelUtils* GetTheSystemKernelUtils();
  /// Loads the parent modeler's initialisation library, which registers its kernel utilities.
  /// Nothing happens when that library is not installed.
  static void InitializeQMXKernelUtils();

  /// The parent modeler's multi-process settings; may be null.
  virtual VORNKelMultiProcess* GetQMXMultiProcess() = 0;

  /// Each gives a new object that the caller owns, or null.
  virtual VORNKelXmlDocWriterImpl* CreateXmlDocWriterImpl() = 0;
  virtual VORNKelXmlDocReaderImpl* CreateXmlDocReaderImpl() = 0;

 protected:
  VORNKelSystemKernelUtils();
};
