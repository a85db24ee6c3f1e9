// The autoplay line's action: a WindowPlayer, its stop told as the line's
// outcome.
#include "app/AutoplayCommand.h"

#include <utility>

#include "app/WindowPlayer.h"
#include "battle/U1_GLAVNI.h"
#include "platform/core/Clock.h"

namespace thalvane::app {

namespace {

// While it plays, the game's pauses let the backend's clock run without
// composing every frame of an animation, which only a person watching
// needs (the battle-window soak plays so too); every event still composes
// the screen. The game has its own clock back once the play stops.
class Autoplay final : public platform::ScriptAction {
 public:
  Autoplay(GameScreens& screens, U1_GLAVNI& battle, int last_turn)
      : g_(screens.game()),
        own_clock_(std::exchange(g_.clock, std::make_unique<platform::BorrowedClock>(screens.app().backend().clock()))),
        player_(screens.app(), g_, battle, last_turn),
        last_turn_(last_turn) {}

  std::optional<platform::InputEvent> next_event() override {
    std::optional<platform::InputEvent> event = player_.next();
    if (player_.stopped() && own_clock_) g_.clock = std::move(own_clock_);
    return event;
  }
  bool done() const override { return player_.state() == PlayState::mission_ended; }
  std::string failure() const override {
    if (player_.state() == PlayState::failed) return player_.problem();
    if (player_.state() == PlayState::out_of_turns) return "the mission has not ended by turn " + std::to_string(last_turn_);
    return "";
  }

 private:
  Game& g_;
  std::unique_ptr<platform::Clock> own_clock_;
  WindowPlayer player_;
  int last_turn_;
};

// An action that has failed before it began.
class CannotPlay final : public platform::ScriptAction {
 public:
  explicit CannotPlay(std::string why) : why_(std::move(why)) {}
  std::optional<platform::InputEvent> next_event() override { return std::nullopt; }
  bool done() const override { return true; }
  std::string failure() const override { return why_; }

 private:
  std::string why_;
};

}  // namespace

platform::AddedCommand autoplay_command(std::function<GameScreens*()> screens) {
  return {{"autoplay", "n"}, [screens = std::move(screens)](const platform::ScriptCommand& line)
                                 -> std::unique_ptr<platform::ScriptAction> {
            GameScreens* set = screens();
            if (!set || !set->has(Screen::BATTLE) || !set->form(Screen::BATTLE).visible()) {
              return std::make_unique<CannotPlay>("the battle window is not shown");
            }
            auto& battle = dynamic_cast<U1_GLAVNI&>(set->form(Screen::BATTLE));
            return std::make_unique<Autoplay>(*set, battle, line.numbers[0]);
          }};
}

}  // namespace thalvane::app
