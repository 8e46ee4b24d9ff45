#pragma once

#include <compare>
#include <cstdarg>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include <VORNBase/Export.h>

/// A text, held as UTF-8. Comparisons are byte by byte unless their name says otherwise.
class VORN_API VORNString {
 public:
  VORNString() = default;
  /// Null stands for the empty text.
  VORNString(const char* utf8) : text_(utf8 ? utf8 : "") {}
  VORNString(std::string utf8) : text_(std::move(utf8)) {}
  explicit VORNString(std::string_view utf8) : text_(utf8) {}
  /// From UTF-16 or UTF-32, whichever `wchar_t` holds. What is no character becomes U+FFFD.
  VORNString(const wchar_t* wide);

  const std::string& str() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  bool empty() const { return text_.empty(); }

  bool equals(const VORNString& other) const { return text_ == other.text_; }
  /// Below, at or above 0 as this text sorts before, with or after `other`.
  int compareTo(const VORNString& other) const { return text_.compare(other.text_); }
  /// As `compareTo`, taking ASCII letters in lower case.
  int compareToIgnoreCase(const VORNString& other) const;
  /// The same in every process and on every system.
  unsigned hashCode() const;
  /// With ASCII letters in lower case.
  VORNString toLowerCase() const;

  VORNString& operator+=(const VORNString& tail) {
    text_ += tail.text_;
    return *this;
  }
  friend VORNString operator+(VORNString head, const VORNString& tail) {
    head += tail;
    return head;
  }
  friend bool operator==(const VORNString&, const VORNString&) = default;
  friend std::strong_ordering operator<=>(const VORNString&, const VORNString&) = default;

 private:
  std::string text_;
};

VORN_API std::ostream& operator<<(std::ostream& out, const VORNString& text);

template <>
struct std::hash<VORNString> {
  std::size_t operator()(const VORNString& text) const noexcept {
    return std::hash<std::string>()(text.str());
  }
};

/// `text` with `replacement` in place of each character outside ASCII.
VORN_API std::string VORNStringAsciiCharUtil(const VORNString& text, char replacement = '_');

/// `value` in decimal.
VORN_API VORNString VORNStringFromULong(unsigned long value);

/// Reads a finite decimal number that, blanks aside, fills the whole text, whatever the locale.
/// Leaves `value` alone when there is none.
VORN_API bool VORNStringToDouble(const VORNString& text, double& value);

/// What `printf` would write, whatever its length.
VORN_API VORNString VORNStringFormat(const char* format, ...) VORN_PRINTF(1, 2);
VORN_API VORNString VORNStringFormatV(const char* format, std::va_list arguments) VORN_PRINTF(1, 0);
