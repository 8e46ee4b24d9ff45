#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace vornkel::format {

/// The tree that the writer builds and then prints: null, a bool, an integer, a double, a string,
/// an array, or an object whose keys keep the order in which they were added. Tearing a tree down
/// only frees it, and never allocates, so a tree may unwind from a failed allocation. Every change
/// either happens whole or, when it throws, leaves the tree as it was.
class JsonValue {
 public:
  class Element;
  using Array = std::vector<JsonValue>;
  using Member = std::pair<std::string, JsonValue>;
  using Object = std::vector<Member>;

  JsonValue() = default;
  JsonValue(std::nullptr_t) {}
  JsonValue(bool value) : value_(value) {}
  template <std::integral Integer>
  requires(!std::same_as<Integer, bool>) JsonValue(Integer value) {
    if constexpr (std::is_signed_v<Integer>) {
      value_ = static_cast<std::int64_t>(value);
    } else {
      value_ = static_cast<std::uint64_t>(value);
    }
  }
  JsonValue(double value) : value_(value) {}
  JsonValue(const char* text) : value_(std::string(text)) {}
  JsonValue(std::string text) : value_(std::move(text)) {}
  template <class Item>
  JsonValue(const std::vector<Item>& items) : value_(Array(items.begin(), items.end())) {}

  /// An object when every element is a pair of a string and a value, as in
  /// `{{"id", "e1"}, {"faces", faces}}`, and an array otherwise. The elements' values are moved.
  JsonValue(std::initializer_list<Element> elements);

  static JsonValue array() { return JsonValue(Array()); }
  static JsonValue object() { return JsonValue(Object()); }

  /// The member named `key`, added as null if the object has none. Null becomes an object.
  JsonValue& operator[](std::string_view key);

  /// Null becomes an array.
  void push_back(JsonValue value) { emplace_back(std::move(value)); }
  template <class... Arguments>
  JsonValue& emplace_back(Arguments&&... arguments) {
    if (std::holds_alternative<std::nullptr_t>(value_)) {
      Array array;
      array.emplace_back(std::forward<Arguments>(arguments)...);
      value_ = std::move(array);
    } else {
      As<Array>().emplace_back(std::forward<Arguments>(arguments)...);
    }
    return As<Array>().back();
  }

  /// The number of elements or members; 0 for null, 1 for any other scalar.
  std::size_t size() const;
  bool empty() const { return size() == 0; }

  /// The members of an object, in order; none for null.
  std::span<Member> items();

  /// The member `key` when it is a string, else `fallback`.
  std::string value(std::string_view key, const std::string& fallback) const;

  /// The compact text, as one line without spaces.
  std::string dump() const;

 private:
  explicit JsonValue(Array array) : value_(std::move(array)) {}
  explicit JsonValue(Object object) : value_(std::move(object)) {}

  /// Throws `std::logic_error` when the value holds another type.
  template <class Type>
  Type& As() {
    if (Type* value = std::get_if<Type>(&value_)) return *value;
    throw std::logic_error("a JSON value of another type");
  }
  template <class Type>
  const Type& As() const {
    return const_cast<JsonValue*>(this)->As<Type>();
  }

  void Dump(std::string& text) const;

  std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, Array,
               Object>
      value_;
};

/// An element of an initialiser list. It owns its value, which the list's constructor moves out,
/// so that large arrays are not copied into the tree.
class JsonValue::Element {
 public:
  // The constraint leaves an element itself to the copy and move constructors, which the check
  // does not see.
  template <class Type>  // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
  requires std::constructible_from<JsonValue, Type> Element(Type&& value)
      : value_(std::forward<Type>(value)) {}
  Element(std::initializer_list<Element> elements) : value_(elements) {}

 private:
  friend class JsonValue;
  mutable JsonValue value_;
};

}  // namespace vornkel::format
