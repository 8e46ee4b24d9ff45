/*
 * Follows messages from the static calls that send them to the places where they end: the log file
 * of a VORNLogger, the listeners on the event bus, or the standard error. The bus is shared by the
 * whole process, so each test has to leave it without listeners of its own.
 */
#include <algorithm>
#include <memory>

#include <VORNBase/Logger.h>
#include <VORNBase/Messages.h>

#include <gmock/gmock.h>

#include "tests/support/EventCapture.h"
#include "tests/support/Files.h"

namespace vornkel::test {
namespace {

/// What follows the header, which must be there.
std::string Body(const std::string& log) {
  const std::string ruler = std::string(80, '-') + "\n";
  EXPECT_THAT(log, testing::StartsWith(ruler + "Translator Name    : N"));
  // The search starts behind the opening ruler and so finds the closing one. Both rulers and the
  // three lines between them make up the five lines counted next.
  const std::size_t end = log.find(ruler, ruler.size()) + ruler.size();
  EXPECT_EQ(std::count(log.begin(), log.begin() + end, '\n'), 5);
  return log.substr(end);
}

TEST(Logger, WritesAtOnceWhatReachesItsThreshold) {
  const ScratchDirectory scratch;
  // The older text must be gone: opening by path starts the file anew.
  const VORNFilePath path(scratch.Write("log", "an older log"));
  VORNLogger logger;
  ASSERT_TRUE(logger.Initialize(path, VORNEventLevel::Task).IsSuccess());

  const std::string long_text(5000, 'x');
  VORNTest::Printf("too small a matter");
  // Text sent as it is may hold percent signs, which must not be taken for a format.
  VORNInfo::PrintfAsItIs("100%s %n");
  VORNWarningEvent::Fire("%s again");
  // A message that ends its own line gets no second line end.
  VORNWarning::Printf("%s\n", long_text.c_str());
  VORNError::Printf("Annotation %d could not be obtained.", 3);
  const std::string expected =
      "100%s %n\nWarning: %s again\n" + long_text + "\nAnnotation 3 could not be obtained.\n";
  // Read while the logger is still open, so each message must have reached the file without
  // waiting for Finalize.
  EXPECT_EQ(Body(ReadTextFile(path.GetPath())), expected);

  logger.Finalize();
  VORNInfo::PrintfAsItIs("too late");
  EXPECT_EQ(Body(ReadTextFile(path.GetPath())), expected);
}

TEST(Logger, ContinuesAFileWithoutASecondHeader) {
  const ScratchDirectory scratch;
  const VORNFilePath path(scratch.PathOf("log"));
  for (const char* text : {"first", "second"}) {
    VORNLogger logger;
    logger.Initialize(path.OpenFile("a+"), VORNEventLevel::All);
    VORNInfo::PrintfAsItIs(text);
  }
  EXPECT_EQ(Body(ReadTextFile(path.GetPath())), "first\nsecond\n");
  EXPECT_TRUE(VORNLogger().Initialize(path + "not a directory", VORNEventLevel::All).IsFailure());
  // Neither the loggers that have ended nor the one that failed to start may stay subscribed.
  EXPECT_FALSE(VORCEventBus::HasListeners());
}

TEST(Messages, OnlyPrintedWarningsAndErrorsReachTheStandardErrorAndOnlyUnheard) {
  testing::internal::CaptureStderr();
  VORNInfo::Printf("information");
  VORNWarningEvent::Fire("event");
  VORNWarning::Printf("unheard");
  {
    // While this listener lives, the error goes to it and not to the standard error.
    const EventCapture listener;
    VORNError::Printf("heard");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "unheard\n");
}

TEST(EventBus, AListenerMayEndAnotherWhileItHandlesAnEvent) {
  struct Ender : VORCEventListener {
    void HandleEvent(const VORCEvent&) override { victim.reset(); }
    std::unique_ptr<EventCapture> victim;
  } ender;
  VORCEventBus::Subscribe(ender);
  ender.victim = std::make_unique<EventCapture>();
  // Subscribed behind the victim. Ending the victim in the middle of an event must neither skip
  // this listener nor serve it twice.
  const EventCapture last;
  VORNInfo::PrintfAsItIs("once");
  VORCEventBus::Unsubscribe(ender);
  EXPECT_EQ(last.Text(), "once\n");
}

}  // namespace
}  // namespace vornkel::test
