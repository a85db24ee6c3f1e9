// Side views of the ship kinds as data: a hull line and the parts standing
// on it, in fractions of the ship's length (u from the stern 0 to the bow
// 1; v heights above the waterline).
#pragma once

#include <vector>

#include "datagen/scenes/SceneSpec.h"

namespace thalvane::datagen::scene {

enum class PartType : std::uint8_t {
  block,    // u..a, from the deck up to b; c slants its front
  turret,   // at u, a long, on a barbette b high, c: +1 guns forward, -1 aft
  funnel,   // at u, a wide, top at b, c: rake towards the stern
  mast,     // at u, top at a, b: 0 pole, 1 tripod
  pagoda,   // at u, a wide at its foot, top at b, c levels
  deck,     // a flight deck from u to a at height b, c thick
  hangar,   // dark openings along u..a, b high
  planes,   // aircraft parked from u to a on a deck at b
  derrick,  // a cargo boom at u, top at a, reaching b along the ship
};

struct Part {
  PartType type;
  float u, a, b, c;
};

struct ShipDesign {
  float stern, middle, bow;  // freeboard
  float rake;                // how far the stem leans forward
  float step_at, step;       // a raised forecastle from step_at forward, step higher
  std::vector<Part> parts;
};

// The design of a kind as built by a nation (a nation's own design where
// there is one, the common one otherwise).
const ShipDesign& design_of(ShipKind kind, Nation nation);

}  // namespace thalvane::datagen::scene
