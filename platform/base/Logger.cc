#include <chrono>
#include <mutex>
#include <utility>

#include <VORNBase/Logger.h>

#include "platform/os/System.h"

namespace {

class FileStream : public VORNOutputStream {
 public:
  explicit FileStream(vorn::UniqueFile file) : file_(std::move(file)) {}

  void Write(std::string_view text) override {
    // Others write to an open log too: a merge, or a second logger on the same path.
    std::fseek(file_.get(), 0, SEEK_END);
    std::fwrite(text.data(), 1, text.size(), file_.get());
    std::fflush(file_.get());
  }

 private:
  vorn::UniqueFile file_;
};

VORNString CurrentTime() {
  using namespace std::chrono;
  const auto now = floor<seconds>(system_clock::now());
  const year_month_day date(floor<days>(now));
  const hh_mm_ss time(now - floor<days>(now));
  return VORNStringFormat(
      "%04d-%02u-%02u %02d:%02d:%02d UTC", int{date.year()}, unsigned{date.month()},
      unsigned{date.day()}, static_cast<int>(time.hours().count()),
      static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
}

// The merging of child logs relies on the first two lines, and on there being five.
void WriteHeader(VORNOutputStream& stream) {
  VORNStringOutputStream header;
  VORNStreamFormatter(&header)
      .Ruler()
      .Line("Translator Name    : Norvane 3D Veltrax")
      .Line("Process ID         : ", vorn::os::ProcessId())
      .Line("Start Time         : ", CurrentTime())
      .Ruler();
  stream.Write(header.GetText());
}

struct LastKnownLog {
  std::mutex mutex;
  VORNString path;
};

LastKnownLog& TheLastKnownLog() {
  static LastKnownLog log;
  return log;
}

}  // namespace

void VORNLogger::HandleEvent(const VORCEvent& event) {
  if (!stream_ || event.GetLevel() < threshold_) return;
  VORNStringOutputStream description;
  event.GetFormattedDescription(&description);
  stream_->Write(description.GetText());
}

VORNLogger::~VORNLogger() { VORNLogger::Finalize(); }

VORNResult VORNLogger::Initialize(VORNOutputStream* stream, VORNEventLevel threshold) {
  Finalize();
  if (!stream) return VORNResult::Failure;
  WriteHeader(*stream);
  Listen(*stream, threshold);
  return VORNResult::Success;
}

VORNResult VORNLogger::Initialize(std::FILE* file, VORNEventLevel threshold) {
  vorn::UniqueFile owned(file);
  Finalize();
  if (!file) return VORNResult::Failure;
  const bool holds_text = std::fseek(file, 0, SEEK_END) == 0 && std::ftell(file) > 0;
  file_ = std::make_unique<FileStream>(std::move(owned));
  if (!holds_text) WriteHeader(*file_);
  Listen(*file_, threshold);
  return VORNResult::Success;
}

VORNResult VORNLogger::Initialize(const VORNFilePath& path, VORNEventLevel threshold) {
  return Initialize(path.OpenFile("w"), threshold);
}

void VORNLogger::Finalize() {
  VORCEventBus::Unsubscribe(*this);
  stream_ = nullptr;
  file_.reset();
}

void VORNLogger::Listen(VORNOutputStream& stream, VORNEventLevel threshold) {
  stream_ = &stream;
  threshold_ = threshold;
  VORCEventBus::Subscribe(*this);
}

VORNString VORNLogger::GetLastKnownLogFilePath() {
  LastKnownLog& log = TheLastKnownLog();
  const std::lock_guard lock(log.mutex);
  return log.path;
}

void VORNLogger::SetLastKnownLogFilePath(const VORNString& path) {
  LastKnownLog& log = TheLastKnownLog();
  const std::lock_guard lock(log.mutex);
  log.path = path;
}
