#pragma once

#include <VORNKel/Export.h>
#include <VORNKel/MiscOutputAttributeExporter.h>

/// Answers a writer for the attributes of an assembly in memory: colour, visibility and suppression
/// of instances, and the user properties of sub-assemblies; and, as its base does, for the misc
/// data that is written with them.
class VORNKEL_API VORNKelAsmAttributeExporter : public vornkel::MiscOutputAttributeExporter {
 public:
  /// An instance without alpha gives -1 as the fourth channel, also when the answer is a failure.
  VORNResult GetColor(const VORNIdentifier& entity, double rgba[4]) override;
  VORNResult GetShow(const VORNIdentifier& entity, bool& show) override;
  VORNResult GetSuppressed(const VORNIdentifier& entity, bool& suppressed) override;

  VORNResult GetNumberOfUserProperties(const VORNIdentifier& entity, int& count) override;
  VORNResult GetIthUserProperties(int index, const VORNIdentifier& entity,
                                  VORNIdentifier& list) override;
};
