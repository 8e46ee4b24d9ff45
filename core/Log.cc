#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <VORNBase/Exception.h>
#include <VORNBase/FilePath.h>
#include <VORNBase/Logger.h>
#include <VORNBase/Messages.h>
#include <VORNBase/OutputStream.h>
#include <VORNBase/Uuid.h>
#include <VORNKel/Log.h>
#include <VORNKel/Policy.h>

#include "core/LogText.h"
#include "core/PolicyQueries.h"

namespace vornkel {
namespace {

// The file to which append mode writes in this process; empty until one was opened.
VORNString active_log_file_path;

struct LoggingParameters {
  VORNString directory;
  VORNString file_name;
  VORNKelLoggingModeType mode;
  VORNKelLogEventLevelType level;
};

bool HasOption(const VORNKelOptions* list, const char* name) {
  VORNKelOption option;
  return list && list->GetOption(name, option).IsSuccess();
}

template <class Enum>
Enum EnumOption(const VORNKelPolicy& policy, const char* name) {
  const VORNKelOptions* list = GeneralOptions(policy);
  if (const auto value = OptionValue<int>(list, name)) return static_cast<Enum>(*value);
  return HasOption(list, name) ? Enum::Invalid : Enum::None;
}

// Nothing when the policy does not speak of logging at all.
std::optional<LoggingParameters> GetLoggingParameters(const VORNKelPolicy& policy) {
  constexpr std::array kNames = {kLogDirectoryOption, kLogFileNameOption, kLoggingModeOption,
                                 kLogEventLevelOption, kLogFileEncodingOption};
  const VORNKelOptions* list = GeneralOptions(policy);
  if (std::none_of(kNames.begin(), kNames.end(),
                   [&](auto name) { return HasOption(list, name); })) {
    return std::nullopt;
  }
  return LoggingParameters{
      .directory = OptionValue<VORNString>(list, kLogDirectoryOption).value_or(""),
      .file_name = OptionValue<VORNString>(list, kLogFileNameOption).value_or(""),
      .mode = VORNKelLog::GetLoggingModeFromPolicy(policy),
      .level = VORNKelLog::GetLogEventLevelFromPolicy(policy)};
}

VORNEventLevel ThresholdOf(VORNKelLogEventLevelType level) {
  using Level = VORNKelLogEventLevelType;
  constexpr std::array kThresholds = {
      VORNEventLevel::None,    VORNEventLevel::Error, VORNEventLevel::EntityFailure,
      VORNEventLevel::Warning, VORNEventLevel::Task,  VORNEventLevel::Entity,
      VORNEventLevel::Debug,   VORNEventLevel::Trace, VORNEventLevel::All};
  if (level < Level::Least || level > Level::All) level = Level::Default;
  return kThresholds[static_cast<int>(level) - static_cast<int>(Level::Least)];
}

const char* KindName(VORNKelLogKind kind) {
  switch (kind) {
    case VORNKelLogKind::Assembly:
      return "Asm";
    case VORNKelLogKind::Part:
      return "Part";
  }
  return "";
}

VORNString GenerateLogFileName(VORNKelLogKind kind) {
  const VORNString uuid = VORNCreateUuid();
  if (uuid.empty()) {
    throw VORNException(
        "Unable to generate a unique filename for log file.",
        "The logging feature in Veltrax on Windows platforms requires services from 'Rpcrt4.dll'.",
        "Ensure that 'Rpcrt4.dll' is present on the system, supply your own unique filename in the "
        "policy, or contact customer support.");
  }
  return VORNStringFormat("KEL_%s_%s_%s.log", KernelName(), KindName(kind), uuid.c_str());
}

VORNFilePath ChooseLogFile(VORNKelLogKind kind, const LoggingParameters& parameters) {
  const VORNFilePath directory(parameters.directory);
  if (!directory.DoesDirectoryExist()) {
    throw VORNException(
        "No logging output directory defined.",
        "The logging feature in Veltrax requires a user defined ouput directory.",
        "Specify a logging output directory in the policy or contact customer support.");
  }
  if (!active_log_file_path.empty()) return VORNFilePath(active_log_file_path);
  return directory +
         (parameters.file_name.empty() ? GenerateLogFileName(kind) : parameters.file_name);
}

// Sets `path` only when the file opened.
vorn::UniqueFile OpenLogFile(VORNKelLogKind kind, const LoggingParameters& parameters,
                             VORNString& path) {
  const bool append = parameters.mode == VORNKelLoggingModeType::Append;
  if (!append && parameters.mode != VORNKelLoggingModeType::Atomic) {
    throw VORNException("No logging mode defined.",
                        "The logging feature in Veltrax requires a user defined ouput file mode, "
                        "either atomic or append.",
                        "Specify a logging mode in the policy or contact customer support.");
  }
  if (!append) VORNKelLog::ClearActiveLogFilePath();

  const VORNFilePath chosen = ChooseLogFile(kind, parameters);
  vorn::UniqueFile file(chosen.OpenFile(append ? "a+" : "w+"));
  if (!file) return nullptr;
  path = chosen.GetPath();
  if (append) active_log_file_path = path;
  return file;
}

// The text of a log ends at its first NUL.
std::string TextOf(std::string contents) {
  contents.resize(std::min(contents.size(), contents.find('\0')));
  return contents;
}

std::string WithBanner(const std::string& text) {
  VORNStringOutputStream framed;
  VORNStreamFormatter out(&framed);
  out.Ruler().Line("Start Translation of Part Definition Document In Assembly").Ruler();
  out << text;
  out.Line("End Translation of Part Definition Document In Assembly").Ruler();
  return framed.GetText();
}

// Removes the first line from `text` and returns it.
std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find('\n'));
  text.remove_prefix(std::min(text.size(), line.size() + 1));
  return line;
}

