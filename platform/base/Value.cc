#include <array>
#include <charconv>
#include <string>

#include <VORNBase/Value.h>

namespace {

template <class T>
VORNResult CopyIfHeld(const T* held, T& value) {
  if (!held) return VORNResult::Failure;
  value = *held;
  return VORNResult::Success;
}

// The shortest text that reads back as the same number, in any locale.
template <class Number>
VORNString NumberToString(Number number) {
  std::array<char, 32> text;
  char* end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
  return VORNString(std::string(text.data(), end));
}

}  // namespace

VORNResult VORNValue::GetValue(double& value) const {
  return CopyIfHeld(std::get_if<double>(&value_), value);
}

VORNResult VORNValue::GetValue(int& value) const {
  return CopyIfHeld(std::get_if<int>(&value_), value);
}

VORNResult VORNValue::GetValue(bool& value) const {
  return CopyIfHeld(std::get_if<bool>(&value_), value);
}

VORNResult VORNValue::GetValue(VORNString& value) const {
  return CopyIfHeld(std::get_if<VORNString>(&value_), value);
}

VORNString VORNValue::ToString() const {
  if (const auto* number = std::get_if<double>(&value_)) return NumberToString(*number);
  if (const auto* number = std::get_if<int>(&value_)) return NumberToString(*number);
  if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? "true" : "false";
  if (const auto* text = std::get_if<VORNString>(&value_)) return *text;
  return {};
}

VORIValueImpl::~VORIValueImpl() = default;
