/*
 * Covers the life of a log file: choosing its name and mode from a policy, filtering by level,
 * stripping the header, appending one log to another and removing it. Most tests create a logger,
 * print through the global message functions and compare the file's text. The active log path of
 * append mode and the active system outlast a single logger, so the fixture resets both after each
 * test.
 */
#include <memory>
#include <string>

#include <VORNBase/Exception.h>
#include <VORNBase/Logger.h>
#include <VORNBase/Messages.h>
#include <VORNBase/Q9System.h>
#include <VORNKel/Log.h>

#include <gmock/gmock.h>

#include "tests/support/EventCapture.h"
#include "tests/support/Files.h"
#include "tests/support/Policies.h"

namespace vornkel::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;
using ::testing::StrEq;
using ::testing::ThrowsMessage;
using Mode = VORNKelLoggingModeType;

const std::string kRuler = std::string(80, '-') + "\n";

class Log : public testing::Test {
 protected:
  // Both settings are global to the process; left in place, they would change the file names and
  // paths that the next test expects.
  ~Log() override {
    VORNKelLog::ClearActiveLogFilePath();
    VORNQ9System::DeActivate();
  }

  // Opens the policy's log, prints `text` and closes it. The path; empty without a log.
  static VORNString Write(const VORNKelPolicy& policy, const char* text = "text",
                          VORNKelLogKind kind = VORNKelLogKind::Part) {
    VORNString path;
    const std::unique_ptr<VORNLogger> logger(VORNKelLog::CreateLogger(policy, kind, path));
    // A logger and a path come together or not at all.
    EXPECT_EQ(logger == nullptr, path.empty());
    VORNInfo::PrintfAsItIs(text);
    return path;
  }

  // The default level of 5 means a threshold of 50, as the table in LevelSetsTheThreshold shows.
  VORNKelPolicy Policy(const char* name, Mode mode = Mode::Atomic, int level = 5) const {
    return LoggingPolicy(directory_.Path(), name, mode, level);
  }

  ScratchDirectory directory_;
};

TEST_F(Log, NeedsEitherNoLoggingOptionOrAModeAndADirectory) {
  EXPECT_EQ(Write(VORNKelPolicy()), "");
  EXPECT_EQ(Write(GeneralPolicy({{"*.*.*.Other", 1}})), "");
  EXPECT_THAT(
      [] {
        // A single logging option is enough to demand a mode, whereas the unrelated option above
        // is ignored.
        Write(GeneralPolicy({{"*.*.*.LogFileEncoding", 1}}));
      },
      ThrowsMessage<VORNException>(StrEq("No logging mode defined.")));
  EXPECT_THAT([&] { Write(LoggingPolicy(directory_.PathOf("absent"))); },
              ThrowsMessage<VORNException>(StrEq("No logging output directory defined.")));
  EXPECT_THAT(directory_.List(), IsEmpty());
}

TEST_F(Log, TellsAnAbsentModeFromOneOfTheWrongType) {
  // Without the option the mode is None; the text "2" where an integer is expected gives Invalid,
  // so the two cases can be told apart.
  EXPECT_EQ(VORNKelLog::GetLoggingModeFromPolicy(VORNKelPolicy()), Mode::None);
  EXPECT_EQ(VORNKelLog::GetLoggingModeFromPolicy(GeneralPolicy({{"*.*.*.LoggingMode", "2"}})),
            Mode::Invalid);
}

TEST_F(Log, GeneratesANewNameFromKernelAndKind) {
  Write(Policy(""));
  Write(Policy(""));
  VORNQ9System::Activate(VORNSystemType::Parasolid);
  Write(Policy(""), "text", VORNKelLogKind::Assembly);

  const auto named = [](const std::string& prefix) {
    // The prefix is followed by 36 generated characters and the 4 of ".log".
    return AllOf(StartsWith(prefix), SizeIs(prefix.size() + 36 + 4), EndsWith(".log"));
  };
  // The assembly log was written last but is listed first, because "P" sorts before "_". With no
  // active system the kernel's place in the name is empty, which leaves two underscores.
  EXPECT_THAT(directory_.List(),
              ElementsAre(named("KEL_Parasolid_Asm_"), named("KEL__Part_"), named("KEL__Part_")));
}

TEST_F(Log, LevelSetsTheThreshold) {
  // A higher level lowers the threshold and so lets more through. Levels outside 1 to 9 act like
  // level 5.
  const struct {
    int level;
    int threshold;
  } cases[] = {{1, 999}, {2, 90}, {3, 80}, {4, 70}, {5, 50},  {6, 30},
               {7, 20},  {8, 10}, {9, 0},  {0, 50}, {12, 50}, {-1, 50}};
  for (const auto& [level, threshold] : cases) {
    VORNString path;
    const std::unique_ptr<VORNLogger> logger(
        VORNKelLog::CreateLogger(Policy("a.log", Mode::Atomic, level), VORNKelLogKind::Part, path));
    // One event just under the threshold and one exactly on it: the limit itself is included.
    logger->HandleEvent(VORNMessageEvent(VORNEventLevel{threshold - 1}, "<below>"));
    logger->HandleEvent(VORNMessageEvent(VORNEventLevel{threshold}, "<at>"));
    const std::string log = ReadTextFile(path);
    EXPECT_THAT(log, Not(HasSubstr("<below>"))) << level;
    EXPECT_THAT(log, EndsWith("<at>\n")) << level;
  }
}

