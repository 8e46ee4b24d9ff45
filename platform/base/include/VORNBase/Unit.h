#pragma once

#include <VORNBase/Export.h>
#include <VORNBase/Result.h>
#include <VORNBase/String.h>

/// A unit of length.
enum class VORNUnit : int {
  Unknown = 0,
  Inch = 1,
  Foot = 2,
  Micrometer = 3,
  Millimeter = 4,
  Centimeter = 5,
  Decimeter = 6,
  Meter = 7,
  Kilometer = 8,
};

class VORN_API VORNUnitValue {
 public:
  /// What a length in `from` is multiplied by to give it in `to`; 1 when either is unknown.
  static double GetScalingFactor(VORNUnit from, VORNUnit to);
  /// Reads a unit's symbol ("mm") or name ("millimeter") in any case. A failure leaves `unit`.
  static VORNResult GetUnitFromString(const VORNString& text, VORNUnit& unit);
  /// The unit's symbol; empty for an unknown unit.
  static VORNString GetUnitString(VORNUnit unit);
};
