#pragma once

#include <VORNKel/Export.h>
#include <VORNVeltrax/AttributeExporter.h>

namespace vornkel {

/// Answers a writer for the write-side misc data: the colour, name and visibility of a
/// `VORNKelMiscOutputWCS`, and the properties of a `VORNKelMiscOutputUserProperties` list. A query
/// about anything else fails, or is not handled where a writer expects that answer.
class VORNKEL_API MiscOutputAttributeExporter : public VORNKELAttributeExporter {
 public:
  /// The class name of the identifiers that point at such a coordinate system.
  static constexpr const char* kWCSClassName = "VORNKelMiscOutputWCS";

  /// An alpha of 0 leaves the fourth channel alone.
  VORNResult GetColor(const VORNIdentifier& entity, double rgba[4]) override;
  /// Not handled for anything but a coordinate system.
  VORNResult GetName(const VORNIdentifier& entity, VORNString& name) override;
  VORNResult GetShow(const VORNIdentifier& entity, bool& show) override;
  /// Each fails: only an assembly in memory has these.
  VORNResult GetSuppressed(const VORNIdentifier& entity, bool& suppressed) override;
  VORNResult GetNumberOfUserProperties(const VORNIdentifier& entity, int& count) override;
  VORNResult GetIthUserProperties(int index, const VORNIdentifier& entity,
                                  VORNIdentifier& list) override;

  /// `list` is an identifier of the type `VORNAttributeTypePropertyContainer`.
  VORNResult GetNumberOfUserProperty(const VORNIdentifier& list, int& count) override;
  VORNResult GetUserPropertyAt(const VORNIdentifier& list, int index, VORNString& name,
                               VORNString& value, int& type) override;

  // Nothing that is written from memory has these attributes.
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

 protected:
  /// A channel from 0 to 255 as a fraction, in single precision.
  static double ToFraction(unsigned short channel) { return static_cast<float>(channel) / 255.0F; }
};

}  // namespace vornkel
