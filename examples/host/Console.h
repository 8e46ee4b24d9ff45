#pragma once

#include <string>
#include <string_view>

#include <VORNBase/Exception.h>
#include <VORNBase/String.h>
#include <VORNCommon/Event.h>
#include <VORNKel/Converter.h>

namespace example {

/// Outside text, from a file or a child process, with its control characters written as escapes,
/// so that it can neither steer the terminal nor forge a line of the report.
std::string Escaped(std::string_view text);
inline std::string Escaped(const VORNString& text) { return Escaped(std::string_view(text.str())); }

/// What the host tells beside its report, on the standard error: each failure, with the part that
/// it concerns, and the library's warnings. On a terminal it also keeps one line up to date with
/// how far the long work is; the report itself stays the same wherever it goes.
class Console final : public VORCEventListener {
 public:
  /// Hears the warnings from now on. Shows progress only when the standard output is a terminal.
  Console();
  ~Console() override;
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  /// The progress hook belongs to the whole process and outlives `converter`, through which this
  /// sets it; remove it with `SetProgressCallBack(nullptr)` before the console goes.
  void HookProgress(VORNKelConverter& converter);

  /// A stage of `total` steps (0: not counted), each ended by `Step`, shown as "Stage: 2 of 5".
  void BeginStage(std::string name, int total = 0);
  void Step();
  /// Clears the line, for the report to go on.
  void EndStage();

  /// The part that the failures and warnings from now on concern. Empty: the whole document.
  void SetSubject(std::string subject) { subject_ = std::move(subject); }

  /// Each escapes the text that it is given.
  void Failure(std::string_view text);
  void Failure(const VORNException& error);
  void Warning(std::string_view text);
  void Note(std::string_view text);

  bool HasFailed() const { return failed_; }

  void HandleEvent(const VORCEvent& event) override;

 private:
  static void OnProgress(double fraction, bool& abort);

  void Print(std::string_view kind, const std::string& text);
  void Draw();
  void Clear();

  const bool terminal_;
  bool failed_ = false;
  std::string subject_;

  std::string stage_;  // Empty: no stage, so no line.
  int total_ = 0;
  int done_ = 0;
  double fraction_ = 0;    // Of the conversion under way, as the hook last told.
  std::size_t drawn_ = 0;  // The length of the line on the screen.
};

}  // namespace example
