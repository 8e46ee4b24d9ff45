#pragma once

#include <VORNBase/Export.h>
#include <VORNPMIRep/Types.h>

/// Brings the codes that a source states into one normal form, still in the source's numbering.
class VORN_API VORNPMIUtilities {
 public:
  /// Makes the main type `CoordDim` exactly for the two coordinate sub types. An unlisted sub type
  /// becomes `NoDim`.
  static void GetDimensionTypes(VORNPMIDimensionMainType& main_type,
                                VORNPMIDimensionType& sub_type);

  /// Unlisted codes become `Unknown` and `None`.
  static void GetToleranceTypes(VORNPMIToleranceType& type, VORNPMIToleranceValueType& value_type);
  static void GetToleranceValueType(VORNPMIToleranceValueType& value_type);

  /// A code that only says that something does not apply becomes `NoModifier`.
  static void GetDatumModifier(VORNPMIToleranceModifier& modifier);
  /// The first two of a zone's three modifiers that apply.
  static void GetZoneModifiers(VORNPMIToleranceModifier material,
                               VORNPMIToleranceModifier tangent_plane,
                               VORNPMIToleranceModifier free_state, VORNPMIToleranceModifier& first,
                               VORNPMIToleranceModifier& second);
  /// The second line of a composite frame takes the material condition of the first.
  static void GetCompositeZoneModifier(VORNPMIToleranceModifier material,
                                       VORNPMIToleranceModifier& modifier);
};
