#pragma once

#include <string>
#include <string_view>

#include <VORNBase/Export.h>
#include <VORNBase/String.h>

/// Somewhere to write UTF-8 text.
class VORN_API VORNOutputStream {
 public:
  virtual ~VORNOutputStream();
  virtual void Write(std::string_view text) = 0;
};

/// Collects the text in memory.
class VORN_API VORNStringOutputStream : public VORNOutputStream {
 public:
  void Write(std::string_view text) override;
  const std::string& GetText() const { return text_; }

 private:
  std::string text_;
};

/// Composes lines on a stream that it does not own; with a null stream it writes nothing.
///
///     VORNStreamFormatter out(stream);
///     out << VORNStreamFormatter::kRuler << VORNStreamFormatter::kEndLine;
///     out.Line("Start ", name);
class VORN_API VORNStreamFormatter {
 public:
  static constexpr const char* kEndLine = "\n";
  /// The log's separator: 80 dashes.
  static constexpr const char* kRuler =
      "--------------------------------------------------------------------------------";

  explicit VORNStreamFormatter(VORNOutputStream* stream) : stream_(stream) {}

  VORNStreamFormatter& operator<<(std::string_view text);
  VORNStreamFormatter& operator<<(const char* text);
  VORNStreamFormatter& operator<<(const std::string& text);
  VORNStreamFormatter& operator<<(const VORNString& text);
  VORNStreamFormatter& operator<<(int number);
  VORNStreamFormatter& operator<<(char) = delete;  // would be written as a number

  /// Writes the pieces and a line end.
  template <class... Pieces>
  VORNStreamFormatter& Line(const Pieces&... pieces) {
    return (*this << ... << pieces) << kEndLine;
  }
  VORNStreamFormatter& Ruler() { return Line(kRuler); }

 private:
  VORNOutputStream* stream_;
};
