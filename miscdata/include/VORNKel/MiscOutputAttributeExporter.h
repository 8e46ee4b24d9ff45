#pragma once

#include <VORNKel/Export.h>
#include <VORNVeltrax/AttributeExporter.h>

namespace vornkel {

/// Answers for the colour, name and visibility of a `VORNKelMiscOutputWCS` that is being written.
class VORNKEL_API MiscOutputAttributeExporter : public VORNKELAttributeExporter {
 public:
  /// The class name of the identifiers that point at such a coordinate system.
  static constexpr const char* kWCSClassName = "VORNKelMiscOutputWCS";

  /// Fails for any other entity. An alpha of 0 leaves the fourth channel alone.
  VORNResult GetColor(const VORNIdentifier& entity, double rgba[4]) override;
  /// Not handled for any other entity.
  VORNResult GetName(const VORNIdentifier& entity, VORNString& name) override;
  /// Fails for any other entity.
  VORNResult GetShow(const VORNIdentifier& entity, bool& show) override;

 protected:
  /// A channel from 0 to 255 as a fraction, in single precision.
  static double ToFraction(unsigned short channel) { return static_cast<float>(channel) / 255.0F; }
};

}  // namespace vornkel
