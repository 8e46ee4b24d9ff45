// Failures, warnings and progress. The hook of progress is a plain function for the whole process,
// so it finds its console through a pointer of the whole process.

#include "Console.h"

#include <cstdio>
#include <iostream>

#include <VORNBase/Messages.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace example {
namespace {

// Null until HookProgress stores a console here, and again once that console is destroyed.
// OnProgress ignores its calls while this is null; a second console that hooks takes the place of
// the first.
Console* hooked = nullptr;

bool StandardOutputIsATerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stdout)) != 0;
#else
  return isatty(fileno(stdout)) != 0;
#endif
}

}  // namespace

std::string Escaped(std::string_view text) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // UTF-8's own control characters, U+0080 to U+009F, steer some terminals too.
    const bool c1 = byte == 0xc2 && i + 1 < text.size() &&
                    static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9f;
    if (c1) {
      // The increment consumes the second byte of the pair; without it the loop would copy that
      // byte out raw.
      const auto code = static_cast<unsigned char>(text[++i]);
      escaped += "\\u00";
      escaped += kDigits[code >> 4];
      escaped += kDigits[code & 0x0f];
    } else if (byte == '\n') {
      escaped += "\\n";
    } else if (byte == '\r') {
      escaped += "\\r";
    } else if (byte == '\t') {
      escaped += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      escaped += "\\x";
      escaped += kDigits[byte >> 4];
      escaped += kDigits[byte & 0x0f];
    } else {
      escaped += static_cast<char>(byte);
    }
  }
  return escaped;
}

Console::Console() : terminal_(StandardOutputIsATerminal()) { VORCEventBus::Subscribe(*this); }

Console::~Console() {
  // Unsubscribing comes first, so that no warning draws the line again after Clear has wiped it.
  VORCEventBus::Unsubscribe(*this);
  Clear();
  if (hooked == this) hooked = nullptr;
}

void Console::HookProgress(VORNKelConverter& converter) {
  if (!terminal_) return;
  hooked = this;
  converter.SetProgressCallBack(&Console::OnProgress);
}

void Console::BeginStage(std::string name, int total) {
  stage_ = std::move(name);
  total_ = total;
  done_ = 0;
  fraction_ = 0;
  Draw();
}

void Console::Step() {
  ++done_;
  // The next conversion starts from nothing; the old fraction would otherwise be shown as progress
  // of the part that follows.
  fraction_ = 0;
  Draw();
}

void Console::EndStage() {
  Clear();
  // With no stage, Draw returns at once, so a late call of the hook or a message brings no line
  // back.
  stage_.clear();
}

void Console::Failure(std::string_view text) {
  failed_ = true;
  Print("error", Escaped(text));
}

void Console::Failure(const VORNException& error) {
  failed_ = true;
  std::string text = Escaped(error.GetRequest());
  for (const VORNString* more : {&error.GetDiagnostic(), &error.GetAdvice()}) {
    // The line break is added after escaping; inside the call it would come out as the two
    // characters `\n`.
    if (!more->empty()) text += "\n  " + Escaped(*more);
  }
  Print("error", text);
}

void Console::Warning(std::string_view text) { Print("warning", Escaped(text)); }

void Console::Note(std::string_view text) { Print("note", Escaped(text)); }

void Console::HandleEvent(const VORCEvent& event) {
  if (event.GetKind() != VORCEventKind::Message || event.GetLevel() < VORNEventLevel::Warning)
    return;
  if (const auto* message = dynamic_cast<const VORNMessageEvent*>(&event)) {
    Warning(message->GetText().str());
  }
}

void Console::OnProgress(double fraction, bool& /*abort*/) {
  if (!hooked) return;
  hooked->fraction_ = fraction;
  hooked->Draw();
}

void Console::Print(std::string_view kind, const std::string& text) {
  // The progress line is wiped first, so that the message does not start in the middle of it, and
  // Draw restores it below. `subject_` and `text` are printed as they are, so callers must escape
  // them beforehand.
  Clear();
  std::cerr << kind << ": ";
  if (!subject_.empty()) std::cerr << subject_ << ": ";
  std::cerr << text << std::endl;
  Draw();
}

void Console::Draw() {
  if (!terminal_ || stage_.empty()) return;
  std::string line = stage_;
  if (total_ > 0) line += ": " + std::to_string(done_) + " of " + std::to_string(total_);
  // Cut off, not rounded: 0.426 shows as 42%. At 0 and at 1 the percentage is left out.
  if (fraction_ > 0 && fraction_ < 1) {
    line += " (" + std::to_string(static_cast<int>(fraction_ * 100)) + "% of the next)";
  }
  // Blanks wipe out what is left of a longer line; not every terminal knows the escape for it.
  const std::size_t length = line.size();
  // After a line of 30 characters, one of 24 gets 6 blanks. `drawn_` then becomes 24, since the
  // rest of the row is already blank.
  if (length < drawn_) line.append(drawn_ - length, ' ');
  std::cout << '\r' << line << std::flush;
  drawn_ = length;
}

void Console::Clear() {
  if (drawn_ == 0) return;
  std::cout << '\r' << std::string(drawn_, ' ') << '\r' << std::flush;
  drawn_ = 0;
}

}  // namespace example
