// The every-screen scripts of the hall of fame and the score submission
// (tests/screens), run over a stand-in for the main menu: a form of its name
// whose HALL OF FAME button opens the hall of fame on table 1, as the menu
// does. The real program runs the same scripts from its own main menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "extras/U_SUBMIT.h"
#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"
#include "platform/ui/ScriptRunner.h"
#include "scores/U88_SKOR.h"
#include "support/ScreenFixture.h"

namespace thalvane {
namespace {

namespace fs = std::filesystem;

struct StandInMenu : platform::testing::PlainForm {
  StandInMenu(platform::Application& app, ScreenSet& screens) : PlainForm(app, "TF2_MENI"), hall_of_fame(*this) {
    hall_of_fame.caption = "HALL OF FAME";
    hall_of_fame.set_bounds(600, 300, 150, 30);
    hall_of_fame.on_click = [&screens] {
      platform::Form& window = screens.form(Screen::HALL_OF_FAME);
      window.tag = GAME_DEATH_MATCH;
      window.show_modal();
    };
  }
  platform::Button hall_of_fame;
};

// Runs the script file; its outcome ("" when every line ran and held).
std::string run_script(const std::string& file) {
  platform::testing::TempFolder config;
  const platform::testing::ScopedEnv xdg("XDG_CONFIG_HOME", config.path().string());
  testing::ScreenRig rig;
  U88_SKOR hall_of_fame(rig.context());
  U_SUBMIT submission(rig.context());
  rig.screens.add(Screen::HALL_OF_FAME, hall_of_fame);
  rig.screens.add(Screen::SCORE_SUBMISSION, submission);
  StandInMenu menu(rig.ui.app(), rig.screens);
  std::ifstream in(fs::path(THALVANE_SOURCE_DIR) / "tests" / "screens" / file);
  std::stringstream text;
  text << in.rdbuf();
  platform::Script script = platform::parse_script(text.str());
  if (!script.error.empty()) return file + ": " + script.error;
  auto& backend = rig.ui.backend();
  platform::ScriptRunner runner(rig.ui.app(), backend.clock(), backend.recording_desktop(), std::move(script), file);
  backend.set_event_source([&runner] { return runner.next_event(); });
  rig.ui.app().run(menu);
  return runner.outcome();
}

class ScreenScripts : public ::testing::TestWithParam<const char*> {};

TEST_P(ScreenScripts, RunToTheirEnd) {
  const fs::path shots = fs::path(THALVANE_BINARY_DIR) / "screenshots";
  fs::create_directories(shots);
  ASSERT_EQ(::chdir(shots.c_str()), 0);  // where the scripts' screenshots go
  EXPECT_EQ(run_script(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(FromTheMainMenu, ScreenScripts, ::testing::Values("U88_SKOR.script", "U_SUBMIT.script"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('.')); });

}  // namespace
}  // namespace thalvane
