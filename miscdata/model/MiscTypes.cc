/*
 * Converts the enums of the miscellaneous data to names and back. Each enum has one table that
 * serves its lookups, and the fallback value has no row in it: whatever the table lacks becomes
 * that fallback. A new enum value therefore needs a row here, or it will read as the fallback.
 */
#include <cstddef>
#include <string_view>

#include <VORNKel/MiscTypes.h>

#include "core/EnumNames.h"

namespace {

using vornkel::EnumName;

constexpr EnumName<VORKelMiscLayerFilterType> kLayerFilterTypes[] = {
    {VORKelMiscLayerFilterType::All, "All"},
    {VORKelMiscLayerFilterType::Current, "Current"},
};

constexpr EnumName<VORNKelMiscPropertyType> kPropertyTypes[] = {
    {VORNKelMiscPropertyType::String, "String"},     {VORNKelMiscPropertyType::Integer, "Integer"},
    {VORNKelMiscPropertyType::Double, "Double"},     {VORNKelMiscPropertyType::Boolean, "Boolean"},
    {VORNKelMiscPropertyType::DateTime, "DateTime"},
};

constexpr EnumName<VORNKelMiscSymmetryTransformMode> kTransformModes[] = {
    {VORNKelMiscSymmetryTransformMode::None, "Transform_None"},
    {VORNKelMiscSymmetryTransformMode::Opposite, "Transform_Opposite"},
    {VORNKelMiscSymmetryTransformMode::Both, "Transform_Both"},
};

constexpr std::size_t kTransformModeBufferSize = 32;

}  // namespace

const char* VORNKelMiscTypesUtil::AsString(VORKelMiscLayerFilterType type) {
  return NameOf(kLayerFilterTypes, type, "Other");
}

// Null is looked up as an empty text, which has no row and so gives `Other`.
void VORNKelMiscTypesUtil::FromString(const char* text, VORKelMiscLayerFilterType& type) {
  type = ValueOf(kLayerFilterTypes, text ? text : "").value_or(VORKelMiscLayerFilterType::Other);
}

const char* VORNKelMiscTypesUtil::AsString(VORNKelMiscPropertyType type) {
  return NameOf(kPropertyTypes, type, "Unknown");
}

void VORNKelMiscTypesUtil::FromString(const char* text, VORNKelMiscPropertyType& type) {
  type = ValueOf(kPropertyTypes, text ? text : "").value_or(VORNKelMiscPropertyType::Unknown);
}

// The cast accepts numbers that match no enumerator. The table lookup with a null fallback finds
// them, and they become `Unknown`.
void VORNKelMiscTypesUtil::FromInteger(int number, VORNKelMiscPropertyType& type) {
  type = static_cast<VORNKelMiscPropertyType>(number);
  if (!NameOf(kPropertyTypes, type, nullptr)) type = VORNKelMiscPropertyType::Unknown;
}

// Unlike the other overloads, this one returns a new array that the caller must release with
// delete[].
char* VORNKelMiscTypesUtil::AsString(VORNKelMiscSymmetryTransformMode mode) {
  const std::string_view name = NameOf(kTransformModes, mode, "Transform_Unknown");
  // The parentheses fill the buffer with zeros. `copy` adds no terminator, so the last of the 32
  // bytes, which it never reaches, ends the text.
  char* buffer = new char[kTransformModeBufferSize]();
  name.copy(buffer, kTransformModeBufferSize - 1);
  return buffer;
}

void VORNKelMiscTypesUtil::FromString(const char*, VORNKelMiscSymmetryTransformMode) {}
