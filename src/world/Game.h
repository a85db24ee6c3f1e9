// The game context. One Game owns everything a running game needs: its state,
// the type catalogue, the random generator, the clock, the base directory and
// the view the rules report to. It is passed by reference (Game& g); two Games
// never share anything, so tests and soak runs may hold many at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Paths.h"
#include "world/GameState.h"
#include "world/Random.h"
#include "world/TypeCatalogue.h"

namespace thalvane {

class BattleView;  // what the rules tell the battle window; see rules/BattleView.h

// How long the game's pauses last, the player's choice (rules/Pause.h says
// what each does); it never changes a rule.
enum class AnimationSpeed : std::uint8_t { normal, fast, instant };

struct Game {
  // A game reading its data from base_dir and keeping time by clock.
  Game(platform::BaseDirectory base_dir, std::unique_ptr<platform::Clock> clock)
      : base(std::move(base_dir)), clock(std::move(clock)) {}

  GameState s;
  TypeCatalogue types;
  Random rng;
  platform::BaseDirectory base;
  std::unique_ptr<platform::Clock> clock;
  BattleView* view = nullptr;  // never null while rules run; a null view serves simulations
  AnimationSpeed speed = AnimationSpeed::normal;
  // When set, called at the end of every order of either side, before the
  // turn moves on; simulations check the invariants there.
  std::function<void(std::uint16_t id)> order_done;
  // The computer's phase of a turn, which the end of the player's phase
  // runs. The opponent fills it in (InstallOpponent) on every way into a
  // mission, so that the rules need not know the opponent.
  void (*run_opponent_phase)(Game& g) = nullptr;

  // Re-seeds the generator from the clock's time of day.
  void reseed() { rng.reseed(clock->time_of_day_ms()); }
};

}  // namespace thalvane
