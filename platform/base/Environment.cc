/*
 * Reads and writes environment variables through the os layer, and turns their text into strings,
 * switches or whole numbers. A read that fails leaves the caller's value as it was, so a default
 * can be set beforehand.
 */
#include <charconv>
#include <string_view>

#include <VORNBase/Environment.h>

#include "platform/os/System.h"

namespace {

struct Spelling {
  const char* text;
  bool value;
};

constexpr Spelling kBoolSpellings[] = {
    {"1", true},  {"true", true},   {"yes", true}, {"on", true},
    {"0", false}, {"false", false}, {"no", false}, {"off", false},
};

VORNResult ResultOf(bool succeeded) {
  return succeeded ? VORNResult::Success : VORNResult::Failure;
}

}  // namespace

VORNResult VORNEnvironment::GetVariable(const VORNString& name, VORNString& value) {
  const auto text = vorn::os::ReadEnvironment(name.str());
  if (text) value = *text;
  return ResultOf(text.has_value());
}

VORNResult VORNEnvironment::GetVariable(const VORNString& name, bool& value) {
  VORNString text;
  // The result can be ignored: an unset variable leaves `text` empty, which matches no spelling
  // and ends in `Failure`.
  GetVariable(name, text);
  for (const Spelling& spelling : kBoolSpellings) {
    if (text.compareToIgnoreCase(spelling.text) == 0) {
      value = spelling.value;
      return VORNResult::Success;
    }
  }
  return VORNResult::Failure;
}

VORNResult VORNEnvironment::GetVariable(const VORNString& name, int& value) {
  const std::string text = vorn::os::ReadEnvironment(name.str()).value_or("");
  const char* const end = text.data() + text.size();
  int number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be a number that fits an int: "12" gives 12, but "12ms" stops at the m and
  // fails, as do " 12" and "+12".
  if (error != std::errc() || stop != end) return VORNResult::Failure;
  value = number;
  return VORNResult::Success;
}

bool VORNEnvironment::IsSwitchedOn(const VORNString& name) {
  // Stays false for an unset variable and for text that is no known spelling.
  bool value = false;
  GetVariable(name, value);
  return value;
}

VORNResult VORNEnvironment::SetVariable(const VORNString& name, const VORNString& value) {
  return ResultOf(vorn::os::WriteEnvironment(name.str(), value.str()));
}

VORNResult VORNEnvironment::UnsetVariable(const VORNString& name) {
  return ResultOf(vorn::os::WriteEnvironment(name.str(), std::nullopt));
}
