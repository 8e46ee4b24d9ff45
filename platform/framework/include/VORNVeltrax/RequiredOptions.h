#pragma once

#include <VORNBase/Export.h>
#include <VORNBase/Options.h>
#include <VORNBase/Result.h>

class VORNExportRepresentation;

/// The options with which the toolkit runs the framework.
class VORN_API VORNQ9RequiredOptions {
 public:
  /// Adds the options that every translation starts from; those of a policy are added afterwards.
  static VORNResult GetDefaultUserOptions(VORNOptions& options);
  /// Asks an assembly reader for the tree as its source has it. Fails for null.
  static VORNResult SetAssemblyExporterOptions(VORNExportRepresentation* exporter);
};
