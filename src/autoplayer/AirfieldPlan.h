// The enemy's airfields shared out among the surface warships where his
// aircraft must be destroyed. His aircraft never leave the land about the
// port they were based at, and only air units can hit them; a ship that
// takes that port makes it a base beside them for aircraft the player buys.
// Each airfield that no enemy ship or gun guards gets one warship, a light
// one rather than a heavy one when both are near, so that the battle fleet
// stays whole; the ship keeps its airfield until it falls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "autoplayer/SeaDistances.h"
#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane::autoplayer {

// True when the mission asks for the enemy's aircraft to be destroyed: all
// his units, or a number of an aircraft type.
bool aircraft_must_go(const VictoryRecord& v);

class AirfieldPlan {
 public:
  // The square of the enemy airfield port ship id goes to take; none when
  // it has none.
  std::optional<Square> port_of(const Game& g, SeaDistances& sea, std::uint16_t id);

 private:
  void share_out(const Game& g, SeaDistances& sea);
  int nearest_light_ship(const Game& g, SeaDistances& sea, const Port& port) const;

  int turn_ = -1;
  std::array<std::uint8_t, kMaxSlots + 1> port_{};  // by player slot: port number, 0 none
};

}  // namespace thalvane::autoplayer
