/*
 * Translates enumerations between the PMI source and the store: From leads to the store, AsEnum
 * back to the source. Where both sides number their values alike, the number is copied within a
 * shared range, and anything outside it becomes 0. Types whose numbering or set of values differs
 * have their special cases handled before any number is copied. Arrow symbols, cameras, fonts,
 * orientations and units are translated in one direction only. The functions keep no state and
 * report no error, so a caller cannot tell a fallback from a real 0.
 */
#include <VORNKel/QMXPMITypesUtil.h>

namespace {

/// The value with the same number, for two enumerations that agree from 0 to `last`.
template <class To, class From, class Last>
To SameNumber(From value, Last last) {
  // Goes through int because the two enumerations are unrelated types. With a last value of 5, the
  // number 3 stays 3, while 6 and -1 both become 0.
  const int number = static_cast<int>(value);
  return To{number >= 0 && number <= static_cast<int>(last) ? number : 0};
}

}  // namespace

QMXPMIArrowSymbol VORNKelQMXPMITypesUtil::From(VORNPMIArrowSymbol value) {
  // The named enumerator is the end of the shared range. A value added after it on both sides
  // would still become 0 until this bound is moved.
  return SameNumber<QMXPMIArrowSymbol>(value, VORNPMIArrowSymbol::Wave);
}

QMXPMICameraType VORNKelQMXPMITypesUtil::From(VORNPMICameraType value) {
  // Matched by name, as its own number would be copied or replaced by 0 below. Both kinds end up
  // as one stored type, so the difference is lost.
  if (value == VORNPMICameraType::Parallel) return QMXPMICameraType::Orthographic;
  return SameNumber<QMXPMICameraType>(value, VORNPMICameraType::Orthographic);
}

QMXPMIDatumTargetType VORNKelQMXPMITypesUtil::From(VORNPMIDatumTargetType value) {
  return SameNumber<QMXPMIDatumTargetType>(value, VORNPMIDatumTargetType::UserDefined);
}

VORNPMIDatumTargetType VORNKelQMXPMITypesUtil::AsEnum(QMXPMIDatumTargetType value) {
  // On the way back the bound is the last value of the target, which is why SameNumber takes the
  // type of its bound separately.
  return SameNumber<VORNPMIDatumTargetType>(value, VORNPMIDatumTargetType::UserDefined);
}

QMXPMIDimensionMainType VORNKelQMXPMITypesUtil::From(VORNPMIDimensionMainType value) {
  return SameNumber<QMXPMIDimensionMainType>(value, VORNPMIDimensionMainType::HoleCallout);
}

VORNPMIDimensionMainType VORNKelQMXPMITypesUtil::AsEnum(QMXPMIDimensionMainType value) {
  return SameNumber<VORNPMIDimensionMainType>(value, VORNPMIDimensionMainType::HoleCallout);
}

QMXPMIDimensionSubType VORNKelQMXPMITypesUtil::From(VORNPMIDimensionType value) {
  using Source = VORNPMIDimensionType;
  // This type has different positions in the two enumerations, so it is matched by name before the
  // arithmetic.
  if (value == Source::LengthOrDistance) return QMXPMIDimensionSubType::LengthOrDistance;
  // The comparisons rely on the order of the source enumeration: whatever lies outside these two
  // ends has no counterpart.
  if (value < Source::LengthOrDistance || value > Source::CoordDimension3D) {
    return QMXPMIDimensionSubType::NoDim;
  }
  // The store has one more type than the source, and the numbers part company after `Length`.
  return QMXPMIDimensionSubType{static_cast<int>(value) + (value > Source::Length ? 1 : 0)};
}

VORNPMIDimensionType VORNKelQMXPMITypesUtil::AsEnum(QMXPMIDimensionSubType value) {
  using Stored = QMXPMIDimensionSubType;
  if (value == Stored::LengthOrDistance) return VORNPMIDimensionType::LengthOrDistance;
  // The lower end differs from the one in From, because the store's range of types begins with
  // another enumerator.
  if (value < Stored::Distance || value > Stored::CoordDimension3D) {
    return VORNPMIDimensionType::NoDim;
  }
  // Takes back the shift made by From. If Length were number 4, a source value of 5 would be
  // stored as 6 and return as 5, while 4 stays 4 both ways.
  return VORNPMIDimensionType{static_cast<int>(value) - (value > Stored::Length ? 1 : 0)};
}

