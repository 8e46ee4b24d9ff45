#pragma once

#include <VORNBase/Options.h>

// The pieces that the logs of all translations share.
namespace vornkel {

/// Prints the line of 80 dashes as information.
void PrintSeparator();

/// Prints the options as information, framed as "Translation Options".
void DumpTranslationOptions(const VORNOptions& options);

/// Warns that the policy switched PMI and manufacturing data off, then prints the separator.
void WarnPMIAndManufacturingSkipped();

/// "Ordo", "QMX" or "Parasolid", after the current system type; empty for any other.
const char* KernelName();

}  // namespace vornkel
