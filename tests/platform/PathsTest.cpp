// The base directory: case-blind lookup with either separator, no climbing
// out, plain file names, and the user folder that takes the writes and
// overlays the data tree when the tree is read-only.
#include "platform/core/Paths.h"

#include <gtest/gtest.h>

#include "platform/ChildCheck.h"
#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"

namespace thalvane::platform {
namespace {

namespace fs = std::filesystem;
using testing::read_text;
using testing::ScopedEnv;
using testing::TempFolder;

class DataTree : public ::testing::Test {
 protected:
  DataTree() {
    // The names mix cases as they are on disk, so a lookup must give back this spelling and not
    // the one it was asked for.
    tree.write("BMP/MENI/ZNAK.BMP", "emblem");
    tree.write("BAZE/SCEN/SCENARIO.FLS", "catalogue");
    tree.write("EFF/1CLICK.wav", "click");
  }
  TempFolder tree;
};

TEST_F(DataTree, ResolvesEachComponentWithoutRegardToCaseOrSeparator) {
  struct Case {
    const char* relative;
    const char* found;  // nullptr: not found
  };
  // Repeated, leading and trailing separators count for nothing. A ".." is refused wherever it
  // stands, even where the path would lead back to a file that exists, as with SCENARIO.FLS.
  const Case cases[] = {
      {"\\BMP\\MENI\\ZNAK.BMP", "BMP/MENI/ZNAK.BMP"},
      {"/bmp/meni/znak.bmp", "BMP/MENI/ZNAK.BMP"},
      {"\\Bmp/Meni\\zNaK.Bmp", "BMP/MENI/ZNAK.BMP"},
      {"EFF\\1click.WAV", "EFF/1CLICK.wav"},
      {"//BAZE\\\\scen//", "BAZE/SCEN"},
      {"\\BMP\\MENI\\MISSING.BMP", nullptr},
      {"\\NOFOLDER\\ZNAK.BMP", nullptr},
      {"\\BMP\\..\\BAZE\\SCEN\\SCENARIO.FLS", nullptr},
      {"..\\..\\etc\\passwd", nullptr},
      {"/BMP/MENI/ZNAK.BMP/..", nullptr},
  };
  for (const auto& c : cases) {
    const auto found = resolve_existing(tree.path(), c.relative);
    if (c.found == nullptr) {
      // found is empty when this passes; the message that dereferences it is evaluated just on
      // failure, when it holds a path.
      EXPECT_FALSE(found) << c.relative << " gave " << found->string();
    } else {
      // Has to end the test when nothing was found, because the next line dereferences the result.
      ASSERT_TRUE(found) << c.relative;
      EXPECT_EQ(*found, tree.path() / c.found) << c.relative;
    }
  }
}

TEST_F(DataTree, AMissingFileIsNamedAsWrittenUnderTheTree) {
  const BaseDirectory base(tree.path(), tree.path() / "user");
  // With no file to match, the caller's spelling is kept for the whole path: "meni" stays, though
  // the folder on disk is "MENI". Just the separators are converted.
  EXPECT_EQ(base.find("\\BMP\\meni\\NEW.BMP"), tree.path() / "BMP" / "meni" / "NEW.BMP");
  EXPECT_EQ(base.find("\\bmp\\meni\\znak.bmp"), tree.path() / "BMP/MENI/ZNAK.BMP");
}

TEST(PlainFileName, AcceptsOnlyNamesThatStayInTheirFolder) {
  struct Case {
    const char* name;
    bool plain;
  };
  // Exactly "." and ".." are refused, not every name that starts with dots, so "..sav" passes. A
  // backslash counts as a separator here even though Linux allows it in names, and control
  // characters are out while blanks are fine.
  const Case cases[] = {
      {"GAME1.sav", true},   {"my game.sav", true}, {"..sav", true},      {"", false},
      {".", false},          {"..", false},         {"../x.sav", false},  {"..\\x.sav", false},
      {"/etc/passwd", false}, {"a/b", false},       {"a\\b", false},      {"tab\there", false},
      {"new\nline", false},  {"del\x7f", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_plain_file_name(c.name), c.plain) << '"' << c.name << '"';
}

TEST_F(DataTree, AWritableTreeTakesTheWritesItself) {
  const BaseDirectory base(tree.path(), tree.path() / "user");
  EXPECT_EQ(base.write_root(), tree.path());
  // Asking for the path already creates its folder, so the caller can open the file straight away.
  // No "save" in any case exists yet, so the folder gets the spelling asked for.
  const fs::path save = base.for_writing("\\save\\GAME1.sav");
  EXPECT_EQ(save, tree.path() / "save" / "GAME1.sav");
  EXPECT_TRUE(fs::is_directory(tree.path() / "save"));
}

// Root may write into the tree the package installed; the game still keeps
// saves and scores out of it.
TEST_F(DataTree, AnInstalledTreeIsNeverWrittenEvenWhenItCouldBe) {
  // The mark works by being there; its content is empty. The tree is still writable at this point,
  // so the mark alone decides.
  tree.write(kInstalledTreeMark, "");
  const BaseDirectory base(tree.path(), tree.path() / "user");
  EXPECT_EQ(base.write_root(), tree.path() / "user");
}

TEST_F(DataTree, WritingReusesAFolderOfAnotherCaseAndNeverClimbsOut) {
  // On a case-sensitive file system a second folder "save" could be made beside this one, and
  // saves would then be split between the two.
  fs::create_directories(tree.path() / "SAVE");
  const BaseDirectory base(tree.path(), tree.path() / "user");
  EXPECT_EQ(base.for_writing("/save/GAME1.sav"), tree.path() / "SAVE" / "GAME1.sav");
  // Unlike in resolve_existing, ".." isn't a refusal here: the climbing parts are dropped and the
  // rest is placed under the root.
  EXPECT_EQ(base.for_writing("..\\..\\SAVE\\x.sav"), tree.path() / "SAVE" / "x.sav");
}

TEST_F(DataTree, AReadOnlyTreeSendsWritesToTheUserFolderWhichOverlaysIt) {
  TempFolder user;
  // Written in lower case while the tree has upper case, so the overlay must be matched without
  // regard to case too.
  user.write("baze/sk1.obj", "user's table");
  tree.write("BAZE/SK1.OBJ", "shipped table");
  // Comes after all writes to the tree, which could fail once its permissions are 0555.
  fs::permissions(tree.path(), fs::perms(0555));
  fs::permissions(user.path(), fs::perms::all);  // writable by whoever the check runs as
  // The BaseDirectory is built inside the child, so its choice of write root is made there. The
  // lambda returns an empty string when all holds, or else the first thing that went wrong.
  testing::expect_in_child([&]() -> std::string {
    const BaseDirectory base(tree.path(), user.path());
    if (base.write_root() != user.path()) return "write root is " + base.write_root().string();
    if (read_text(base.find("\\BAZE\\SK1.OBJ")) != "user's table") return "the overlay did not win";
    // A file missing from the user folder must still be found in the tree, or the overlay would
    // hide the shipped data.
    if (read_text(base.find("/bmp/meni/ZNAK.BMP")) != "emblem") return "the tree is not read under the overlay";
    const fs::path save = base.for_writing("\\SAVE\\GAME1.sav");
    if (save != user.path() / "SAVE" / "GAME1.sav") return "a save would go to " + save.string();
    if (!fs::is_directory(user.path() / "SAVE")) return "the save folder was not made";
    return "";
  }, true);
}

TEST(UserDataFolder, FollowsAnAbsoluteXdgDataHomeAndElseTheHomeFolder) {
  const ScopedEnv home("HOME", "/home/player");
  {
    // Set in its own scope, so that the absolute value is done with before the relative one below
    // takes its place.
    const ScopedEnv xdg("XDG_DATA_HOME", "/data/here");
    EXPECT_EQ(default_user_data_dir(), fs::path("/data/here/thalvane"));
  }
  // A relative value is treated as if it weren't set: the result is built from HOME and
  // ".local/share".
  const ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
  EXPECT_EQ(default_user_data_dir(), fs::path("/home/player/.local/share/thalvane"));
}

}  // namespace
}  // namespace thalvane::platform
