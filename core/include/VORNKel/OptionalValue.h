#pragma once

#include <optional>

namespace vornkel {

/// The getter of a value that may be unset: answers whether it is set, and only then fills `out`.
template <class T, class Out>
bool GetIfSet(const std::optional<T>& value, Out& out) {
  if (value) out = *value;
  return value.has_value();
}

/// The reverse: what such a getter of `object` gives, as in `ValueIfSet(layer, &Layer::GetName)`.
template <class Object, class Class, class T>
std::optional<T> ValueIfSet(const Object& object, bool (Class::*getter)(T&) const) {
  T value{};
  if (!(object.*getter)(value)) return std::nullopt;
  return value;
}

}  // namespace vornkel
