/*
 * Builds a JSON tree and prints it. A value's type lives in the variant `value_`, and the methods
 * either test it or go through `As`, which throws on a mismatch. Printing starts in `dump`, which
 * hands one string down through the recursive `Dump`, so nested values append to it and build no
 * strings of their own.
 */
#include "backend/format/JsonValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace vornkel::format {
namespace {

/// Whether a string prints as it stands between its quotes.
bool IsPlain(std::string_view text) {
  // Bytes from 0x80 up fail here whether char is signed (they are negative) or unsigned (they
  // exceed 0x7E), so non-ASCII text takes the library's path.
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
}

void DumpString(const std::string& text, std::string& out) {
  if (IsPlain(text)) {
    out += '"';
    out += text;
    out += '"';
  } else {
    // Escapes, and a replacement character in place of bytes that are not UTF-8. A scalar holds
    // no nodes, so tearing it down does not allocate.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

template <class Number>
void DumpInteger(Number number, std::string& out) {
  // The longest results, -9223372036854775808 and 18446744073709551615, have 20 characters, so
  // `to_chars` cannot run out of room and its error code is not looked at.
  char digits[24];
  const auto end = std::to_chars(digits, std::end(digits), number).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

/// The shortest text that reads back as the same number; an integral one keeps a ".0".
void DumpDouble(double number, std::string& out) {
  // JSON has no spelling for infinities or NaN, and the library's `to_chars` expects a finite
  // number.
  if (!std::isfinite(number)) {
    out += "null";
    return;
  }
  char digits[64];
  const char* end = nlohmann::detail::to_chars(digits, std::end(digits), number);
  out.append(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace

JsonValue::JsonValue(std::initializer_list<Element> elements) {
  // An inner list such as `{"id", "e1"}` has already become a two-element array by now, so an
  // array of that shape marks a member. An empty list passes the test too and gives an empty
  // object.
  const auto is_pair = [](const Element& element) {
    const auto* pair = std::get_if<Array>(&element.value_.value_);
    return pair && pair->size() == 2 && std::holds_alternative<std::string>((*pair)[0].value_);
  };
  // Nothing is moved until all that is needed has been allocated.
  if (std::all_of(elements.begin(), elements.end(), is_pair)) {
    Object object;
    object.reserve(elements.size());
    for (const Element& element : elements) {
      Array& pair = element.value_.As<Array>();
      std::string& key = pair[0].As<std::string>();
      const auto same = [&](const Member& member) { return member.first == key; };
      // The first of several equal keys wins; later ones are dropped with their values.
      if (std::none_of(object.begin(), object.end(), same)) {
        object.emplace_back(std::move(key), std::move(pair[1]));
      }
    }
    value_ = std::move(object);
  } else {
    Array array;
    array.reserve(elements.size());
    for (const Element& element : elements) array.push_back(std::move(element.value_));
    value_ = std::move(array);
  }
}

JsonValue& JsonValue::operator[](std::string_view key) {
  if (std::holds_alternative<std::nullptr_t>(value_)) {
    // Built aside and then moved in, so a failed allocation leaves the value null.
    Object object;
    object.emplace_back(std::string(key), JsonValue());
    value_ = std::move(object);
    return As<Object>().back().second;
  }
  Object& object = As<Object>();
  for (auto& [name, value] : object) {
    if (name == key) return value;
  }
  // The returned reference lasts only until another member is added, since the vector may then
  // move its members.
  return object.emplace_back(std::string(key), JsonValue()).second;
}

std::size_t JsonValue::size() const {
  if (const auto* array = std::get_if<Array>(&value_)) return array->size();
  if (const auto* object = std::get_if<Object>(&value_)) return object->size();
  // A string counts as one value whatever its length, so even an empty one is not `empty()`.
  return std::holds_alternative<std::nullptr_t>(value_) ? 0 : 1;
}

std::span<JsonValue::Member> JsonValue::items() {
  if (std::holds_alternative<std::nullptr_t>(value_)) return {};
  return As<Object>();
}

std::string JsonValue::value(std::string_view key, const std::string& fallback) const {
  for (const auto& [name, value] : As<Object>()) {
    if (name != key) continue;
    if (const auto* text = std::get_if<std::string>(&value.value_)) return *text;
    break;
  }
  return fallback;
}

std::string JsonValue::dump() const {
  std::string text;
  Dump(text);
  return text;
}

void JsonValue::Dump(std::string& out) const {
  std::visit(
      [&]<class Type>(const Type& value) {
        if constexpr (std::is_same_v<Type, std::nullptr_t>) {
          out += "null";
        } else if constexpr (std::is_same_v<Type, bool>) {
          // A bool also counts as integral, so this branch has to come before the integer one.
          out += value ? "true" : "false";
        } else if constexpr (std::is_same_v<Type, double>) {
          DumpDouble(value, out);
        } else if constexpr (std::is_integral_v<Type>) {
          DumpInteger(value, out);
        } else if constexpr (std::is_same_v<Type, std::string>) {
          DumpString(value, out);
        } else if constexpr (std::is_same_v<Type, Array>) {
          out += '[';
          for (const JsonValue& element : value) {
            // Comparing addresses finds the first element without an index; the others get a comma
            // before them.
            if (&element != value.data()) out += ',';
            element.Dump(out);
          }
          out += ']';
        } else {
          out += '{';
          for (const auto& [key, member] : value) {
            if (&key != &value.front().first) out += ',';
            DumpString(key, out);
            out += ':';
            member.Dump(out);
          }
          out += '}';
        }
      },
      value_);
}

}  // namespace vornkel::format
