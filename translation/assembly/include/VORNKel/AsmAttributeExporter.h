#pragma once

#include <VORNKel/Export.h>
#include <VORNKel/MiscOutputAttributeExporter.h>

/// Answers a writer for the attributes of an assembly in memory: colour, visibility and suppression
/// of instances, and the user properties of sub-assemblies. A query about anything else fails.
class VORNKEL_API VORNKelAsmAttributeExporter : public vornkel::MiscOutputAttributeExporter {
 public:
  /// An instance without alpha gives -1 as the fourth channel, also when the answer is a failure.
  VORNResult GetColor(const VORNIdentifier& entity, double rgba[4]) override;
  VORNResult GetShow(const VORNIdentifier& entity, bool& show) override;
  VORNResult GetSuppressed(const VORNIdentifier& entity, bool& suppressed) override;

  VORNResult GetNumberOfUserProperties(const VORNIdentifier& entity, int& count) override;
  VORNResult GetIthUserProperties(int index, const VORNIdentifier& entity,
                                  VORNIdentifier& list) override;
  VORNResult GetNumberOfUserProperty(const VORNIdentifier& list, int& count) override;
  VORNResult GetUserPropertyAt(const VORNIdentifier& list, int index, VORNString& name,
                               VORNString& value, int& type) override;

  // An assembly in memory has none of these attributes.
  using VORNAttributeExporter::GetId;
  using VORNAttributeExporter::GetMaterialProperties;
  VORNResult GetId(const VORNIdentifier&, int&) { return VORNResult::NotHandled; }
  VORNResult GetCurrentState(const VORNIdentifier&, int&) { return VORNResult::NotHandled; }
  VORNResult GetLineWeight(const VORNIdentifier&, double&) { return VORNResult::NotHandled; }
  VORNResult GetFillPattern(const VORNIdentifier&, int&) { return VORNResult::NotHandled; }
  VORNResult GetPenPattern(const VORNIdentifier&, int&) { return VORNResult::NotHandled; }
  VORNResult GetOverlapControl(const VORNIdentifier&, int&) { return VORNResult::NotHandled; }
  VORNResult GetMaterialProperties(const VORNIdentifier&, VORNString&) {
    return VORNResult::NotHandled;
  }
  VORNResult GetPlaneUnboundedness(const VORNIdentifier&, bool&) { return VORNResult::NotHandled; }
  VORNResult GetAlias(const VORNIdentifier&, VORNString&) { return VORNResult::NotHandled; }
  VORNResult ReleaseAlias(const VORNIdentifier&) { return VORNResult::NotHandled; }
};
