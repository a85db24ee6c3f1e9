// PLACEHOLDER until the computer opponent is written: every existing
// computer unit gets an order without a destination, so it stands, looks
// around and fires. The opponent's own phase replaces this file.
#include "opponent/OpponentPhase.h"

#include "rules/Orders.h"
#include "world/Units.h"

namespace thalvane {

void RunOpponentPhase(Game& g) {
  for (int slot = 1; slot <= g.s.Br_PC_BROD && slot <= kMaxSlots; ++slot) {
    const auto id = static_cast<std::uint16_t>(COMPUTER_BASE + slot);
    UnitRecord& u = unit(g.s, id);
    if (!u.exists) continue;
    u.X2 = u.Y2 = 0;
    carry_out_order(g, id);
  }
}

}  // namespace thalvane
