// The autoplayer at the battle window's mouse: an event source for the
// headless backend that turns the autoplayer's decisions into the clicks a
// player would make. A unit to mark is left-clicked, a move is a right click
// on the chosen square, Stand and Repair are their buttons, a target is a
// right click on the enemy; the minimap is clicked first when the square
// lies outside the view. Aircraft that wait for a base are placed through
// the air panel (its row, then the square); every message is closed with
// Enter. Only the purchases are made directly, as the purchase screen is
// not the battle window's. The battle-window soak and the scripts'
// `autoplay` command play with it.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "autoplayer/Autoplayer.h"
#include "battle/U1_GLAVNI.h"
#include "platform/InputEvent.h"
#include "platform/ui/Application.h"
#include "world/Game.h"

namespace thalvane::app {

// How far a play has come: on, or stopped for one of three reasons.
enum class PlayState : std::uint8_t {
  playing,
  mission_ended,  // the battle window has closed on the mission's end
  out_of_turns,   // the turn after the last one allowed has begun
  failed,         // see problem()
};

class WindowPlayer {
 public:
  // Plays on until the mission ends, or up to turn max_turns.
  WindowPlayer(platform::Application& app, Game& g, U1_GLAVNI& battle, int max_turns);

  // The next input event; none while the program should let time pass,
  // and none once the play has stopped.
  std::optional<platform::InputEvent> next();
  // next(), and the application's run ended once the play has stopped: the
  // event source of a run that ends with the battle (the soaks').
  std::optional<platform::InputEvent> next_then_quit();

  PlayState state() const { return state_; }
  bool stopped() const { return state_ != PlayState::playing; }
  // Why the game could not be played on; empty while it can.
  const std::string& problem() const { return problem_; }
  // Stops the play with a problem.
  void fail(const std::string& why);
  int clicks() const { return clicks_; }

 private:
  void decide();
  bool begin_turn();
  bool should_open_air_panel();
  bool ready_for_order() const;
  void wait_for_the_game();
  void give_order();
  void fire();
  void place_aircraft();
  bool make_visible(Square sq);
  void click(platform::Point at, platform::MouseButton button);
  void click_square(Square sq, platform::MouseButton button);
  void click_control(const char* name);
  void press_enter();

  platform::Application& app_;
  Game& g_;
  U1_GLAVNI& battle_;
  autoplayer::Autoplayer player_;
  int max_turns_;
  std::deque<platform::InputEvent> pending_;
  std::optional<autoplayer::Order> order_;  // decided, not yet clicked
  int turn_ = -1;
  int events_this_turn_ = 0;
  int clicks_ = 0;
  std::uint64_t idle_since_ = 0;  // when the game last took no order, 0: it took one
  PlayState state_ = PlayState::playing;
  std::string problem_;
};

}  // namespace thalvane::app