// What follows the logger's header; empty when there is no such header.
std::string_view AfterHeader(std::string_view log) {
  constexpr int kRulerDashes = 80;
  constexpr int kLinesAfterRuler = 4;
  constexpr std::string_view kFirstLabel = "Translator Name    :";

  const std::string_view ruler = TakeLine(log);
  if (std::count(ruler.begin(), ruler.end(), '-') != kRulerDashes) return {};
  if (!log.starts_with(kFirstLabel)) return {};
  for (int i = 0; i < kLinesAfterRuler; ++i) TakeLine(log);
  if (log.starts_with('\r')) log.remove_prefix(1);
  return log;
}

}  // namespace
}  // namespace vornkel

VORNLogger* VORNKelLog::CreateLogger(const VORNKelPolicy& policy, VORNKelLogKind kind,
                                     VORNString& path) {
  const auto parameters = vornkel::GetLoggingParameters(policy);
  if (!parameters) return nullptr;
  vorn::UniqueFile file = vornkel::OpenLogFile(kind, *parameters, path);
  if (!file) return nullptr;
  auto logger = std::make_unique<VORNLogger>();
  logger->Initialize(file.release(), vornkel::ThresholdOf(parameters->level));
  return logger.release();
}

void VORNKelLog::AppendLog(const VORNString& target, const VORNString& source, bool with_banner,
                           bool remove_source) {
  const VORNFilePath source_path(source);
  const VORNFilePath target_path(target);
  const std::optional<std::string> contents = source_path.ReadFile();
  // A log that is its own target already holds its text, and must not be removed.
  if (!contents || source_path.GetCanonical() == target_path.GetCanonical()) return;

  // Only an empty file is left out. One whose text ends at once, at a NUL, still gets its banner.
  const std::string text = vornkel::TextOf(*contents);
  const bool appended = contents->empty() ||
                        target_path.WriteFile("a+", with_banner ? vornkel::WithBanner(text) : text);
  if (appended && remove_source) source_path.RemoveFile();
}

void VORNKelLog::StripHeaderFromLog(const VORNString& path) {
  const VORNFilePath file(path);
  const std::string log = vornkel::TextOf(file.ReadFile().value_or(""));
  const std::string_view body = vornkel::AfterHeader(log);
  if (!body.empty()) file.WriteFile("w+", body);
}

void VORNKelLog::RemoveLog(const VORNString& path) {
  if (VORNFilePath(path).RemoveFile().IsFailure()) {
    VORNWarning::Printf("Unable to remove log file: %s\n", path.c_str());
  }
}

void VORNKelLog::ClearActiveLogFilePath() { vornkel::active_log_file_path = VORNString(); }

VORNKelLoggingModeType VORNKelLog::GetLoggingModeFromPolicy(const VORNKelPolicy& policy) {
  return vornkel::EnumOption<VORNKelLoggingModeType>(policy, vornkel::kLoggingModeOption);
}

VORNKelLogEventLevelType VORNKelLog::GetLogEventLevelFromPolicy(const VORNKelPolicy& policy) {
  return vornkel::EnumOption<VORNKelLogEventLevelType>(policy, vornkel::kLogEventLevelOption);
}
