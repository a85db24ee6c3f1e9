// The player's settings: every key with good, bad and missing values, the
// lines the reader skips, the text written and read back, the player's
// file, and a write killed halfway, which leaves the file whole or absent.
#include "gui/GameSettings.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"

namespace thalvane {
namespace {

// Puts settings text, saved files and a killed writer through the reader and compares whole
// GameSettings values, so a change to a field the case does not name shows too. with() makes an
// expected value from the defaults and one change. The player's-file tests redirect
// XDG_CONFIG_HOME or HOME to a TempFolder before the first save or load, because those calls find
// their path from the environment. variant() and write_forever() serve the kill test, where a
// forked child saves and the parent reads what is left.
GameSettings with(void (*change)(GameSettings&)) {
  GameSettings s;
  change(s);
  return s;
}

TEST(GameSettings, EachKeyTakesItsGoodValuesAndKeepsItsDefaultForBadOrMissingOnes) {
  const struct {
    const char* text;
    GameSettings expected;
    std::size_t warnings;
  } cases[] = {
      {"", GameSettings{}, 0},
      {"# only a comment\n; and another\n", GameSettings{}, 0},
      {"[sound]\nenabled = off\n", with([](GameSettings& s) { s.sound = false; }), 0},
      {"[SOUND]\n  Enabled=No  \n", with([](GameSettings& s) { s.sound = false; }), 0},
      {"[sound]\nenabled = maybe\n", GameSettings{}, 1},
      {"[sound]\nvolume = 0\n", with([](GameSettings& s) { s.volume = 0; }), 0},
      {"[sound]\nvolume = 35\n", with([](GameSettings& s) { s.volume = 35; }), 0},
      {"[sound]\nvolume = 101\n", GameSettings{}, 1},
      {"[sound]\nvolume = -1\n", GameSettings{}, 1},
      {"[sound]\nvolume = 5x\n", GameSettings{}, 1},
      {"[sound]\nvolume =\n", GameSettings{}, 1},
      {"[display]\nanimation_speed = fast\n", with([](GameSettings& s) { s.speed = AnimationSpeed::fast; }), 0},
      {"[display]\nanimation_speed = instant\n", with([](GameSettings& s) { s.speed = AnimationSpeed::instant; }), 0},
      {"[display]\nanimation_speed = Instant\n", with([](GameSettings& s) { s.speed = AnimationSpeed::instant; }), 0},
      {"[display]\nanimation_speed = warp\n", GameSettings{}, 1},
      {"[display]\nwindow_scale = 3\n", with([](GameSettings& s) { s.window_scale = 3; }), 0},
      {"[display]\nwindow_scale = auto\n", GameSettings{}, 0},
      {"[display]\nwindow_scale = 0\n", GameSettings{}, 1},
      {"[display]\nwindow_scale = 9\n", GameSettings{}, 1},
      {"[display]\nfullscreen = true\n", with([](GameSettings& s) { s.fullscreen = true; }), 0},
      {"[scores]\nsubmission_address = hall@my-club.org\n",
       with([](GameSettings& s) { s.submission_address = "hall@my-club.org"; }), 0},
      {"[scores]\nsubmission_address =\n", with([](GameSettings& s) { s.submission_address = ""; }), 0},
      {"[scores]\nsubmission_address = --help@x.org\n", GameSettings{}, 1},
      {"[sound]\ncolour = blue\n", GameSettings{}, 1},
      {"[graphics]\nvolume = 10\n", GameSettings{}, 1},
      {"volume = 10\n", GameSettings{}, 1},
      {"[sound\nvolume = 10\n", GameSettings{}, 2},
      {"[sound]\nvolume = 10\nvolume = 20\n", with([](GameSettings& s) { s.volume = 20; }), 0},
      {"[sound]\nvolume = 20\nvolume = loud\n", with([](GameSettings& s) { s.volume = 20; }), 1},
      {"[display]\r\nanimation_speed = fast\r\nfullscreen = on\r\n",
       with([](GameSettings& s) { s.speed = AnimationSpeed::fast; s.fullscreen = true; }), 0},
  };
  for (const auto& c : cases) {
    // A new vector for each case, so its size counts this case's warnings alone. An unclosed
    // "[sound" gives two: one for the header, one for the volume line that then has no section.
    // With "volume = 20" before "volume = loud", the bad line keeps the 20 already read, not the
    // default 100.
    std::vector<std::string> warnings;
    EXPECT_EQ(read_game_settings(c.text, "settings.ini", warnings), c.expected) << c.text;
    EXPECT_EQ(warnings.size(), c.warnings) << c.text;
  }
}

TEST(GameSettings, AWarningNamesTheFileTheLineAndWhatStays) {
  std::vector<std::string> warnings;
  read_game_settings("[sound]\n\nvolume = loud\n", "settings.ini", warnings);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "settings.ini:3: bad value for volume (not a whole number from 0 to 100), the default \"100\" stays");
}

TEST(GameSettings, TheWrittenTextReadsBackAsItWasWithEveryKeyInIt) {
  GameSettings s;
  s.sound = false;
  s.volume = 40;
  s.speed = AnimationSpeed::instant;
  s.window_scale = 2;
  s.fullscreen = true;
  s.submission_address = "";
  const std::string text = game_settings_text(s);
  std::vector<std::string> warnings;
  EXPECT_EQ(read_game_settings(text, "settings.ini", warnings), s) << text;
  EXPECT_TRUE(warnings.empty());
  // Searching for the key with " = " behind it means that even the empty submission_address must
  // be written, with the space after its equals sign.
  for (const auto& d : game_setting_definitions()) EXPECT_NE(text.find(d.key + " = "), std::string::npos) << d.key;
}

TEST(GameSettings, ThePlayersFileIsUnderTheConfigFolderAndMadeWithItsFolder) {
  platform::testing::TempFolder config;
  const platform::testing::ScopedEnv xdg("XDG_CONFIG_HOME", config.path().string());
  EXPECT_EQ(load_game_settings(), GameSettings{}) << "no file: the defaults";
  GameSettings s;
  s.speed = AnimationSpeed::fast;
  EXPECT_EQ(save_game_settings(s), "");
  EXPECT_TRUE(std::filesystem::is_regular_file(config.path() / "thalvane/settings.ini"));
  EXPECT_EQ(load_game_settings(), s);
  std::ostringstream warnings;
  // Overwrites the saved file: slow is no accepted speed, so the load must give the default and
  // not the fast saved before.
  config.write("thalvane/settings.ini", "[display]\nanimation_speed = slow\n");
  EXPECT_EQ(load_game_settings(config.path() / "thalvane/settings.ini", warnings), GameSettings{});
  EXPECT_NE(warnings.str().find("animation_speed"), std::string::npos) << warnings.str();
}

TEST(GameSettings, WithoutTheConfigVariableTheFileIsInHomesConfigFolder) {
  platform::testing::TempFolder home;
  const platform::testing::ScopedEnv xdg("XDG_CONFIG_HOME", "");
  // With nothing in XDG_CONFIG_HOME the path falls back to .config under HOME, so HOME must be
  // redirected too, or the save would write into the real home folder.
  const platform::testing::ScopedEnv home_variable("HOME", home.path().string());
  GameSettings s;
  s.volume = 10;
  EXPECT_EQ(save_game_settings(s), "");
  EXPECT_TRUE(std::filesystem::is_regular_file(home.path() / ".config/thalvane/settings.ini"));
}

TEST(GameSettings, AFileThatCannotBeWrittenGivesAReason) {
  platform::testing::TempFolder folder;
  // A plain file cannot serve as a directory for any user, so the save fails even for root, whom
  // missing write permission would not stop.
  folder.write("taken", "a file where the folder should be");
  EXPECT_NE(save_game_settings(GameSettings{}, folder.path() / "taken/settings.ini"), "");
}

// Two settings whose texts differ in length, so that a torn file shows.
GameSettings variant(int k) {
  GameSettings s;
  // Both fields change with k: odd gives 10 and a 7-character address, even gives 90 and one of
  // 213. Parts of two writes joined in one file therefore equal neither variant.
  s.volume = k % 2 ? 10 : 90;
  s.submission_address = k % 2 ? "a@b.org" : std::string(200, 'x') + "@long.example";
  return s;
}

[[noreturn]] void write_forever(const std::filesystem::path& file) {
  for (int k = 0;; ++k) save_game_settings(variant(k), file);
}

TEST(GameSettings, AWriteKilledHalfwayLeavesTheFileWholeOrAbsent) {
  platform::testing::TempFolder folder;
  const auto file = folder.path() / "thalvane/settings.ini";
  for (int round = 0; round < 20; ++round) {
    // Without this, a file left by an earlier round could pass for this round's result.
    std::filesystem::remove(file);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must not come back from here, or it would run on through the test loop beside the
    // parent.
    if (child == 0) write_forever(file);
    // Round 0 does not wait and round 19 waits at least 5700 microseconds, which spreads the kill
    // over different points of the writing.
    std::this_thread::sleep_for(std::chrono::microseconds(300 * round));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child has been reaped by now, so nothing writes while the file is read. Death by a
    // signal also shows that it had not left its loop by exiting.
    ASSERT_TRUE(WIFSIGNALED(status));
    if (!std::filesystem::exists(file)) continue;
    std::ostringstream warnings;
    const GameSettings read = load_game_settings(file, warnings);
    EXPECT_EQ(warnings.str(), "") << "round " << round;
    EXPECT_TRUE(read == variant(0) || read == variant(1)) << "round " << round;
  }
}

TEST(MailAddress, IsLocalAtDomainWithoutWhatAProgramOrAHeaderWouldReadOtherwise) {
  const struct {
    const char* address;
    bool taken;
  } cases[] = {
      {"scores@thalvane.example", true}, {"first.last+hof@mail.example.org", true},
      {"o'brien@example.ie", true},      {"nobody", false},
      {"@example.org", false},           {"me@", false},
      {"a@b@c", false},                  {"-o@example.org", false},
      {"me @example.org", false},        {"me@example.org, you@example.org", false},
      {"Me <me@example.org>", false},    {"me@exa\nmple.org", false},
      {"\"me\"@example.org", false},     {"m\xc3\xa9@example.org", false},
  };
  // An empty fault means the address is taken. A leading hyphen could pass for a program's option,
  // a comma or angle brackets for header syntax, and a line break would end the header line.
  for (const auto& c : cases) EXPECT_EQ(mail_address_fault(c.address).empty(), c.taken) << c.address;
}

}  // namespace
}  // namespace thalvane
