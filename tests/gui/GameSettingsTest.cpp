// The game's settings: the score-collection address, its default, and the
// addresses the game refuses to hand to a mail program.
#include "gui/GameSettings.h"

#include <gtest/gtest.h>

#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"

namespace thalvane {
namespace {

TEST(GameSettings, TheScoreAddressHasADefaultAndTheFileCanChangeIt) {
  platform::testing::TempFolder config;
  const platform::testing::ScopedEnv xdg("XDG_CONFIG_HOME", config.path().string());
  EXPECT_EQ(score_submission_address(load_game_settings()), "scores@thalvane.example");
  config.write("thalvane/settings.ini", "[scores]\nsubmission_address = hall@my-club.org\n");
  EXPECT_EQ(score_submission_address(load_game_settings()), "hall@my-club.org");
  config.write("thalvane/settings.ini", "[scores]\nsubmission_address =\n");
  EXPECT_EQ(score_submission_address(load_game_settings()), "") << "empty: the mail program asks";
  config.write("thalvane/settings.ini", "[scores]\nsubmission_address = --help@x.org\n");
  EXPECT_EQ(score_submission_address(load_game_settings()), "scores@thalvane.example");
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
  for (const auto& c : cases) EXPECT_EQ(mail_address_fault(c.address).empty(), c.taken) << c.address;
}

}  // namespace
}  // namespace thalvane
