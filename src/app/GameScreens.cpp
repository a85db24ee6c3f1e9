// The screen set of the program: the table of the game's windows in the
// order the game creates them (the main menu first, it is the main form).
#include "app/GameScreens.h"

#include <cassert>
#include <functional>
#include <optional>

#include "battle/U1_GLAVNI.h"
#include "battle/U75_PORUKA.h"
#include "battle/U_SERVIS.h"
#include "extras/U130_TEKST.h"
#include "extras/U44_JPG.h"
#include "extras/U_OPTIONS.h"
#include "extras/U_FKARA.h"
#include "extras/U_SUBMIT.h"
#include "extras/U_TUTOR.h"
#include "platform/core/Clock.h"
#include "production/U05_KUPI.h"
#include "scores/U85_KRAJ.h"
#include "scores/U88_SKOR.h"
#include "scores/U90_FLOTA.h"
#include "scores/U95_HQ.h"
#include "setup/StartUp.h"
#include "setup/U00_MENI.h"
#include "setup/U04_SIDE.h"
#include "setup/U80_UVOD.h"

namespace thalvane::app {

namespace {

using MakeScreen = std::function<std::unique_ptr<platform::Form>(const ScreenContext&)>;

template <typename Window>
MakeScreen make() {
  return [](const ScreenContext& c) { return std::make_unique<Window>(c); };
}

struct ScreenMaker {
  Screen screen;
  MakeScreen make;
  std::optional<Screen> also = {};  // a second name of the same window
};

// The windows this build has, in the order the game creates them: main menu,
// loading screen, purchase, battle window, service panel, game list,
// briefing, mission end, losses, turn message, HQ, hall of fame, difficulty
// and side texts (one window, U130_TEKST, for both names), score
// submission, picture screen, tutorial; then the options window, which the
// game did not have.
const ScreenMaker kScreens[] = {
    {Screen::MAIN_MENU, make<U00_MENI>()},
    {Screen::LOADING, make<U_FKARA>()},
    {Screen::PURCHASE, make<U05_KUPI>()},
    {Screen::BATTLE, make<U1_GLAVNI>()},
    {Screen::SERVICE_PANEL, make<U_SERVIS>()},
    {Screen::GAME_LIST, make<U04_SIDE>()},
    {Screen::BRIEFING, make<U80_UVOD>()},
    {Screen::MISSION_END, make<U85_KRAJ>()},
    {Screen::LOSSES, make<U90_FLOTA>()},
    {Screen::TURN_MESSAGE, make<U75_PORUKA>()},
    {Screen::HQ, make<U95_HQ>()},
    {Screen::HALL_OF_FAME, make<U88_SKOR>()},
    {Screen::DIFFICULTY, make<U130_TEKST>(), Screen::SIDE_TEXT},
    {Screen::SCORE_SUBMISSION, make<U_SUBMIT>()},
    {Screen::PICTURE, make<U44_JPG>()},
    {Screen::TUTORIAL, make<U_TUTOR>()},
    {Screen::OPTIONS, make<U_OPTIONS>()},
};

}  // namespace

GameScreens::GameScreens(platform::Application& app, platform::BaseDirectory base)
    : game_(std::make_unique<Game>(std::move(base), std::make_unique<platform::BorrowedClock>(app.clock()))),
      pictures_(std::make_unique<GraphicsSet>()),
      context_{app, *game_, *pictures_, *this} {
  start_up(*game_);
  for (const ScreenMaker& maker : kScreens) {
    platform::Form& form = *owned_.emplace_back(maker.make(context_));
    forms_[std::size_t(maker.screen)] = &form;
    if (maker.also) forms_[std::size_t(*maker.also)] = &form;
  }
}

GameScreens::~GameScreens() = default;

bool GameScreens::has(Screen screen) const { return forms_[std::size_t(screen)] != nullptr; }

platform::Form& GameScreens::form(Screen screen) {
  assert(has(screen) && "a screen this build lacks was asked for; its control should be disabled");
  return *forms_[std::size_t(screen)];
}

}  // namespace thalvane::app
