#pragma once

#include <VORNKel/Export.h>

enum class VORKelMiscLayerFilterType : int { All = 0, Current = 1, Other = 2 };

/// What the text of a property's value stands for.
enum class VORNKelMiscPropertyType : int {
  Unknown = 0,
  String = 1,
  Integer = 2,
  Double = 3,
  Boolean = 4,
  DateTime = 5,
};

enum class VORNKelMiscSymmetryTransformMode : int { None = 0, Opposite = 1, Both = 2 };

/// The texts of these enumerations. Texts are compared exactly, letter case included.
class VORNKEL_API VORNKelMiscTypesUtil {
 public:
  /// An unlisted value or text stands for `Other`.
  static const char* AsString(VORKelMiscLayerFilterType type);
  static void FromString(const char* text, VORKelMiscLayerFilterType& type);

  /// An unlisted value, text or number stands for `Unknown`.
  static const char* AsString(VORNKelMiscPropertyType type);
  static void FromString(const char* text, VORNKelMiscPropertyType& type);
  static void FromInteger(int number, VORNKelMiscPropertyType& type);

  /// A new buffer of 32 characters, which the caller releases with `delete[]`.
  [[nodiscard]] static char* AsString(VORNKelMiscSymmetryTransformMode mode);
  /// Has no effect, since it takes the mode by value.
  static void FromString(const char* text, VORNKelMiscSymmetryTransformMode mode);
};
