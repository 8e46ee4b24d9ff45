#pragma once

#include <cstdio>
#include <memory>

#include <VORNBase/Export.h>
#include <VORNBase/FilePath.h>
#include <VORNBase/OutputStream.h>
#include <VORNCommon/Event.h>

/// Writes the descriptions of the events at or above a threshold, from `Initialize` until
/// `Finalize` or destruction. Each description is flushed at once, so a crash loses nothing.
///
/// A log begins with a header of five lines: a ruler, "Translator Name    : ...", two more fields
/// and a ruler. A file that already holds text is continued without a second header.
class VORN_API VORNLogger : public VORCEventListener {
 public:
  VORNLogger() = default;
  VORNLogger(const VORNLogger&) = delete;
  VORNLogger& operator=(const VORNLogger&) = delete;

  void HandleEvent(const VORCEvent& event) override;
  ~VORNLogger() override;

  // Each ends the previous log, and fails when there is nothing to write to.

  /// The stream stays the caller's and must outlive the log.
  virtual VORNResult Initialize(VORNOutputStream* stream, VORNEventLevel threshold);
  /// Takes the file over and closes it.
  virtual VORNResult Initialize(std::FILE* file, VORNEventLevel threshold);
  /// Replaces the file's contents.
  virtual VORNResult Initialize(const VORNFilePath& path, VORNEventLevel threshold);

  /// Stops listening and closes the file. May be called again.
  virtual void Finalize();

  /// A process-wide note of the latest translation's log, for error reports.
  static VORNString GetLastKnownLogFilePath();
  static void SetLastKnownLogFilePath(const VORNString& path);

 private:
  void Listen(VORNOutputStream& stream, VORNEventLevel threshold);

  std::unique_ptr<VORNOutputStream> file_;
  VORNOutputStream* stream_ = nullptr;  // `file_` or the caller's; null when no log is open
  VORNEventLevel threshold_ = VORNEventLevel::None;
};
