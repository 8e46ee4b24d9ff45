#include <cstdarg>
#include <cstdio>
#include <utility>

#include <VORNBase/Messages.h>
#include <VORNBase/OutputStream.h>

namespace {

void Print(VORNEventLevel level, VORNString text) {
  const VORNMessageEvent event(level, std::move(text));
  if (VORCEventBus::HasListeners()) {
    VORCEventBus::Fire(event);
  } else if (level >= VORNEventLevel::Warning) {
    VORNStringOutputStream line;
    event.GetFormattedDescription(&line);
    std::fputs(line.GetText().c_str(), stderr);
  }
}

}  // namespace

VORNMessageEvent::VORNMessageEvent(VORNEventLevel level, VORNString text)
    : VORCEvent(level), text_(std::move(text)) {}

void VORNMessageEvent::GetFormattedDescription(VORNOutputStream* stream) const {
  VORNStreamFormatter out(stream);
  out << text_;
  if (!text_.str().ends_with('\n')) out << VORNStreamFormatter::kEndLine;
}

VORCEvent* VORNMessageEvent::Clone() const { return new VORNMessageEvent(*this); }

VORNWarningEvent::VORNWarningEvent(const VORNString& text)
    : VORNMessageEvent(VORNEventLevel::Warning, text) {}

void VORNWarningEvent::Fire(const VORNString& text) { VORCEventBus::Fire(VORNWarningEvent(text)); }

void VORNWarningEvent::GetFormattedDescription(VORNOutputStream* stream) const {
  VORNStreamFormatter(stream) << "Warning: ";
  VORNMessageEvent::GetFormattedDescription(stream);
}

VORCEvent* VORNWarningEvent::Clone() const { return new VORNWarningEvent(*this); }

void VORNInfo::PrintfAsItIs(const VORNString& text) { Print(VORNEventLevel::Task, text); }

void VORNTest::Printf(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  Print(VORNEventLevel::Trace, VORNStringFormatV(format, arguments));
  va_end(arguments);
}

void VORNInfo::Printf(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  Print(VORNEventLevel::Task, VORNStringFormatV(format, arguments));
  va_end(arguments);
}

void VORNWarning::Printf(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  Print(VORNEventLevel::Warning, VORNStringFormatV(format, arguments));
  va_end(arguments);
}

void VORNError::Printf(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  Print(VORNEventLevel::Error, VORNStringFormatV(format, arguments));
  va_end(arguments);
}
