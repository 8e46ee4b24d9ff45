#pragma once

#include <VORNBase/Export.h>
#include <VORNBase/Result.h>
#include <VORNBase/String.h>

/// A unit of length.
enum class VORNUnit : int {
  Unknown = 0,
  Micrometer = 3,
  Millimeter = 4,
  Centimeter = 5,
  Decimeter = 6,
  Meter = 7,
  Inch = 8,
  Foot = 9,
  Kilometer = 10,
};

enum class VORNMassUnit : int {
  Unknown = 0,
  Gram = 5,
  Kilogram = 6,
  PoundMass = 7,
  Tonne = 8,
  Slug = 9,
  PoundForceSecondSquaredPerInch = 10,
};

enum class VORNTimeUnit : int { Unknown = 0, Second = 5 };

enum class VORNTemperatureUnit : int { Unknown = 0, Fahrenheit = 2, Celsius = 3, Kelvin = 4 };

/// A coherent choice of units of mass, length, time and temperature.
enum class VORNUnitSystem : int {
  Unknown = 0,
  MKS = 1,
  CGS = 2,
  FPS = 3,
  IPS = 4,
  MMKS = 5,
  MMNS = 6,
  IPSCreo = 7,
  SI = 8,
  Dimensionless = 9,
  Unrecognized = 10,  ///< A unit text that belongs to none of the systems.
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
