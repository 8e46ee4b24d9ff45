#include <VORNVeltrax/Representation.h>
#include <VORNVeltrax/RequiredOptions.h>

VORNResult VORNQ9RequiredOptions::GetDefaultUserOptions(VORNOptions& options) {
  return options.AddOption("TranslateAttributes", true);
}

VORNResult VORNQ9RequiredOptions::SetAssemblyExporterOptions(VORNExportRepresentation* exporter) {
  return exporter ? exporter->SetOption("Flatten", false) : VORNResult::Failure;
}
