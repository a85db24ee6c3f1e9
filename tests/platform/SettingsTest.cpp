// The settings file: sections, keys and values over declared settings with
// defaults; whatever the file gets wrong is one warning and the default.
#include "platform/core/Settings.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"

namespace thalvane::platform {
namespace {

namespace fs = std::filesystem;

// Checks how declared settings get their values from a text, from a file on disk or from their
// defaults, and where that file is looked for. The table built here gives each setting a section,
// a key, a default and a check, which returns an empty string to accept a value or the reason to
// refuse it. That reason comes back inside the warning, so the expected texts below depend on the
// strings returned here. The title has an empty check and takes free text.
std::vector<SettingDefinition> definitions() {
  return {
      {"scores", "submission_address", "scores@example.org",
       [](std::string_view v) { return v.find('@') == v.npos ? std::string("no @") : std::string(); }},
      {"display", "scale", "2", [](std::string_view v) { return v == "1" || v == "2" ? "" : std::string("not 1 or 2"); }},
      {"display", "title", "Thalvane", {}},
  };
}

TEST(Settings, WithoutAFileEverySettingHasItsDefault) {
  const Settings s(definitions());
  EXPECT_EQ(s.value("scores", "submission_address"), "scores@example.org");
  EXPECT_EQ(s.value("DISPLAY", "Scale"), "2") << "names are matched without regard to case";
}

TEST(Settings, ReadsValuesAndSkipsWhatItDoesNotKnowWithOneWarningEach) {
  Settings s(definitions());
  const std::vector<std::string> warnings = s.read(
      "# the player's settings\n"
      "; another comment\n"
      "\n"
      "[Scores]\r\n"
      "  submission_address =  me@my.home  \n"
      "colour = red\n"
      "[display]\n"
      "scale = 7\n"
      "title = = The Game =\n"
      "a line without a value\n"
      "[nowhere]\n"
      "scale = 1\n",
      "settings.ini");
  EXPECT_EQ(s.value("scores", "submission_address"), "me@my.home");
  EXPECT_EQ(s.value("display", "scale"), "2") << "a refused value leaves the default";
  EXPECT_EQ(s.value("display", "title"), "= The Game =") << "the value is all after the first '='";
  const std::vector<std::string> expected = {
      "settings.ini:6: unknown key \"colour\" in [Scores], ignored",
      "settings.ini:8: bad value for scale (not 1 or 2), the default \"2\" stays",
      "settings.ini:10: not a [section] or key = value line, ignored",
      "settings.ini:12: unknown key \"scale\" in [nowhere], ignored",
  };
  EXPECT_EQ(warnings, expected);
}

TEST(Settings, ALaterValueWinsAndAKeyOutsideAnySectionIsUnknown) {
  Settings s(definitions());
  const auto warnings = s.read("scale = 1\n[display]\nscale = 1\nscale = 2\n[display]\ntitle=x", "f");
  EXPECT_EQ(s.value("display", "scale"), "2");
  EXPECT_EQ(s.value("display", "title"), "x") << "a last line without a line break counts";
  EXPECT_EQ(warnings, std::vector<std::string>{"f:1: unknown key \"scale\" in [], ignored"});
}

TEST(SettingsFile, FollowsAnAbsoluteXdgConfigHomeAndElseTheHomeFolder) {
  const testing::ScopedEnv home("HOME", "/home/player");
  {
    const testing::ScopedEnv xdg("XDG_CONFIG_HOME", "/config/here");
    EXPECT_EQ(settings_file_path(), fs::path("/config/here/thalvane/settings.ini"));
  }
  // A relative XDG_CONFIG_HOME counts as unset, as the XDG base directory rules ask, so the path
  // falls back to .config below HOME.
  const testing::ScopedEnv xdg("XDG_CONFIG_HOME", "relative/ignored");
  EXPECT_EQ(settings_file_path(), fs::path("/home/player/.config/thalvane/settings.ini"));
}

TEST(SettingsFile, IsReadWithItsWarningsOnTheStreamAndAMissingOneIsQuiet) {
  testing::TempFolder folder;
  const fs::path file = folder.write("thalvane/settings.ini", "[scores]\nsubmission_address = nobody\n[display]\nscale=1\n");
  std::ostringstream warnings;
  const Settings s = load_settings(definitions(), file, warnings);
  EXPECT_EQ(s.value("display", "scale"), "1");
  EXPECT_EQ(s.value("scores", "submission_address"), "scores@example.org");
  EXPECT_EQ(warnings.str(), "thalvane: " + file.string() +
                                ":2: bad value for submission_address (no @), the default \"scores@example.org\" stays\n");
  std::ostringstream none;
  load_settings(definitions(), folder.path() / "missing.ini", none);
  EXPECT_EQ(none.str(), "");
  std::ostringstream unreadable;
  // A folder under the file's name exists but cannot be read as a file. Unlike a missing file,
  // that has to be reported.
  fs::create_directories(folder.path() / "a-folder.ini");
  EXPECT_EQ(load_settings(definitions(), folder.path() / "a-folder.ini", unreadable).value("display", "scale"), "2");
  EXPECT_NE(unreadable.str().find("the settings keep their defaults"), std::string::npos) << unreadable.str();
}

}  // namespace
}  // namespace thalvane::platform
