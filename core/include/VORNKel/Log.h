#pragma once

#include <VORNBase/String.h>
#include <VORNKel/Export.h>

class VORNKelPolicy;
class VORNLogger;

enum class VORNKelLogKind : int { Assembly = 1, Part = 2 };

/// The values of the option "*.*.*.LoggingMode".
enum class VORNKelLoggingModeType : int {
  Invalid = -1,  ///< The option is there, but is no int.
  None = 0,
  Atomic = 1,  ///< Every log rewrites its file.
  Append = 2,  ///< Every log of the process goes to the end of the file that was opened first.
};

/// The value of the option "*.*.*.LogEventLevel": from 1, which logs least, to 9, which logs
/// everything. Any other value logs as much as the default.
enum class VORNKelLogEventLevelType : int {
  Invalid = -1,
  None = 0,
  Least = 1,
  Default = 5,
  All = 9
};

/// The value of the option "*.*.*.LogFileEncoding". It has no effect: logs are UTF-8.
enum class VORNKelLogFileEncodingType : int {};

/// The log files of translations.
///
/// A policy asks for a log through its general options under "*": "*.*.*.LoggingOutputDirectory"
/// and "*.*.*.LoggingMode", and optionally "*.*.*.LogFileName" and "*.*.*.LogEventLevel".
class VORNKEL_API VORNKelLog {
 public:
  /// Opens the log that the policy asks for, sets `path` and gives a logger that the caller owns.
  /// Null, with `path` untouched, when the policy has no logging option or the file cannot be
  /// opened. Throws VORNException when the mode is not valid or the directory does not exist.
  static VORNLogger* CreateLogger(const VORNKelPolicy& policy, VORNKelLogKind kind,
                                  VORNString& path);

  /// Appends the log `source` to the log `target`. With `remove_source` the source is then
  /// deleted, unless its text could not be appended.
  static void AppendLog(const VORNString& target, const VORNString& source, bool with_banner,
                        bool remove_source);

  /// Removes the logger's header. A file that has none, or nothing else, stays as it is.
  static void StripHeaderFromLog(const VORNString& path);

  /// Deletes the file, and warns when that fails.
  static void RemoveLog(const VORNString& path);

  /// Lets the next append-mode log choose its own file, as an atomic-mode log also does.
  static void ClearActiveLogFilePath();

  /// Each gives None when the option is absent.
  static VORNKelLoggingModeType GetLoggingModeFromPolicy(const VORNKelPolicy& policy);
  static VORNKelLogEventLevelType GetLogEventLevelFromPolicy(const VORNKelPolicy& policy);
};
