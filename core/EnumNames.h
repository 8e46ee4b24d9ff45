#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vornkel {

/// One row of the table that names an enumeration's values, for both directions.
template <class Enum>
struct EnumName {
  Enum value;
  const char* name;
};

/// The name of `value`, or `fallback` when the table does not list it.
template <class Enum, std::size_t N>
constexpr const char* NameOf(const EnumName<Enum> (&table)[N], Enum value, const char* fallback) {
  for (const EnumName<Enum>& row : table) {
    if (row.value == value) return row.name;
  }
  return fallback;
}

/// The first value that bears exactly this name.
template <class Enum, std::size_t N>
constexpr std::optional<Enum> ValueOf(const EnumName<Enum> (&table)[N], std::string_view name) {
  for (const EnumName<Enum>& row : table) {
    if (name == row.name) return row.value;
  }
  return std::nullopt;
}

}  // namespace vornkel
