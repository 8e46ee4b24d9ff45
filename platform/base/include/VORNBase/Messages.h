#pragma once

#include <VORNBase/Export.h>
#include <VORNBase/String.h>
#include <VORNCommon/Event.h>

// Printed text travels on the event bus as a `VORNMessageEvent`, and so reaches the open logs. When
// nothing listens, printed warnings and errors go to the standard error and the rest is dropped.
// Text from outside is always an argument, never the format.

/// A line of text. Its description is the text, with a line end added if it lacks one.
class VORN_API VORNMessageEvent : public VORCEvent {
 public:
  VORNMessageEvent(VORNEventLevel level, VORNString text);

  void GetFormattedDescription(VORNOutputStream* stream) const override;
  VORCEvent* Clone() const override;

  const VORNString& GetText() const { return text_; }

 private:
  VORNString text_;
};

/// A warning for the log and other listeners only, described as "Warning: " and the text.
class VORN_API VORNWarningEvent : public VORNMessageEvent {
 public:
  explicit VORNWarningEvent(const VORNString& text);
  static void Fire(const VORNString& text);

  void GetFormattedDescription(VORNOutputStream* stream) const override;
  VORCEvent* Clone() const override;
};

/// Prints at `VORNEventLevel::Trace`.
class VORN_API VORNTest {
 public:
  static void Printf(const char* format, ...) VORN_PRINTF(1, 2);
};

/// Prints at `VORNEventLevel::Task`.
class VORN_API VORNInfo {
 public:
  static void Printf(const char* format, ...) VORN_PRINTF(1, 2);
  /// Prints the text without reading it as a format.
  static void PrintfAsItIs(const VORNString& text);
};

/// Prints at `VORNEventLevel::Warning`.
class VORN_API VORNWarning {
 public:
  static void Printf(const char* format, ...) VORN_PRINTF(1, 2);
};

/// Prints at `VORNEventLevel::Error`.
class VORN_API VORNError {
 public:
  static void Printf(const char* format, ...) VORN_PRINTF(1, 2);
};