QMXPMIFont VORNKelQMXPMITypesUtil::From(VORNPMIFont value) {
  // Fonts are paired by name, so neither enumeration depends on the order of the other. A font
  // without a case of its own ends up as Simplex.
  switch (value) {
    case VORNPMIFont::Din:
      return QMXPMIFont::Din;
    case VORNPMIFont::Military:
      return QMXPMIFont::Military;
    case VORNPMIFont::ISO:
      return QMXPMIFont::ISO;
    case VORNPMIFont::Lightline:
      return QMXPMIFont::Lightline;
    case VORNPMIFont::Century:
      return QMXPMIFont::Century;
    case VORNPMIFont::IGES1001:
      return QMXPMIFont::IGES1001;
    case VORNPMIFont::IGES1002:
      return QMXPMIFont::IGES1002;
    case VORNPMIFont::IGES1003:
      return QMXPMIFont::IGES1003;
    default:
      return QMXPMIFont::Simplex;
  }
}

QMXPMIOrientation VORNKelQMXPMITypesUtil::From(VORNPMIOrientation value) {
  return SameNumber<QMXPMIOrientation>(value, VORNPMIOrientation::Angle);
}

QMXPMIRoughnessApplicabilityType VORNKelQMXPMITypesUtil::From(
    VORNPMIRoughnessApplicabilityType value) {
  return SameNumber<QMXPMIRoughnessApplicabilityType>(
      value, VORNPMIRoughnessApplicabilityType::BasicSurface);
}

VORNPMIRoughnessApplicabilityType VORNKelQMXPMITypesUtil::AsEnum(
    QMXPMIRoughnessApplicabilityType value) {
  return SameNumber<VORNPMIRoughnessApplicabilityType>(
      value, VORNPMIRoughnessApplicabilityType::BasicSurface);
}

QMXPMIRoughnessObtentionType VORNKelQMXPMITypesUtil::From(VORNPMIRoughnessObtentionType value) {
  return SameNumber<QMXPMIRoughnessObtentionType>(
      value, VORNPMIRoughnessObtentionType::MachiningForbidden);
}

VORNPMIRoughnessObtentionType VORNKelQMXPMITypesUtil::AsEnum(QMXPMIRoughnessObtentionType value) {
  return SameNumber<VORNPMIRoughnessObtentionType>(
      value, VORNPMIRoughnessObtentionType::MachiningForbidden);
}

QMXPMIToleranceModifier VORNKelQMXPMITypesUtil::From(VORNPMIToleranceModifier value) {
  return SameNumber<QMXPMIToleranceModifier>(value, VORNPMIToleranceModifier::Other);
}

VORNPMIToleranceModifier VORNKelQMXPMITypesUtil::AsEnum(QMXPMIToleranceModifier value) {
  // A modifier within the range survives the trip to the store and back unchanged; one outside it
  // comes back as 0.
  return SameNumber<VORNPMIToleranceModifier>(value, VORNPMIToleranceModifier::Other);
}

QMXPMIToleranceType VORNKelQMXPMITypesUtil::From(VORNPMIToleranceType value) {
  return SameNumber<QMXPMIToleranceType>(value, VORNPMIToleranceType::RunOutTotal);
}

VORNPMIToleranceType VORNKelQMXPMITypesUtil::AsEnum(QMXPMIToleranceType value) {
  // These two stored types are reported as unknown. They must be caught first, or their numbers
  // could pass for an unrelated source type.
  if (value == QMXPMIToleranceType::LocationPositionOfAnyLine ||
      value == QMXPMIToleranceType::LocationPositionOfASurface) {
    return VORNPMIToleranceType::Unknown;
  }
  return SameNumber<VORNPMIToleranceType>(value, VORNPMIToleranceType::RunOutTotal);
}

QMXPMIToleranceValueType VORNKelQMXPMITypesUtil::From(VORNPMIToleranceValueType value) {
  return SameNumber<QMXPMIToleranceValueType>(value, VORNPMIToleranceValueType::Square);
}

VORNPMIToleranceValueType VORNKelQMXPMITypesUtil::AsEnum(QMXPMIToleranceValueType value) {
  return SameNumber<VORNPMIToleranceValueType>(value, VORNPMIToleranceValueType::Square);
}

QMXPMIUnit VORNKelQMXPMITypesUtil::From(VORNPMIUnit value) {
  return SameNumber<QMXPMIUnit>(value, VORNPMIUnit::Grade);
}
