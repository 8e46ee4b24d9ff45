#include "core/LogText.h"

#include <VORNBase/Messages.h>
#include <VORNBase/OutputStream.h>
#include <VORNBase/Q9System.h>

namespace vornkel {

void PrintSeparator() { VORNInfo::PrintfAsItIs(VORNStreamFormatter::kRuler); }

void DumpTranslationOptions(const VORNOptions& options) {
  options.Dump("=== Translation Options ===", "%.64s : %s", "===========================");
}

void WarnPMIAndManufacturingSkipped() {
  VORNWarningEvent::Fire(
      "PMI and Manufacturing data will not processed due to customer request. If this is not "
      "expected, check the options used for this operation.");
  PrintSeparator();
}

const char* KernelName() { return VORNQ9System::GetSystemName(VORNQ9System::GetSystemType()); }

}  // namespace vornkel
