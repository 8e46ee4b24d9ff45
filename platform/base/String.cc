#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

#include <VORNBase/String.h>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

void AppendUtf8(char32_t character, std::string& out) {
  if (character > kLastCharacter || IsHighSurrogate(character) || IsLowSurrogate(character)) {
    character = kReplacementCharacter;
  }
  constexpr char32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
  out += static_cast<char>(kLeadBits[trailing] | (character >> (6 * trailing)));
  for (int i = trailing - 1; i >= 0; --i) {
    out += static_cast<char>(0x80 | ((character >> (6 * i)) & 0x3F));
  }
}

char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

VORNString::VORNString(const wchar_t* wide) {
  for (; wide && *wide; ++wide) {
    auto character = static_cast<char32_t>(*wide);
    if (const auto next = static_cast<char32_t>(wide[1]);
        IsHighSurrogate(character) && IsLowSurrogate(next)) {
      character = 0x10000 + ((character & 0x3FF) << 10) + (next & 0x3FF);
      ++wide;
    }
    AppendUtf8(character, text_);
  }
}

int VORNString::compareToIgnoreCase(const VORNString& other) const {
  // Byte by byte, as `compareTo` compares, without lower-case copies of the two texts.
  const auto lower = [](char c) { return static_cast<unsigned char>(ToLower(c)); };
  const auto [mine, theirs] = std::ranges::mismatch(text_, other.text_, {}, lower, lower);
  if (mine != text_.end() && theirs != other.text_.end()) {
    return lower(*mine) < lower(*theirs) ? -1 : 1;
  }
  return text_.size() < other.text_.size() ? -1 : text_.size() > other.text_.size() ? 1 : 0;
}

unsigned VORNString::hashCode() const {
  unsigned hash = 0;
  for (const char c : text_) hash = hash * 31 + static_cast<unsigned char>(c);
  return hash;
}

VORNString VORNString::toLowerCase() const {
  std::string lower = text_;
  std::transform(lower.begin(), lower.end(), lower.begin(), ToLower);
  return lower;
}

std::ostream& operator<<(std::ostream& out, const VORNString& text) { return out << text.str(); }

std::string VORNStringAsciiCharUtil(const VORNString& text, char replacement) {
  std::string ascii;
  for (const char c : text.str()) {
    const auto byte = static_cast<unsigned char>(c);
    const bool continues_character = (byte & 0xC0) == 0x80;
    if (!continues_character) ascii += byte < 0x80 ? c : replacement;
  }
  return ascii;
}

VORNString VORNStringFromULong(unsigned long value) { return std::to_string(value); }

bool VORNStringToDouble(const VORNString& text, double& value) {
  std::string_view digits = text.str();
  while (digits.starts_with(' ')) digits.remove_prefix(1);
  while (digits.ends_with(' ')) digits.remove_suffix(1);
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

  double parsed = 0;
  const char* last = digits.data() + digits.size();
  const auto [end, error] = std::from_chars(digits.data(), last, parsed);
  if (error != std::errc() || end != last || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

VORNString VORNStringFormat(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  VORNString text = VORNStringFormatV(format, arguments);
  va_end(arguments);
  return text;
}

VORNString VORNStringFormatV(const char* format, std::va_list arguments) {
  std::va_list measured;
  va_copy(measured, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measured);
  va_end(measured);

  std::string text(std::max(length, 0), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  return text;
}
