// Enter and Escape on every window of the program: which button each
// presses, by name (none where the key means nothing there: the main menu
// leaves the game only by its button, the battle window has its own keys).
// The windows that close on any key (the turn report, the picture screen,
// the loading screen) take Enter and Escape as any other key; the service
// panel, which has no buttons, closes with Escape.
#include <gtest/gtest.h>

#include "GeneratedTree.h"
#include "app/GameScreens.h"
#include "platform/UiDriver.h"
#include "platform/ui/Button.h"

namespace thalvane::app {
namespace {

struct KeysCase {
  Screen screen;
  const char* enter;   // the default button's name, "" for none
  const char* escape;  // the cancel button's name, "" for none
  bool escape_closes = false;
};

const char* name_of(const platform::Button* button) { return button ? button->name.c_str() : ""; }

class ScreenKeys : public ::testing::TestWithParam<KeysCase> {};

TEST_P(ScreenKeys, PressTheButtonsAPlayerExpects) {
  platform::testing::UiDriver ui;
  GameScreens screens(ui.app(), platform::BaseDirectory(generated_data_tree()));
  const platform::Form& form = screens.form(GetParam().screen);
  EXPECT_STREQ(name_of(form.default_button), GetParam().enter) << form.name;
  EXPECT_STREQ(name_of(form.cancel_button), GetParam().escape) << form.name;
  EXPECT_EQ(form.escape_closes, GetParam().escape_closes) << form.name;
}

// The briefing's Escape is set when it opens (only during a game); the
// tutorial's Enter moves to CLOSE on its last page.
INSTANTIATE_TEST_SUITE_P(
    GameScreens, ScreenKeys,
    ::testing::Values(KeysCase{Screen::MAIN_MENU, "", ""}, KeysCase{Screen::PURCHASE, "BTfinish", "BTfinish"},
                      KeysCase{Screen::BATTLE, "", ""}, KeysCase{Screen::SERVICE_PANEL, "", "", true},
                      KeysCase{Screen::GAME_LIST, "SBtNEXT", "SBtBACK"}, KeysCase{Screen::BRIEFING, "SBTok", ""},
                      KeysCase{Screen::MISSION_END, "SBtOK", "SBtOK"}, KeysCase{Screen::LOSSES, "btOK", "btOK"},
                      KeysCase{Screen::HQ, "", "btRETURN"}, KeysCase{Screen::HALL_OF_FAME, "btOK", "btOK"},
                      KeysCase{Screen::DIFFICULTY, "btOK", ""}, KeysCase{Screen::SCORE_SUBMISSION, "", "btBACK"},
                      KeysCase{Screen::TUTORIAL, "btNEXT", "btCLOSE"}));

}  // namespace
}  // namespace thalvane::app
