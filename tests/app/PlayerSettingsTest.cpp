// The player's settings over a run: the command line's window options
// before the file's, and a window shape the player changes during the run
// (F11) written back at its end, while a one-off from the command line is not.
#include "app/PlayerSettings.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"
#include "platform/UiDriver.h"
#include "platform/headless/HeadlessBackend.h"

namespace thalvane::app {
namespace {

namespace fs = std::filesystem;

// Each row runs a whole session on its own settings file. The first two change the window shape
// while running and expect the new shape in the file; the others change nothing and expect the
// file untouched, whatever the command line asked for.
TEST(PlayerSettings, AWindowShapeChangedDuringTheRunIsRememberedAndACommandLineOneOffIsNot) {
  const struct {
    const char* what;
    const char* file;  // nullptr: a new player's, none
    bool fullscreen_flag;
    std::optional<int> scale_flag;
    std::optional<platform::WindowShape> switched_to;  // what the player does during the run
    std::optional<platform::WindowShape> remembered;   // nullopt: the file is as it was
  } cases[] = {
      {"F11 by a new player", nullptr, false, std::nullopt, platform::WindowShape{0, true}, platform::WindowShape{0, true}},
      {"F11 back to a window", "[display]\nfullscreen = on\n", false, std::nullopt, platform::WindowShape{0, false},
       platform::WindowShape{0, false}},
      {"--fullscreen once", nullptr, true, std::nullopt, std::nullopt, std::nullopt},
      {"--scale 2 once", "[display]\nwindow_scale = 3\n", false, 2, std::nullopt, std::nullopt},
      {"nothing changed", "[sound]\nvolume = 40\n", false, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    platform::testing::TempFolder config;
    // This has to stand before settings_for_run, so that the settings are looked up in the
    // temporary folder and not in the user's own.
    const platform::testing::ScopedEnv xdg("XDG_CONFIG_HOME", config.path().string());
    const fs::path file = config.path() / "thalvane/settings.ini";
    if (c.file) config.write("thalvane/settings.ini", c.file);
    SessionOptions session;
    // Only settings is handed to run_with_settings, yet the window must open in the shape session
    // holds, so the command line's choice has to be in both. With --scale 2 over a file that says
    // 3, the run opens at 2 and the file must still say 3 afterwards.
    const GameSettings settings = settings_for_run(session, c.fullscreen_flag, c.scale_flag);
    // Either source is enough to turn fullscreen on; a missing flag does not turn off what the
    // file asks for.
    EXPECT_EQ(session.fullscreen, c.fullscreen_flag || settings.fullscreen) << c.what;
    if (c.scale_flag) {
      EXPECT_EQ(session.scale, *c.scale_flag) << c.what;
    }

    auto backend = platform::make_headless_backend(0);
    platform::Application app(*backend);
    Game g(platform::BaseDirectory(config.path()), std::make_unique<platform::VirtualClock>());
    platform::testing::PlainForm first(app);
    // The opening shape is checked before the switch, while the run is under way; closing the form
    // then ends the run, and run_with_settings returns with any change written back.
    first.on_activate = [&] {
      EXPECT_EQ(backend->window_shape(), (platform::WindowShape{session.scale, session.fullscreen})) << c.what;
      if (c.switched_to) backend->set_window_shape(*c.switched_to);
      first.close();
    };
    run_with_settings(app, g, first, settings);
    // The text is compared whole, so even a rewrite with equal values would fail. A file that does
    // not exist counts as empty text, which is what a new player's --fullscreen run must leave.
    if (!c.remembered) {
      EXPECT_EQ(fs::exists(file) ? platform::testing::read_text(file) : "", c.file ? c.file : "") << c.what;
      continue;
    }
    std::ostringstream warnings;
    // Reading the file back through the loader checks the values the next run would get, without
    // depending on how the text is laid out.
    const GameSettings now = load_game_settings(file, warnings);
    EXPECT_EQ((platform::WindowShape{now.window_scale, now.fullscreen}), *c.remembered) << c.what;
  }
}

TEST(PlayerSettings, TheRunUsesTheSpeedAndTheVolumeOfTheFile) {
  platform::testing::TempFolder config;
  const platform::testing::ScopedEnv xdg("XDG_CONFIG_HOME", config.path().string());
  config.write("thalvane/settings.ini", "[sound]\nvolume = 30\n[display]\nanimation_speed = fast\n");
  SessionOptions session;
  const GameSettings settings = settings_for_run(session, false, std::nullopt);
  auto backend = platform::make_headless_backend(0);
  platform::Application app(*backend);
  Game g(platform::BaseDirectory(config.path()), std::make_unique<platform::VirtualClock>());
  platform::testing::PlainForm first(app);
  // The form closes as soon as it is active, so the checks below see what starting the run has
  // set.
  first.on_activate = [&] { first.close(); };
  run_with_settings(app, g, first, settings);
  EXPECT_EQ(g.speed, AnimationSpeed::fast);
  // The volume must be the first request the audio gets, ahead of any sound.
  EXPECT_EQ(backend->recording_audio().requests().front(), "volume 30");
}

}  // namespace
}  // namespace thalvane::app
