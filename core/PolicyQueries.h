#pragma once

#include <optional>

#include <VORNKel/Policy.h>
#include <VORNVeltrax/RepType.h>

// What the importers and exporters ask of a policy.
namespace vornkel {

/// The key of the options that hold for every format.
inline constexpr const char* kAllFormats = "*";

/// The general options that set up the log.
inline constexpr const char* kLogDirectoryOption = "*.*.*.LoggingOutputDirectory";
inline constexpr const char* kLogFileNameOption = "*.*.*.LogFileName";
inline constexpr const char* kLoggingModeOption = "*.*.*.LoggingMode";
inline constexpr const char* kLogEventLevelOption = "*.*.*.LogEventLevel";
inline constexpr const char* kLogFileEncodingOption = "*.*.*.LogFileEncoding";

/// The general options under "*", or null.
const VORNKelOptions* GeneralOptions(const VORNKelPolicy& policy);

/// Adds `option` to those, in place of any of its name.
void SetGeneralOption(VORNKelPolicy& policy, const VORNKelOption& option);

/// The value of the option of exactly that name. Nothing when there is no list, no such option, or
/// it holds no T.
template <class T>
std::optional<T> OptionValue(const VORNKelOptions* list, const VORNString& name) {
  VORNKelOption option;
  T value{};
  if (list && list->GetOption(name, option).IsSuccess() && option.GetValue(value).IsSuccess()) {
    return value;
  }
  return std::nullopt;
}

/// True unless the mechanical options under "*" switch PMI and manufacturing data off.
bool WantsPMIAndManufacturing(const VORNKelPolicy& policy);

/// What is translated of an assembly.
VORNRepTypes AssemblyRepresentations(const VORNKelPolicy& policy);

/// What is translated of a part, with `others` ("+Geometry") in their place among them.
VORNRepTypes PartRepresentations(const VORNKelPolicy& policy, const VORNString& others);

/// The name of the import option that chooses the configuration of a `format` document.
VORNString ConfigNameOption(const VORNString& format);

/// The framework's default options, then all those of the policy.
VORNOptions DefaultAndPolicyOptions(const VORNKelPolicy& policy);

/// Whether the environment switch "VORNRepresentationBRepOnly" is on now.
bool IsBRepOnlySwitchOn();

}  // namespace vornkel
