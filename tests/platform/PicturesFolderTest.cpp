// The pictures folder: the documented forms of user-dirs.dirs are taken,
// anything else is passed over for the next source, and a headless run
// writes only where XDG_PICTURES_DIR points.
#include "platform/core/PicturesFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ui/Screenshot.h"

namespace thalvane::platform {
namespace {

struct UserDirsCase {
  const char* what;
  const char* text;
  // No value means that the entry must not be taken.
  std::optional<std::string> expected;
};

class UserDirs : public ::testing::TestWithParam<UserDirsCase> {};

TEST_P(UserDirs, TakesOnlyTheDocumentedForms) {
  // The text of the file is passed in, not its path, so no real user-dirs.dirs is read.
  const auto found = pictures_dir_in_user_dirs(GetParam().text, "/home/ann");
  // The path is turned into a string so that both sides have the same optional type.
  EXPECT_EQ(found ? std::optional(found->string()) : std::nullopt, GetParam().expected) << GetParam().what;
}

// The accepted forms come first, then those that must give nothing. $HOME is replaced when it
// stands alone or a slash follows, so "$HOMEPAGE" is refused, and a backslash before a quote
// inside the value is removed. Nothing but blanks may follow the closing quote.
INSTANTIATE_TEST_SUITE_P(
    PicturesFolder, UserDirs,
    ::testing::Values(
        UserDirsCase{"the usual file",
                     "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                     "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
                     "/home/ann/Bilder"},
        UserDirsCase{"an absolute path", "XDG_PICTURES_DIR=\"/data/pictures\"", "/data/pictures"},
        UserDirsCase{"the home itself", "XDG_PICTURES_DIR=\"$HOME\"", "/home/ann"},
        UserDirsCase{"blanks and escapes inside the quotes", "XDG_PICTURES_DIR=\"$HOME/My \\\"Best\\\" Shots\"",
                     "/home/ann/My \"Best\" Shots"},
        UserDirsCase{"blanks round the line", "  XDG_PICTURES_DIR=\"$HOME/Pics\"  \r", "/home/ann/Pics"},
        UserDirsCase{"the last entry counts", "XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\"", "/b"},
        UserDirsCase{"a relative path", "XDG_PICTURES_DIR=\"Pictures\"", std::nullopt},
        UserDirsCase{"another variable", "XDG_PICTURES_DIR=\"$XDG_DATA_HOME/pics\"", std::nullopt},
        UserDirsCase{"$HOME glued to a name", "XDG_PICTURES_DIR=\"$HOMEPAGE/pics\"", std::nullopt},
        UserDirsCase{"a command", "XDG_PICTURES_DIR=\"$(rm -rf ~)\"", std::nullopt},
        UserDirsCase{"no quotes", "XDG_PICTURES_DIR=/data/pictures", std::nullopt},
        UserDirsCase{"an unclosed quote", "XDG_PICTURES_DIR=\"/data/pictures", std::nullopt},
        UserDirsCase{"something after the quotes", "XDG_PICTURES_DIR=\"/a\" ; rm x", std::nullopt},
        UserDirsCase{"a commented entry", "# XDG_PICTURES_DIR=\"/a\"", std::nullopt},
        UserDirsCase{"another entry of a like name", "XDG_PICTURES_DIRS=\"/a\"", std::nullopt},
        UserDirsCase{"no entry", "XDG_MUSIC_DIR=\"$HOME/Music\"", std::nullopt},
        UserDirsCase{"an empty file", "", std::nullopt}));

struct LookupCase {
  const char* what;
  // The braces in the cases fill this in order: the XDG_PICTURES_DIR value, the config folder, the
  // home folder and the text of user-dirs.dirs.
  PicturesLookup lookup;
  std::optional<std::string> window, headless;  // the screenshot folder in a window and in a headless run
};

class Lookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(Lookup, ChoosesTheFolder) {
  const auto text = [](const std::optional<std::filesystem::path>& p) {
    return p ? std::optional(p->string()) : std::nullopt;
  };
  // The same lookup is asked twice, with just the headless flag changed, so a difference between
  // the results comes from that flag.
  EXPECT_EQ(text(screenshot_folder(GetParam().lookup, false)), GetParam().window) << GetParam().what;
  EXPECT_EQ(text(screenshot_folder(GetParam().lookup, true)), GetParam().headless) << GetParam().what;
}

// Names a folder other than "Pictures", so a result tells whether it came from this entry or from
// the fallback.
constexpr const char* kUserDirs = "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";

// A source that is empty or relative yields to the next: "shots" gives way to Fotos, and the entry
// "x" to ~/Pictures. A headless run doesn't go on to the next source but gets no folder.
// "Thalvane" is added to whichever folder is chosen.
INSTANTIATE_TEST_SUITE_P(
    PicturesFolder, Lookup,
    ::testing::Values(
        LookupCase{"the environment first", {"/tmp/shots", "", "/home/ann", kUserDirs}, "/tmp/shots/Thalvane",
                   "/tmp/shots/Thalvane"},
        LookupCase{"then user-dirs.dirs", {"", "", "/home/ann", kUserDirs}, "/home/ann/Fotos/Thalvane", std::nullopt},
        LookupCase{"a relative variable is passed over", {"shots", "", "/home/ann", kUserDirs},
                   "/home/ann/Fotos/Thalvane", std::nullopt},
        LookupCase{"then ~/Pictures", {"", "", "/home/ann", ""}, "/home/ann/Pictures/Thalvane", std::nullopt},
        LookupCase{"a bad entry falls back to ~/Pictures", {"", "", "/home/ann", "XDG_PICTURES_DIR=\"x\""},
                   "/home/ann/Pictures/Thalvane", std::nullopt},
        LookupCase{"no home at all", {"", "", "", ""}, std::nullopt, std::nullopt}));

TEST(PicturesFolder, ReadsUserDirsFromTheConfigFolder) {
  EXPECT_EQ(user_dirs_file({"", "/cfg", "/home/ann", ""}), "/cfg/user-dirs.dirs");
  // A relative config folder counts as unset, so ".config" in the home folder is used.
  EXPECT_EQ(user_dirs_file({"", "relative", "/home/ann", ""}), "/home/ann/.config/user-dirs.dirs");
  // With neither a config folder nor a home there is nowhere to look, and the path is empty.
  EXPECT_EQ(user_dirs_file({"", "", "", ""}), "");
}

}  // namespace
}  // namespace thalvane::platform
