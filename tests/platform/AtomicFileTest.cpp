// Atomic replacement: the new bytes whole, or the old file untouched and no
// temporary file left behind, whatever makes the write fail.
#include "platform/core/AtomicFile.h"

#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "platform/ChildCheck.h"
#include "platform/TempFolder.h"

namespace thalvane::platform {
namespace {

namespace fs = std::filesystem;
using testing::read_text;
using testing::TempFolder;

std::vector<std::uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

// directory_iterator gives no fixed order, so the names are sorted to compare equal to a literal
// list. It does list names that begin with a dot, which is what makes a leftover temporary file
// visible here.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNothingElse) {
  TempFolder folder;
  // The old content is longer than the new, so a write into the old file that did not cut it short
  // would leave a tail of "o" behind "new" and fail the comparison below.
  const auto target = folder.write("SK1.OBJ", std::string(5000, 'o'));
  std::string error;
  ASSERT_TRUE(write_file_atomically(target, bytes_of("new"), error)) << error;
  EXPECT_EQ(read_text(target), "new");
  EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"SK1.OBJ"});
  // A file created the way mkstemp does it is readable by its owner only. The finished target must
  // still be readable by other users, so the writer may not leave such a mode on it.
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::others_read, fs::perms::others_read);

  std::vector<std::uint8_t> back;
  ASSERT_TRUE(read_whole_file(target, back, error)) << error;
  EXPECT_EQ(back, bytes_of("new"));
}

// Checks after a failed write: false with a reason, the old file as it was,
// and no other file in the folder.
std::string failed_cleanly(const fs::path& target, const std::vector<std::string>& names_before,
                           const std::string& old_text) {
  // Problems are returned as text instead of raised as expectations, because this also runs in a
  // child process, where a failed expectation would not reach the parent's test result.
  std::string error;
  if (write_file_atomically(target, bytes_of(std::string(4096, 'n')), error)) return "the write succeeded";
  if (error.empty()) return "no reason given";
  // A target that is a folder has no text to compare, so old_text is ignored for it. A target that
  // has vanished also passes this line, but is then caught by the comparison of names.
  if (fs::is_regular_file(target) && read_text(target) != old_text) return "the old content is gone";
  if (names_in(target.parent_path()) != names_before) return "the folder changed: a temporary file is left";
  return "";
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const auto target = folder.write("save/GAME1.sav", "old game");
  const std::vector<std::string> before = {"GAME1.sav"};

  SCOPED_TRACE("the disk fills up while writing");
  testing::expect_in_child([&] {
    // Both the soft and the hard limit are 16 bytes, far below the 4096 that failed_cleanly
    // writes. The limit holds for the whole process, hence the child. SIGXFSZ would kill that
    // child by default; with the signal ignored, the write returns an error that the code under
    // test can handle.
    const rlimit small{16, 16};  // bytes a file may grow to
    ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    return failed_cleanly(target, before, "old game");
  });

  SCOPED_TRACE("the folder is read-only");
  // Mode 0555 forbids adding, renaming or removing entries in the folder, but says nothing about
  // the old file itself. A writer that fell back to overwriting in place could succeed here, and
  // failed_cleanly would report that.
  fs::permissions(target.parent_path(), fs::perms(0555));
  testing::expect_in_child([&] { return failed_cleanly(target, before, "old game"); }, true);
}

TEST(AtomicFile, FailsWithAReasonWhenTheTargetCannotBeReplaced) {
  TempFolder folder;
  // Writing a file below GAME1.sav makes the target a folder that is not empty, which a rename
  // cannot replace with a file. The failure can thus come after the new bytes are written, when a
  // temporary file already exists and has to be removed.
  folder.write("SAVE/GAME1.sav/inside", "a folder in the way");
  EXPECT_EQ(failed_cleanly(folder.path() / "SAVE" / "GAME1.sav", {"GAME1.sav"}, ""), "");
  // The same string serves the three calls below. Each check looks for the name used in its own
  // call, so a message left over from the call before does not satisfy it.
  std::string error;
  EXPECT_FALSE(write_file_atomically(folder.path() / "NOFOLDER" / "x.sav", bytes_of("x"), error));
  EXPECT_NE(error.find("x.sav"), std::string::npos) << error;
  std::vector<std::uint8_t> back;
  EXPECT_FALSE(read_whole_file(folder.path() / "missing.sav", back, error));
  EXPECT_NE(error.find("missing.sav"), std::string::npos) << error;
  // On Linux a folder can be opened for reading and only the read itself fails, so a reader that
  // checks nothing but the open would return true here.
  EXPECT_FALSE(read_whole_file(folder.path() / "SAVE" / "GAME1.sav", back, error)) << "a folder is not read";
  EXPECT_NE(error.find("GAME1.sav"), std::string::npos) << error;
}

// Only names of our own making count as temporary files: "." + a target of
// the extension + "." + six letters or digits.
TEST(AtomicFile, KnowsItsOwnTemporaryNames) {
  // The false cases each break one part of the form: no leading dot, five or seven characters at
  // the end, "-" in place of the last dot, another extension, "_" among the six, no ending at all.
  // "..sav.a1B2c3" and ".sav.a1B2c3" have no name in front of the extension.
  const struct {
    const char* name;
    bool temporary;
  } cases[] = {
      {".game t3.sav.a1B2c3", true}, {".x.sav.ZZZZZZ", true},   {"game t3.sav.a1B2c3", false},
      {".game.sav.a1B2c", false},    {".game.sav.a1B2c3d", false}, {".game.sav-a1B2c3", false},
      {".game.txt.a1B2c3", false},   {"..sav.a1B2c3", false},   {".game.sav.a1B2_3", false},
      {".game.sav", false},          {".sav.a1B2c3", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_temporary_file_name(c.name, ".sav"), c.temporary) << c.name;
}

// What a killed write left goes once it is old; a write that may still be
// going on, and every other file, stay.
TEST(AtomicFile, RemovesOnlyItsOwnStaleTemporaryFiles) {
  TempFolder folder;
  // Moves the file's time back from the moment it was written, so a test of age needs no waiting.
  // The limit of 60 seconds used below lies between the two ages given, 0 and 120.
  const auto age = [&](const char* name, std::chrono::seconds by) {
    const auto file = folder.write(name, "x");
    fs::last_write_time(file, fs::last_write_time(file) - by);
  };
  age(".old.sav.Ab12Cd", std::chrono::seconds(120));
  age(".new.sav.Ab12Cd", std::chrono::seconds(0));
  age(".old.txt.Ab12Cd", std::chrono::seconds(120));
  age(".old.sav.Ab12C", std::chrono::seconds(120));
  age("kept.sav", std::chrono::seconds(120));
  fs::create_directories(folder.path() / ".dir.sav.Ab12Cd");
  EXPECT_EQ(remove_stale_temporary_files(folder.path(), ".sav", std::chrono::seconds(60)), 1);
  EXPECT_EQ(names_in(folder.path()), (std::vector<std::string>{".dir.sav.Ab12Cd", ".new.sav.Ab12Cd", ".old.sav.Ab12C",
                                                               ".old.txt.Ab12Cd", "kept.sav"}));
  EXPECT_EQ(remove_stale_temporary_files(folder.path() / "missing", ".sav", std::chrono::seconds(60)), 0);
}

}  // namespace
}  // namespace thalvane::platform
