// The every-screen scripts of the HQ, losses and mission end screens, from
// the battle window's HQ button on, run against these screens over a
// stand-in main menu and battle window: the road before the battle window
// belongs to the front end's screens, which the whole program runs.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/ui/Button.h"
#include "platform/ui/ScriptRunner.h"
#include "scores/ScoresScreens.h"
#include "scores/U85_KRAJ.h"
#include "scores/U90_FLOTA.h"
#include "scores/U95_HQ.h"

namespace thalvane::testing {
namespace {

// The script's lines from the HQ button on, without its screenshots.
platform::Script tail_of(const std::string& file) {
  std::ifstream in(std::string(THALVANE_SOURCE_DIR) + "/tests/screens/" + file);
  std::stringstream text;
  text << in.rdbuf();
  platform::Script script = platform::parse_script(text.str());
  EXPECT_EQ(script.error, "") << file;
  auto& commands = script.commands;
  const auto hq = std::find_if(commands.begin(), commands.end(),
                               [](const platform::ScriptCommand& c) { return c.word == "btHQ"; });
  EXPECT_NE(hq, commands.end()) << file << " reaches the HQ screen by the battle window's HQ button";
  commands.erase(commands.begin(), hq);
  std::erase_if(commands, [](const platform::ScriptCommand& c) { return c.op == platform::ScriptOp::screenshot; });
  return script;
}

class MissionEndScripts : public ::testing::TestWithParam<const char*> {};

TEST_P(MissionEndScripts, RunFromTheHqButtonOn) {
  ScreenRig rig(1);
  rig.below.name = "TF2_MENI";
  U95_HQ hq(rig.context());
  U90_FLOTA losses(rig.context());
  U85_KRAJ end(rig.context());
  BattleEndView view(*rig.g->clock, rig.screens);
  rig.g->view = &view;
  StandIn battle(rig.ui.app(), "TF1_GLAVNI");
  platform::Button btHQ(battle);
  btHQ.name = "btHQ";
  btHQ.set_bounds(180, 4, 26, 17);
  btHQ.on_click = [&] { hq.show_modal(); };
  rig.screens.add(Screen::HQ, hq);
  rig.screens.add(Screen::LOSSES, losses);
  rig.screens.add(Screen::MISSION_END, end);
  rig.screens.add(Screen::BATTLE, battle);
  auto& backend = rig.ui.backend();
  platform::ScriptRunner runner(rig.ui.app(), backend.clock(), backend.recording_desktop(), tail_of(GetParam()),
                                GetParam());
  backend.set_event_source([&] { return runner.next_event(); });
  rig.below.on_show = [&] { battle.show(); };
  rig.run();
  EXPECT_EQ(runner.outcome(), "") << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Scripts, MissionEndScripts, ::testing::Values("U95_HQ.script", "U90_FLOTA.script", "U85_KRAJ.script"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('.')); });

}  // namespace
}  // namespace thalvane::testing
