// The numbers of the sound effects that the rules and the screens ask the
// view to play: a moving unit plays its own type code, a hit 100 + the type
// code of the unit that fired; the rest are single numbers.
#pragma once

namespace thalvane {

enum EffectNumber : int {
  EFFECT_HIT = 100,              // + the firing unit's type: a shot that leaves its target afloat
  EFFECT_SINKING = 250,          // a shot that sinks its target
  EFFECT_HQ_OPEN = 251,          // the battle window opens the HQ screen (plays nothing)
  EFFECT_HQ_CLOSE = 252,         // and returns from it (plays nothing)
  EFFECT_CLICK = 253,            // every button and menu choice
  EFFECT_PURCHASE_CLICK = 254,   // the purchase screen's PURCHASE and REMOVE buttons
};

// The effect of a unit of this type that starts to move.
constexpr int move_effect(int type) { return type; }
// The effect of a shot by a unit of this type that leaves its target afloat.
constexpr int hit_effect(int type) { return EFFECT_HIT + type; }

}  // namespace thalvane