TEST_F(Log, AppendModeStaysOnTheFirstFileThatOpened) {
  // A file that cannot be opened yields no log and is not remembered, so the next policy still
  // decides the path.
  EXPECT_EQ(Write(Policy("absent/a.log", Mode::Append)), "");
  const VORNString first = Write(Policy("a.log", Mode::Append), "one");
  EXPECT_EQ(first, directory_.PathOf("a.log"));
  // The name b.log is ignored while a.log is active, and the second logger adds no header between
  // the two texts.
  EXPECT_EQ(Write(Policy("b.log", Mode::Append), "two"), first);
  EXPECT_THAT(ReadTextFile(first), EndsWith("one\ntwo\n"));

  VORNKelLog::ClearActiveLogFilePath();
  EXPECT_EQ(Write(Policy("b.log", Mode::Append)), directory_.PathOf("b.log"));

  // Using atomic mode also forgets the active append file: the next append logger opens c.log and
  // does not go back to b.log.
  EXPECT_EQ(Write(Policy("a.log"), "three"), first);
  EXPECT_THAT(ReadTextFile(first), EndsWith(kRuler + "three\n"));
  EXPECT_EQ(Write(Policy("c.log", Mode::Append)), directory_.PathOf("c.log"));
}

TEST_F(Log, StripsTheLoggersHeaderAndNothingElse) {
  const VORNString path = Write(Policy("a.log"), "body");
  const std::string log = ReadTextFile(path);
  VORNKelLog::StripHeaderFromLog(path);
  EXPECT_EQ(ReadTextFile(path), "body\n");

  const std::string header_only = log.substr(0, log.find("body"));
  // None of these is a complete header followed by text: the first lacks one character, the second
  // has no body, the third has only the ruler in common, and the last is empty. Each must stay
  // byte for byte as it was.
  for (const std::string& kept :
       {log.substr(1), header_only, kRuler + "1\n2\n3\n4\n5\n", std::string()}) {
    WriteTextFile(path, kept);
    VORNKelLog::StripHeaderFromLog(path);
    EXPECT_EQ(ReadTextFile(path), kept);
  }
}

TEST_F(Log, AppendsWithOrWithoutBanner) {
  const VORNString target = directory_.Write("asm.log", "asm\n");
  const VORNString source = directory_.Write("part.log", "100%s\n");
  // With both flags off there is no banner and the source stays, so the next call can append it
  // again with a banner and remove it. The "%s" must arrive as plain text and not be taken for a
  // format.
  VORNKelLog::AppendLog(target, source, false, false);
  VORNKelLog::AppendLog(target, source, true, true);
  // An empty source gets no banner but is still removed; an absent one changes nothing.
  VORNKelLog::AppendLog(target, directory_.Write("empty.log", ""), true, true);
  VORNKelLog::AppendLog(target, directory_.PathOf("absent.log"), true, true);

  EXPECT_EQ(ReadTextFile(target),
            "asm\n100%s\n" + kRuler +
                "Start Translation of Part Definition Document In Assembly\n" + kRuler +
                "100%s\nEnd Translation of Part Definition Document In Assembly\n" + kRuler);
  EXPECT_THAT(directory_.List(), ElementsAre("asm.log"));
}

TEST_F(Log, BannersALogWhoseTextEndsAtItsFirstByte) {
  const VORNString target = directory_.Write("asm.log", "asm\n");
  // The length of 6 is needed because the string would otherwise end at the leading null byte. The
  // file is not empty, yet its text is, so the two banners follow each other directly.
  VORNKelLog::AppendLog(target, directory_.Write("part.log", std::string("\0part\n", 6)), true,
                        true);
  EXPECT_EQ(ReadTextFile(target),
            "asm\n" + kRuler + "Start Translation of Part Definition Document In Assembly\n" +
                kRuler + "End Translation of Part Definition Document In Assembly\n" + kRuler);
  EXPECT_THAT(directory_.List(), ElementsAre("asm.log"));
}

TEST_F(Log, ALoggerWritesAfterWhatWasAppendedToItsOpenFile) {
  VORNString path;
  const std::unique_ptr<VORNLogger> logger(
      VORNKelLog::CreateLogger(Policy("asm.log"), VORNKelLogKind::Assembly, path));
  VORNKelLog::AppendLog(path, directory_.Write("part.log", "part\n"), false, true);
  // The logger opened the file before the append made it longer, so it has to write at the current
  // end and not at its earlier position.
  VORNInfo::PrintfAsItIs("later");
  EXPECT_THAT(ReadTextFile(path), EndsWith("part\nlater\n"));
}

TEST_F(Log, KeepsASourceWhoseTextWentNowhere) {
  const VORNString source = directory_.Write("part.log", "part\n");
  // Removal is asked for in both calls, but the source must survive when the target cannot be
  // opened or is the source itself.
  VORNKelLog::AppendLog(directory_.PathOf("absent/asm.log"), source, true, true);
  VORNKelLog::AppendLog(source, source, true, true);
  EXPECT_EQ(ReadTextFile(source), "part\n");
}

TEST_F(Log, WarnsWhenItCannotRemove) {
  const VORNString path = directory_.Write("a.log", "");
  EventCapture events;
  VORNKelLog::RemoveLog(path);
  // The first call removes the file, so only this one has something to warn about.
  VORNKelLog::RemoveLog(path);
  EXPECT_EQ(events.Text(), "Unable to remove log file: " + path.str() + "\n");
}

}  // namespace
}  // namespace vornkel::test
