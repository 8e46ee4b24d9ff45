/*
 * Checks how a document's part information is read from the header of the file behind it. Small
 * document classes supply a header made in memory, so most cases need no file. The getters answer
 * whether they found a usable value, and the configuration iterator walks the names stored under
 * indexed keys. A recording system catches what the document reports when a file cannot be opened.
 */
#include <utility>
#include <vector>

#include <VORNKel/Document.h>
#include <VORNVeltrax/Document.h>

#include <gmock/gmock.h>

#include "tests/support/Files.h"
#include "tests/support/RecordingSystem.h"

namespace vornkel::test {
namespace {

using ::testing::ElementsAre;
using Header = VORNFileHeader;
using Information = VORNKelDocumentInformation;

// Carries nothing but a header, taken by value, so a test can go on changing its own header
// without affecting a document that is already built.
class HeaderOnlyDocument : public VORNDocument {
 public:
  explicit HeaderOnlyDocument(Header header) : VORNDocument(true, false) {
    SetFileHeader(std::move(header));
  }
  VORNResult GetType(VORNString&) const override { return VORNResult::NotHandled; }
};

// Puts a header-only document behind the public class, whose base constructor takes it in a
// holder. The tests then go through the same getters as for a document opened from a path.
class OpenDocument : public VORNKelDocument {
 public:
  explicit OpenDocument(const Header& header)
      : VORNKelDocument(VORNMakeHolder<HeaderOnlyDocument>(header)) {}
};

std::vector<VORNString> Configurations(const Information& information) {
  // The iterator comes back as a bare pointer to a counted object; the holder takes charge of it,
  // so it is let go on return.
  const VORNUseCountedHolder<VORNKelConfigurationIter> iterator(
      information.GetConfigurationIterator());
  std::vector<VORNString> names;
  while (iterator->Next()) names.push_back(iterator->Current());
  // Past the end the iterator gives an empty string and not the last name.
  EXPECT_EQ(iterator->Current(), "");
  return names;
}

TEST(Document, EmptyOneKnowsNothingAndReportsNothing) {
  RecordingSystem system;
  VORNKelDocument document;
  // A value set beforehand shows that a failed getter leaves its output alone.
  VORNString text = "kept";
  EXPECT_EQ(document.GetFormatType(text), VORNResult::Failure);
  EXPECT_FALSE(document.GetPartInformation().GetAuthor(text));
  EXPECT_EQ(text, "kept");
  EXPECT_THAT(Configurations(document.GetPartInformation()), ElementsAre());
  EXPECT_THAT(system.reports, ElementsAre());
}

TEST(Document, ReportsAFileThatCannotBeOpened) {
  // The recorder is created before the document, so it catches a report whether the file is tried
  // on construction or on first use.
  RecordingSystem system;
  ScratchDirectory directory;
  VORNKelDocument document(directory.PathOf("absent.unknown"));
  VORNString author;
  EXPECT_FALSE(document.GetPartInformation().GetAuthor(author));
  ASSERT_EQ(system.reports.size(), 1U);
  EXPECT_TRUE(system.reports[0].IsDeterminedFailure());
}

TEST(DocumentInformation, ReadsEachTextUnderItsOwnKey) {
  const std::pair<const char*, bool (Information::*)(VORNString&) const> getters[] = {
      {Header::ACTIVE_CONFIGURATION_NAME, &Information::GetActiveConfiguration},
      {Header::AUTHOR, &Information::GetAuthor},
      {Header::COMMENT, &Information::GetComment},
      {Header::DOCUMENT_NAME_ID, &Information::GetDocumentNameId},
      {Header::DOCUMENT_TYPE, &Information::GetDocumentType},
      {Header::FILE_NAME, &Information::GetFileName},
      {Header::FORMAT_TYPE, &Information::GetFormatType},
      {Header::LAST_SAVED_PATH, &Information::GetLastSavedPath},
      {Header::MODIFICATION_DATE, &Information::GetModificationDate},
      {Header::ORGANIZATION, &Information::GetOrganization},
      {Header::SOURCE_SYSTEM, &Information::GetSourceSystem},
      {Header::UNITS, &Information::GetUnits},
      {Header::VERSION, &Information::GetVersion},
  };
  for (const auto& [key, get] : getters) {
    Header header;
    header.SetValue(key, "value");
    // Copies the base part of a temporary that is gone after this statement, so the copy has to
    // keep the underlying document alive by itself. The header holds a single key, hence a getter
    // that read another one would find nothing.
    VORNKelDocument copy = OpenDocument(header);
    VORNString text;
    EXPECT_TRUE((copy.GetPartInformation().*get)(text)) << key;
    EXPECT_EQ(text, "value") << key;
  }
}

TEST(DocumentInformation, GivesOnlyValuesOfTheRightKind) {
  Header header;
  header.SetValue(Header::UNITS, "mm");
  header.SetValue(Header::TOLERANCE, 0.01);
  // An integer under a text key: the getter refuses it instead of converting it to "7".
  header.SetValue(Header::AUTHOR, 7);
  VORNUnit unit = VORNUnit::Unknown;
  double tolerance = 0;
  VORNString author;
  OpenDocument document(header);
  EXPECT_TRUE(document.GetPartInformation().GetUnits(unit));
  EXPECT_EQ(unit, VORNUnit::Millimeter);
  EXPECT_TRUE(document.GetPartInformation().GetTolerance(tolerance));
  EXPECT_EQ(tolerance, 0.01);
  EXPECT_FALSE(document.GetPartInformation().GetAuthor(author));

  header.SetValue(Header::UNITS, "cubit");
  EXPECT_FALSE(OpenDocument(header).GetPartInformation().GetUnits(unit));
  // Unlike the failed text getters, an unknown unit name overwrites the output: the Millimeter
  // from above becomes Unknown.
  EXPECT_EQ(unit, VORNUnit::Unknown);
}

TEST(DocumentInformation, ListsTheNamedConfigurationsWithinTheCount) {
  Header header;
  // A count of 3 admits the indices 0, 1 and 2. Index 3 is left out although it has a name, index
  // 1 is passed over because it has none, and the rest come in index order, not in the order they
  // were set.
  header.SetValue(Header::CONFIGURATIONS_COUNT, 3);
  header.SetValue(Header::ConfigurationNameKey(3), "Beyond");
  header.SetValue(Header::ConfigurationNameKey(2), "Long");
  header.SetValue(Header::ConfigurationNameKey(0), "Short");
  EXPECT_THAT(Configurations(OpenDocument(header).GetPartInformation()),
              ElementsAre("Short", "Long"));
}

}  // namespace
}  // namespace vornkel::test
