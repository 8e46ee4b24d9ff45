#include <VORNBase/OutputStream.h>

// Defined here too, so that a host of the library can bind them by reference.
constexpr const char* VORNStreamFormatter::kEndLine;
constexpr const char* VORNStreamFormatter::kRuler;

static_assert(std::string_view(VORNStreamFormatter::kRuler).size() == 80);

VORNOutputStream::~VORNOutputStream() = default;

void VORNStringOutputStream::Write(std::string_view text) { text_ += text; }

VORNStreamFormatter& VORNStreamFormatter::operator<<(std::string_view text) {
  if (stream_) stream_->Write(text);
  return *this;
}

VORNStreamFormatter& VORNStreamFormatter::operator<<(const char* text) {
  return *this << std::string_view(text ? text : "");
}

VORNStreamFormatter& VORNStreamFormatter::operator<<(const std::string& text) {
  return *this << std::string_view(text);
}

VORNStreamFormatter& VORNStreamFormatter::operator<<(const VORNString& text) {
  return *this << text.str();
}

VORNStreamFormatter& VORNStreamFormatter::operator<<(int number) {
  return *this << std::to_string(number);
}
