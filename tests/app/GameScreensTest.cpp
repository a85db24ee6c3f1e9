// The program's screen set: every window this build has under its names,
// the difficulty window and the side text one window, the others absent.
#include "app/GameScreens.h"

#include <gtest/gtest.h>

#include "GeneratedTree.h"
#include "platform/UiDriver.h"

namespace thalvane::app {
namespace {

TEST(GameScreens, HandsOutEachWindowByNameAndTheDifficultyWindowByBoth) {
  platform::testing::UiDriver ui;
  GameScreens screens(ui.app(), platform::BaseDirectory(generated_data_tree()));
  const std::pair<Screen, const char*> windows[] = {{Screen::GAME_LIST, "TF04_SIDE"},
                                                    {Screen::BRIEFING, "TF08_UVOD"},
                                                    {Screen::TURN_MESSAGE, "TF70_PORUKA"},
                                                    {Screen::DIFFICULTY, "TF130_TEKST"},
                                                    {Screen::SIDE_TEXT, "TF130_TEKST"}};
  for (const auto& [screen, form_name] : windows) {
    ASSERT_TRUE(screens.has(screen)) << form_name;
    EXPECT_EQ(screens.form(screen).name, form_name);
  }
  EXPECT_EQ(&screens.form(Screen::DIFFICULTY), &screens.form(Screen::SIDE_TEXT));
}

}  // namespace
}  // namespace thalvane::app
