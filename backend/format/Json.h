#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <VORNBase/FilePath.h>
#include <VORNBase/Point3D.h>
#include <VORNBase/String.h>
#include <VORNBase/Value.h>

#include "core/EnumNames.h"

namespace vornkel::format {

/// A fault in a file. The message names the file and the place.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonFile;

/// A place in a JSON file: a value, or a member that is absent. Whatever is asked of it is checked,
/// and throws `FormatError` when the file has something else. Good for as long as its file.
///
///     const double diameter = hole["diameter"].Get<double>();
///     const bool blind = hole["blind"].Get(false);
///     for (Json face : hole["faces"].Elements()) ...
class Json {
 public:
  /// A place that is absent and in no file.
  Json() = default;

  /// Whether the value is there.
  explicit operator bool() const { return file_ && !missing_key_; }
  bool IsString() const;
  bool IsNumber() const;
  bool IsArray() const;
  bool IsObject() const;

  /// A member of an object; the members of what is absent are absent. `key` must outlive the
  /// result.
  Json operator[](const char* key) const;
  /// The elements of an array; what is absent has none.
  std::vector<Json> Elements() const;
  /// This place, unless it is absent.
  const Json& Required() const;

  /// The value as a bool, an int, a float, a double, a VORNString, a VORNValue (any of those), a
  /// VORNPoint3D, or a std::array or std::vector of such.
  template <class T>
  T Get() const {
    T value{};
    Read(value);
    return value;
  }
  template <class T>
  T Get(T fallback) const {
    return *this ? Get<T>() : fallback;
  }
  template <class T>
  std::optional<T> Optional() const {
    return *this ? std::optional<T>(Get<T>()) : std::nullopt;
  }
  /// Overwrites `value` if the place is there.
  template <class T>
  void Update(T& value) const {
    if (*this) Read(value);
  }

  /// The enumerator that the string names.
  template <class E, std::size_t N>
  E Enum(const EnumName<E> (&names)[N]) const {
    const auto text = Get<VORNString>();
    for (const auto& [value, name] : names) {
      if (text == name) return value;
    }
    VORNString choices;
    for (const auto& [value, name] : names) {
      choices += VORNString(choices.empty() ? "" : ", ") + name;
    }
    Fail("\"" + text + "\" is none of " + choices);
  }
  template <class E, std::size_t N>
  E Enum(const EnumName<E> (&names)[N], E fallback) const {
    return *this ? Enum(names) : fallback;
  }

  /// Throws "<file>: at <JSON pointer>: <problem>".
  [[noreturn]] void Fail(const VORNString& problem) const;

  /// Calls `visit` with the key and the value of each member of the object, in the file's order;
  /// what is absent has none. One pass over the members beats many look-ups of keys that are rare.
  template <class Visit>
  void ForEachMember(Visit visit) const {
    if (!*this) return;
    const auto [first, last] = MemberSpan();
    for (Node node = first; node != last; node = NextMember(node)) {
      visit(KeyOf(node), Json(file_, ValueOf(node)));
    }
  }

 private:
  friend class JsonFile;

  // The parser's value, kept as its bytes so that the readers need not see the parser.
  using Node = std::array<std::uintptr_t, 2>;

  Json(const JsonFile* file, Node node, const char* missing_key = nullptr)
      : file_(file), node_(node), missing_key_(missing_key) {}

  void Expect(bool satisfied, const char* kind) const;

  void Read(bool& value) const;
  void Read(int& value) const;
  void Read(float& value) const;
  void Read(double& value) const;
  void Read(VORNString& value) const;
  void Read(VORNValue& value) const;
  void Read(VORNPoint3D& value) const;
  template <class T>
  void Read(std::optional<T>& value) const {
    value = Get<T>();
  }
  template <class T>
  void Read(std::vector<T>& values) const {
    values.clear();
    values.reserve(Required().ElementCount());
    ForEachElement([&values](Json element) { values.push_back(element.Get<T>()); });
  }
  template <class T, std::size_t N>
  void Read(std::array<T, N>& values) const {
    if constexpr (std::is_same_v<T, double>) {
      ReadNumbers(values.data(), N);
    } else {
      if (Required().ElementCount() != N) Fail("expected " + VORNStringFromULong(N) + " elements");
      ForEachElement(
          [&values, i = std::size_t{0}](Json element) mutable { element.Read(values[i++]); });
    }
  }
  // Placements are many, so their numbers are read in one go.
  void ReadNumbers(double* values, std::size_t count) const;

  // The members of an object, as places of the parser's iterator.
  std::pair<Node, Node> MemberSpan() const;
  static Node NextMember(Node node);
  static std::string_view KeyOf(Node node);
  static Node ValueOf(Node node);

  // The elements of an array, read in place: a whole array is rarely wanted as a list.
  std::size_t ElementCount() const;
  template <class Visit>
  void ForEachElement(Visit visit) const {
    const auto [first, last] = ElementSpan();
    for (Node node = first; node != last; node = NextElement(node)) visit(Json(file_, node));
  }
  std::pair<Node, Node> ElementSpan() const;
  static Node NextElement(Node node);

  const JsonFile* file_ = nullptr;     // Null for a place in no file.
  Node node_{};                        // The value; for an absent member, the object.
  const char* missing_key_ = nullptr;  // Set for an absent member.
};

/// A parsed file. The parsed document is a few flat buffers, so it is freed without allocating.
class JsonFile {
 public:
  /// Readers may recurse: no file nests deeper than this.
  static constexpr int kMaxDepth = 512;

  /// Throws `FormatError` when the file cannot be read or is not JSON, and `std::bad_alloc` when
  /// memory runs out.
  explicit JsonFile(VORNFilePath path);
  ~JsonFile();

  const VORNFilePath& Path() const { return path_; }
  Json Root() const;

 private:
  struct Tree;

  VORNFilePath path_;
  std::unique_ptr<const Tree> tree_;
};

}  // namespace vornkel::format
