#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <VORNBase/OutputStream.h>
#include <VORNCommon/Event.h>

namespace vornkel::test {

/// What a log would write for the event.
inline std::string Describe(const VORCEvent& event) {
  VORNStringOutputStream stream;
  event.GetFormattedDescription(&stream);
  return stream.GetText();
}

/// Records the events fired and the text printed during its life.
class EventCapture : private VORCEventListener {
 public:
  explicit EventCapture(VORNEventLevel threshold = VORNEventLevel::All) : threshold_(threshold) {
    VORCEventBus::Subscribe(*this);
  }
  EventCapture(const EventCapture&) = delete;
  EventCapture& operator=(const EventCapture&) = delete;
  ~EventCapture() override { VORCEventBus::Unsubscribe(*this); }

  /// One for each event, line ends included.
  const std::vector<std::string>& Descriptions() const { return descriptions_; }

  /// All of them, as a log would hold them.
  std::string Text() const {
    std::string text;
    for (const std::string& description : descriptions_) text += description;
    return text;
  }

  bool Contains(std::string_view piece) const { return Text().find(piece) != std::string::npos; }

 private:
  void HandleEvent(const VORCEvent& event) override {
    if (event.GetLevel() >= threshold_) descriptions_.push_back(Describe(event));
  }

  VORNEventLevel threshold_;
  std::vector<std::string> descriptions_;
};

}  // namespace vornkel::test
