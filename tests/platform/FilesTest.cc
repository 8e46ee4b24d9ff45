/*
 * Runs path handling and the making and removing of temporary files and directories against the
 * real file system. Most tests write into a ScratchDirectory of their own and hand its paths to
 * the code under test. Those of temporary files and directories put a ScopedTemporaryDirectory in
 * place first, then read its list to see what was made and what was left behind. The tests that
 * need a FIFO, /proc or descriptor flags are built only where _WIN32 is not defined.
 */
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#endif

#include <filesystem>

#include <VORNBase/FilePath.h>
#include <VORNBase/TemporaryFile.h>

#include <gmock/gmock.h>

#include "tests/support/Files.h"
#include "tests/support/ScopedVariable.h"

namespace vornkel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(FilePath, SplitsAndJoins) {
  const VORNFilePath path = VORNFilePath("a.dir") + "Träger.v2.prt";
  EXPECT_EQ(path.GetDirectory().GetPath(), "a.dir");
  EXPECT_EQ(path.GetName(), "Träger.v2.prt");
  EXPECT_EQ(path.GetNameWithoutLastExtension(), "Träger.v2");
  EXPECT_EQ(path.GetExtension(), "prt");
  EXPECT_FALSE(path.IsAbsolute());
  EXPECT_TRUE(path.GetCanonical().IsAbsolute());

  EXPECT_EQ(VORNFilePath("a.dir/plain").GetExtension(), "");
  // The extension is what follows the last dot of the last component. A leading dot only begins a
  // hidden name, "." and ".." have none, and the dot in "dir.x/" belongs to a directory, with an
  // empty name after it.
  for (const auto& [path, extension] :
       std::initializer_list<std::pair<const char*, const char*>>{{"a.b.c", "c"},
                                                                  {".profile", ""},
                                                                  {"dir/.hidden.txt", "txt"},
                                                                  {"dir/..", ""},
                                                                  {"dir/.", ""},
                                                                  {"dir.x/", ""},
                                                                  {"name.", ""},
                                                                  {"", ""}}) {
    EXPECT_EQ(VORNFilePath(path).GetExtension(), extension) << path;
  }
  // Joining adds a separator only where one is missing, and none after an empty path: "/name"
  // would turn a relative name into an absolute one.
  EXPECT_EQ((VORNFilePath("dir/") + "name").GetPath(), "dir/name");
  EXPECT_EQ((VORNFilePath() + "name").GetPath(), "name");
}

TEST(FilePath, HasOneCanonicalTextForAFile) {
  const ScratchDirectory scratch;
  const VORNFilePath path(scratch.Write("sub/部.prt", ""));
  EXPECT_EQ(VORNFilePath(scratch.PathOf("sub/../sub/./部.prt")).GetCanonical(),
            path.GetCanonical());
  EXPECT_TRUE(path.GetCanonical().DoesFileExist());
}

TEST(FilePath, TellsFilesFromDirectories) {
  const ScratchDirectory scratch;
  // The mixed line ends show that neither writing nor reading translates them.
  const VORNFilePath file(scratch.Write("sub/file", "one\ntwo\r\n"));
  const VORNFilePath directory = file.GetDirectory();
  EXPECT_EQ(ReadTextFile(file.GetPath()), "one\ntwo\r\n");
  EXPECT_TRUE(file.DoesFileExist() && !file.DoesDirectoryExist());
  EXPECT_TRUE(directory.DoesDirectoryExist() && !directory.DoesFileExist());
  EXPECT_FALSE(VORNFilePath().DoesDirectoryExist());
  // The explicit length keeps the zero byte, at which a plain literal would end. A path cut off
  // there would name the existing file, so the answer must be false.
  EXPECT_FALSE(VORNFilePath(file.GetPath() + std::string("\0.log", 5)).DoesFileExist());
  // On POSIX systems fopen can open a directory for reading and only the read fails, so each way
  // of opening has to refuse a directory by itself.
  EXPECT_EQ(directory.OpenFile("r"), nullptr);
  EXPECT_EQ(directory.OpenRegularFile(), nullptr);
  EXPECT_FALSE(vorn::InputFile(directory).IsOpen());
  EXPECT_EQ(directory.ReadFile(), std::nullopt);

  // The order matters: the second removal finds nothing left to remove, and by the third the
  // directory has lost the file written here, so its refusal is not owed to that content.
  EXPECT_TRUE(file.RemoveFile().IsSuccess());
  EXPECT_TRUE(file.RemoveFile().IsFailure());
  EXPECT_TRUE(directory.RemoveFile().IsFailure());
}

#ifndef _WIN32
TEST(FilePath, ReadsNoPipeAndNeverWaitsForOne) {
  const ScratchDirectory scratch;
  const std::string pipe = scratch.PathOf("pipe").str();
  ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
  // Nobody writes to the pipe, and a plain open for reading would wait for a writer. A mistake
  // here therefore shows as a test that hangs, not as a failed check.
  EXPECT_EQ(VORNFilePath(pipe).OpenRegularFile(), nullptr);
  EXPECT_FALSE(vorn::InputFile(VORNFilePath(pipe)).IsOpen());
  EXPECT_EQ(VORNFilePath(pipe).ReadFile(), std::nullopt);
}

