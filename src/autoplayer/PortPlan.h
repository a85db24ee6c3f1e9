// The enemy major ports of a port conquest shared out among the surface
// warships. A ship keeps the port it was given until that port falls, since
// a fleet that changes its mind every turn never arrives. The ports far off
// get their ships first, enough to match their defences, so that a fleet
// facing several ports splits and the last port does not fall too late.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "autoplayer/SeaDistances.h"
#include "world/Game.h"
#include "world/Grid.h"

namespace thalvane::autoplayer {

class PortPlan {
 public:
  // The square of the enemy major port ship id goes to take; none when no
  // enemy major port is left that it can reach.
  std::optional<Square> port_of(const Game& g, SeaDistances& sea, std::uint16_t id);

 private:
  void share_out(const Game& g, SeaDistances& sea);

  int turn_ = -1;
  std::array<std::uint8_t, kMaxSlots + 1> port_{};  // by player slot: port number, 0 none
};

}  // namespace thalvane::autoplayer
