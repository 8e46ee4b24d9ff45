// The initialisation library of the parent modeler.

#include <VORNBase/Export.h>
#include <VORNKel/System.h>

namespace {

class KernelUtils final : public VORNKelSystemKernelUtils {
 public:
  /// One modeler serves as every kernel, so the parent's settings are the system object's.
  VORNKelMultiProcess* GetQMXMultiProcess() override {
    return VORNKelSystem::GetTheSystem().GetMultiProcess();
  }

  /// The modeler has no XML form for a part's import result.
  VORNKelXmlDocWriterImpl* CreateXmlDocWriterImpl() override { return nullptr; }
  VORNKelXmlDocReaderImpl* CreateXmlDocReaderImpl() override { return nullptr; }
};

}  // namespace

/// Called before each use of the kernel utilities; the first call registers them.
extern "C" VORN_EXPORT void QMXVeltraxSystemInitializeQMX() noexcept { static KernelUtils utils; }