TEST(FilePath, ReadsAFileLongerThanItsSizeWithRoomToSpare) {
  // The system's files say that they are empty, and are read to their end all the same.
  const std::optional<std::string> text = VORNFilePath("/proc/self/status").ReadFile(64);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("Pid:"), std::string::npos);
  // The argument 64 is spare room: that many bytes can be appended without another allocation.
  EXPECT_GE(text->capacity(), text->size() + 64);
}

TEST(FilePath, OpensARegularFileAsOpenFileDoes) {
  // Reads of it wait for the file as those of `OpenFile` do, whatever opening a pipe took.
  const ScratchDirectory scratch;
  const VORNFilePath file(scratch.Write("file", "text"));
  const vorn::UniqueFile regular(file.OpenRegularFile());
  const vorn::UniqueFile plain(file.OpenFile("r"));
  ASSERT_TRUE(regular && plain);
  // F_GETFL gives the access mode and the status flags, so an O_NONBLOCK left over from the
  // opening would make the two differ.
  EXPECT_EQ(fcntl(fileno(regular.get()), F_GETFL), fcntl(fileno(plain.get()), F_GETFL));
}
#endif

TEST(InputFile, ReadsTheFileThatItOpened) {
  const ScratchDirectory scratch;
  const VORNFilePath path(scratch.Write("file", "0123456789"));
  vorn::InputFile file(path);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(file.GetSizeWhenOpened(), 10u);
  char bytes[16] = {};
  EXPECT_EQ(file.Read(bytes, 4), 4u);
  // Asks for 12 bytes and gets the 6 that are left; a short read is no error.
  EXPECT_EQ(file.Read(bytes + 4, sizeof bytes - 4), 6u);
  EXPECT_EQ(std::string(bytes, 10), "0123456789");
  // The end of the file is a read of 0 bytes, whereas a file that was never opened gives no value
  // at all, as checked below.
  EXPECT_EQ(file.Read(bytes, sizeof bytes), 0u);

  vorn::InputFile absent(VORNFilePath(scratch.PathOf("absent")));
  EXPECT_FALSE(absent.IsOpen());
  EXPECT_EQ(absent.Read(bytes, sizeof bytes), std::nullopt);
  EXPECT_FALSE(vorn::InputFile(VORNFilePath(path.GetPath() + std::string("\0x", 2))).IsOpen());
}

TEST(TemporaryFile, LivesAsLongAsItsLastOwner) {
  const ScopedTemporaryDirectory temporary;
  {
    VORNTemporaryFile kept;
    {
      VORNTemporaryFile made("QMX3D");
      // A default-constructed object already has a file of its own, hence two.
      EXPECT_EQ(temporary.List().size(), 2u);
      // The assignment removes the file that `kept` had and takes over the other, so that `made`
      // has nothing to remove when its scope ends.
      kept = std::move(made);
    }
    EXPECT_EQ(kept.GetPath().GetExtension(), "QMX3D");
    EXPECT_THAT(temporary.List(), ElementsAre(kept.GetPath().GetName().str()));
  }
  EXPECT_THAT(temporary.List(), IsEmpty());
}

TEST(TemporaryDirectory, IsNeverOneThatExistsAndGoesWithItsContents) {
  const ScopedTemporaryDirectory temporary;
  // The name is used as given, with nothing added to make it unique; the next line relies on that
  // to write into the directory.
  const VORNString path = VORNTemporaryDirectory::CreateAndGetPath("job");
  temporary.Write("job/deep/file", "text");
  // An existing directory is refused with an empty path, so a caller never shares one by accident.
  EXPECT_EQ(VORNTemporaryDirectory::CreateAndGetPath("job"), "");
  VORNTemporaryDirectory::Remove(path);
  EXPECT_THAT(temporary.List(), IsEmpty());
}

TEST(TemporaryDirectory, IsMadeInsideAnotherOnlyOnce) {
  const ScopedTemporaryDirectory temporary;
  const VORNString outer = VORNTemporaryDirectory::CreateAndGetPath("jobs");
  const VORNString inner = VORNTemporaryDirectory::CreateAndGetPathIn(outer, "job");
  EXPECT_EQ(inner, (VORNFilePath(outer) + "job").GetPath());
  EXPECT_TRUE(VORNFilePath(inner).DoesDirectoryExist());
  EXPECT_EQ(VORNTemporaryDirectory::CreateAndGetPathIn(outer, "job"), "");
  // The empty parent is what a failed creation returns. Joined as a path it would give plain
  // "job", in the working directory.
  EXPECT_EQ(VORNTemporaryDirectory::CreateAndGetPathIn("", "job"), "");
  VORNTemporaryDirectory::Remove(outer);
  EXPECT_THAT(temporary.List(), IsEmpty());
}

TEST(TemporaryFile, IsForItsOwnerOnly) {
  namespace fs = std::filesystem;
  if (fs::path::preferred_separator != '/') GTEST_SKIP() << "Permission bits do not show an ACL.";
  const ScratchDirectory directory;
  const VORNTemporaryFile file;
  for (const VORNString& path : {directory.Path(), file.GetPath().GetPath()}) {
    // Masks out the owner's bits, so that any right of group or others remains: 0600 leaves
    // nothing, 0644 leaves 044.
    EXPECT_EQ(fs::status(path.str()).permissions() & ~fs::perms::owner_all, fs::perms::none);
  }
}

}  // namespace
}  // namespace vornkel::test
