#pragma once

#include <VORNKel/Export.h>
#include <VORNKel/PMITypes.h>
#include <VORNPMIRep/Types.h>

/// Converts between the enumerations of a PMI source and those of the store. A value without a
/// counterpart becomes value 0, or `NoDim` for the type of a dimension.
class VORNKEL_API VORNKelQMXPMITypesUtil {
 public:
  static QMXPMIArrowSymbol From(VORNPMIArrowSymbol value);
  static QMXPMICameraType From(VORNPMICameraType value);
  static QMXPMIDatumTargetType From(VORNPMIDatumTargetType value);
  static QMXPMIDimensionMainType From(VORNPMIDimensionMainType value);
  static QMXPMIDimensionSubType From(VORNPMIDimensionType value);
  static QMXPMIFont From(VORNPMIFont value);
  static QMXPMIOrientation From(VORNPMIOrientation value);
  static QMXPMIRoughnessApplicabilityType From(VORNPMIRoughnessApplicabilityType value);
  static QMXPMIRoughnessObtentionType From(VORNPMIRoughnessObtentionType value);
  static QMXPMIToleranceModifier From(VORNPMIToleranceModifier value);
  static QMXPMIToleranceType From(VORNPMIToleranceType value);
  static QMXPMIToleranceValueType From(VORNPMIToleranceValueType value);
  static QMXPMIUnit From(VORNPMIUnit value);

  static VORNPMIDatumTargetType AsEnum(QMXPMIDatumTargetType value);
  static VORNPMIDimensionMainType AsEnum(QMXPMIDimensionMainType value);
  /// `Distance` becomes `LengthOrDistance`.
  static VORNPMIDimensionType AsEnum(QMXPMIDimensionSubType value);
  static VORNPMIRoughnessApplicabilityType AsEnum(QMXPMIRoughnessApplicabilityType value);
  static VORNPMIRoughnessObtentionType AsEnum(QMXPMIRoughnessObtentionType value);
  static VORNPMIToleranceModifier AsEnum(QMXPMIToleranceModifier value);
  /// The position of a line or of a surface becomes `Unknown`.
  static VORNPMIToleranceType AsEnum(QMXPMIToleranceType value);
  static VORNPMIToleranceValueType AsEnum(QMXPMIToleranceValueType value);
};
