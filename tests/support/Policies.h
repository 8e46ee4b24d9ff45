#pragma once

#include <initializer_list>

#include <VORNKel/Log.h>
#include <VORNKel/Policy.h>

namespace vornkel::test {

/// A list of options: `ListOf({{"A", 1}, {"B", "text"}})`.
inline VORNKelOptions ListOf(std::initializer_list<VORNKelOption> options) {
  VORNKelOptions list;
  for (const VORNKelOption& option : options) list.AddOption(option);
  return list;
}

/// A policy with these general options under "*".
inline VORNKelPolicy GeneralPolicy(std::initializer_list<VORNKelOption> options) {
  const VORNKelOptions list = ListOf(options);
  VORNKelPolicy policy;
  policy.AddOrUpdateGeneralOptions("*", &list);
  return policy;
}

/// A policy that asks for a log in `directory`; without a file name, under a generated one.
inline VORNKelPolicy LoggingPolicy(const VORNString& directory, const VORNString& file_name = {},
                                   VORNKelLoggingModeType mode = VORNKelLoggingModeType::Atomic,
                                   int event_level = 5) {
  return GeneralPolicy({{"*.*.*.LoggingOutputDirectory", directory},
                        {"*.*.*.LogFileName", file_name},
                        {"*.*.*.LoggingMode", static_cast<int>(mode)},
                        {"*.*.*.LogEventLevel", event_level}});
}

}  // namespace vornkel::test
