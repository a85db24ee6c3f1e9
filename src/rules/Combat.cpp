// The attack of either side, the choice of targets and one shot.
#include "rules/Combat.h"

#include "rules/BattleView.h"
#include "rules/Detection.h"
#include "rules/EffectNumbers.h"
#include "rules/Pause.h"
#include "rules/RangePatterns.h"
#include "rules/TurnSequence.h"
#include "rules/UnitText.h"
#include "world/TypeCatalogue.h"
#include "world/Units.h"

namespace thalvane {

namespace {


constexpr int kHitFrames = 4;
constexpr int kHitFrameMs = 60;
constexpr int kSinkingPauseMs = 1560;
constexpr int kHitMarker = 100;

// A row covers the type codes first to last, both included. The text carries its own blanks
// because report_attack joins it between two words.
struct ClassValue {
  int first, last;
  int ms;
  const char* attack_text;
};
// By the attacker's class: the pause after a computer's shot at the player
// (so that its sound plays out) and the report's attack text.
constexpr ClassValue kAttackerClasses[] = {
    {10, 19, 1080, " torpedo "},         {20, 39, 322, " artillery "}, {40, 49, 466, " artillery "},
    {50, 59, 416, " artillery "},        {60, 69, 484, " artillery "}, {70, 89, 1000, " air "},
    {100, 109, 420, " port artillery "},
};

// Codes that fall between the rows, such as 90 to 99, give nullptr, and both callers must cope
// with it: the report then names no kind of attack and the pause is left out.
const ClassValue* attacker_class(int type) {
  for (const ClassValue& c : kAttackerClasses) {
    if (type >= c.first && type <= c.last) return &c;
  }
  return nullptr;
}

// The target list keeps its ids while the attack runs, so units sunk by earlier shots are still in
// it. They are told apart by their records, through a type of 0 or a column that is not positive.
bool any_target_afloat(const GameState& s) {
  for (int k = 1; k <= s.AODSTREL.count; ++k) {
    const UnitRecord& t = unit(s, s.AODSTREL.ids[k]);
    if (t.TIP != 0 && t.X > 0) return true;
  }
  return false;
}

// The player cannot decline: the wait ends only with a shot, and the unit
// fires until its shots are spent or no target is left.
void player_attack(Game& g, std::uint16_t attacker) {
  for (int k = 1; k <= g.s.AODSTREL.count; ++k) new_contact(g, g.s.AODSTREL.ids[k]);
  while (unit(g.s, attacker).PALJBA > 0 && any_target_afloat(g.s)) {
    g.s.G_MOD_IGRE = G_MOD_IGRE_TARGET;
    view(g).enable_button(ViewButton::hq, false);
    // fire_at_chosen_target sets the mode back to orders after its shot, and that makes this
    // condition true. Each pass of the loop is therefore one shot, after which shots and targets
    // are checked afresh.
    view(g).wait_for_target(attacker, [&g] { return g.s.G_MOD_IGRE != G_MOD_IGRE_TARGET; });
    if (g.s.G_MOD_IGRE != G_MOD_IGRE_TARGET) continue;
    g.s.G_MOD_IGRE = G_MOD_IGRE_ORDERS;  // the window could not offer a choice any more
    view(g).enable_button(ViewButton::hq, true);
    return;
  }
}

void report_attack(Game& g, std::uint16_t attacker, std::uint16_t target) {
  const ClassValue* c = attacker_class(unit(g.s, attacker).TIP);
  // New lines go in at the top of the log, so the attack line is inserted first and the unit's
  // label ends up above it. A type 15 attacker gives "-under torpedo attack".
  view(g).insert_log_line(std::string("          -under") + (c ? c->attack_text : " ") + "attack");
  view(g).insert_log_line(unit_label(g, target));
}

bool in_pursuit_list(const PursuitList& list, std::uint16_t id) {
  for (int k = 1; k <= kPursuitListSize; ++k) {
    if (list.ids[k] == id) return true;
  }
  return false;
}

// The player's units the computer fired at, for the opponent's pursuit; when
// all 30 slots are taken a unit is not stored.
void remember_pursued(GameState& s) {
  PursuitList& list = s.AGONIC;
  for (int k = 1; k <= s.AODSTREL.count; ++k) {
    const std::uint16_t id = s.AODSTREL.ids[k];
    // Sunk units, whose column is 0, and units already listed are passed over, so an id is stored
    // once. The search looks at all slots and not only the first count ones, because free slots
    // are recognised by their 0.
    if (unit(s, id).X == 0 || in_pursuit_list(list, id)) continue;
    for (int slot = 1; slot <= kPursuitListSize; ++slot) {
      if (list.ids[slot] != 0) continue;
      list.ids[slot] = id;
      ++list.count;
      break;
    }
  }
}

void computer_attack(Game& g, std::uint16_t attacker) {
  if (g.s.AODSTREL.count >= 2) sort_targets_by_priority(g);
  const UnitRecord& a = unit(g.s, attacker);
  for (int k = 1; k <= g.s.AODSTREL.count && a.PALJBA > 0; ++k) {
    const std::uint16_t target = g.s.AODSTREL.ids[k];
    // The computer stays on one target until it is gone or the shots are spent: with 5 shots
    // against armours 3 and 4, the first is sunk and the second left with 2. Both conditions read
    // live records, so destroy_unit has to clear exists for the loop to move on. The log gets one
    // report per target, after its first shot.
    for (bool first = true; a.PALJBA > 0 && unit(g.s, target).exists; first = false) {
      fire_one_shot(g, attacker, target);
      if (first) report_attack(g, attacker, target);
    }
  }
  remember_pursued(g.s);
}

// One escort port in either victory record is enough to make the goal types of both records count.
bool is_named_type(const GameState& s, int type) {
  const VictoryRecord& v1 = s.victory[1];
  const VictoryRecord& v2 = s.victory[2];
  return (v1.escort_port != 0 || v2.escort_port != 0) && (type == v1.goal_type || type == v2.goal_type);
}

// The other square of a two-square ship hit on square `hit`.
std::uint16_t other_square(std::uint16_t hit, std::uint16_t ship) {
  return static_cast<std::uint16_t>(hit == ship ? ship + 100 : ship);
}

void redraw_unit_square(Game& g, std::uint16_t id) {
  const UnitRecord& u = unit(g.s, id);
  view(g).redraw_square(u.X, u.Y);
}

void explode_unit_square(Game& g, std::uint16_t id, int picture) {
  const UnitRecord& u = unit(g.s, id);
  view(g).draw_explosion(u.X, u.Y, picture);
}

// Four frames of explosion (or of sinking, once the ship has no armour left).
void hit_animation(Game& g, std::uint16_t attacker, std::uint16_t hit, std::uint16_t target) {
  const UnitRecord& t = unit(g.s, target);
  const bool two_squares = is_two_square(t.TIP);
  for (int k = 1; k <= kHitFrames; ++k) {
    // The armour has already been lowered by fire_one_shot, so 0 here means this shot sinks the
    // ship. Frames 1 to 4 map to pictures 0 to 3 for a hit and 4 to 7 for a sinking.
    const int picture = t.oklop > 0 ? k - 1 : k + 3;
    // Drawing the circle twice erases it, so it is taken off before the squares change and put
    // back afterwards. The calls must stay in pairs, or the circle's state is reversed for
    // everything that follows.
    toggle_range_circle(g, attacker);
    explode_unit_square(g, hit, picture);
    if (two_squares && t.oklop == 0) explode_unit_square(g, other_square(hit, target), picture);
    if (two_squares && t.oklop > 0) redraw_unit_square(g, other_square(hit, target));
    toggle_range_circle(g, attacker);
    pause(g, kHitFrameMs);
  }
  toggle_range_circle(g, attacker);
  redraw_unit_square(g, hit);
  if (two_squares) redraw_unit_square(g, other_square(hit, target));
  toggle_range_circle(g, attacker);
}

// Attacks suffered keeps one decimal digit per kind: hundreds air, tens
// gunfire, units torpedo; port artillery has its own byte.
void record_attack_kind(GameState& s, std::uint16_t attacker, std::uint16_t target) {
  const int type = unit(s, attacker).TIP;
  UnitRecord& t = unit(s, target);
  // Only the digit of the attacker's kind is replaced and the others are kept: 3 after a torpedo
  // becomes 103 after an air attack and 123 after gunfire. With these digits the value never
  // exceeds 123, so it fits the byte.
  int hundreds = t.attacks_suffered / 100 % 10, tens = t.attacks_suffered / 10 % 10, units = t.attacks_suffered % 10;
  if (is_submarine(type)) units = 3;
  if (in_classes(type, TypeClass::escort, TypeClass::battleship)) tens = 2;
  if (in_classes(type, TypeClass::carrier, TypeClass::aircraft)) hundreds = 1;
  if (is_port_artillery(type) && is_players(target)) t.port_artillery_hit = 4;
  t.attacks_suffered = static_cast<std::uint8_t>(hundreds * 100 + tens * 10 + units);
}

void refresh_panel(Game& g, std::uint16_t attacker, std::uint16_t target) {
  const bool alive = unit(g.s, target).exists != 0;
  if (g.s.G_MOD_GRUPNI == G_MOD_GRUPNI_NONE) {
    view(g).update_stat_row(attacker, 1);
    if (alive) view(g).update_stat_row(target, 2);
  } else {
    view(g).show_unit_information(attacker, 1);
    if (alive) view(g).show_unit_information(target, 1);
  }
}

void pause_after_computer_shot(Game& g, std::uint16_t attacker, std::uint16_t target) {
  // This relies on destroy_unit having run already. A sinking gets its own fixed pause in place of
  // the one for the attacker's class.
  if (!unit(g.s, target).exists) return pause(g, kSinkingPauseMs);
  if (const ClassValue* c = attacker_class(unit(g.s, attacker).TIP)) pause(g, c->ms);
}

}  // namespace

void attack(Game& g, std::uint16_t attacker) {
  if (in_players_half(attacker)) {
    player_attack(g, attacker);
  } else {
    computer_attack(g, attacker);
  }
}

// Selection without replacement: each output position takes the remaining
// entry of highest priority, the earlier one on a tie, except that a named
// type (priority 200) also wins a tie against an earlier named one.
void sort_targets_by_priority(Game& g) {
  // The ids are picked from a copy while the list itself is overwritten. With types 20, 45, 20 and
  // 20 named by the mission, the third entry comes first, then the first, then the 45.
  TargetList& list = g.s.AODSTREL;
  std::array<std::uint16_t, kTargetListSize + 1> remaining = list.ids;
  int left = list.count;
  for (int position = 1; position <= list.count; ++position) {
    int best = 0, best_priority = -1;
    for (int i = 1; i <= left; ++i) {
      const int type = unit(g.s, remaining[i]).TIP;
      const bool named = is_named_type(g.s, type);
      const int priority = named ? 200 : type;
      if (priority > best_priority || (named && priority >= best_priority)) {
        best = i;
        best_priority = priority;
      }
    }
    list.ids[position] = remaining[best];
    // Closing the gap keeps the remaining entries in their old order, on which the tie rule
    // depends.
    for (int i = best; i < left; ++i) remaining[i] = remaining[i + 1];
    --left;
  }
}

bool may_fire_at(const Game& g, std::uint16_t attacker, std::uint16_t target_cell) {
  if (!is_unit_id(target_cell)) return false;
  const UnitRecord& a = unit(g.s, attacker);
  const UnitRecord& v = unit(g.s, target_cell);
  if (!can_engage(g.types, a.TIP, v.TIP) || v.X == 0 || !on_map(g.s, v.X, v.Y)) return false;
  // The offset is taken from the record of the clicked square, so the two squares of a ship can
  // give different answers.
  return pattern_covers(a.range_pattern, v.X - a.X, v.Y - a.Y);
}

void fire_one_shot(Game& g, std::uint16_t attacker, std::uint16_t target_cell) {
  // Armour, marker and attack record belong to the ship's main id, while the animation still needs
  // the square that was actually hit.
  const std::uint16_t target = ship_id(target_cell);
  UnitRecord& a = unit(g.s, attacker);
  UnitRecord& t = unit(g.s, target);
  centre_view_on_unit(g, target);
  // Armour is lowered before the sound and the animation, since both choose between hit and
  // sinking by whether it is 0.
  if (t.oklop > 0) --t.oklop;
  view(g).play_effect(t.oklop == 0 ? EFFECT_SINKING : hit_effect(a.TIP));
  hit_animation(g, attacker, target_cell, target);
  if (a.PALJBA > 0) --a.PALJBA;
  t.turnarounds = kHitMarker;
  record_attack_kind(g.s, attacker, target);
  if (t.oklop == 0) {
    toggle_range_circle(g, attacker);
    destroy_unit(g, target);
    toggle_range_circle(g, attacker);
  }
  if (in_players_half(attacker)) refresh_panel(g, attacker, target);
  if (is_players(target)) pause_after_computer_shot(g, attacker, target);
}

bool is_choosable_target(const Game& g, std::uint16_t attacker, std::uint16_t target_cell) {
  if (!is_unit_id(target_cell) || !is_enemy_of_player(target_cell)) return false;
  return unit(g.s, target_cell).VID == 1 && may_fire_at(g, attacker, target_cell);
}

bool fire_at_chosen_target(Game& g, std::uint16_t attacker, std::uint16_t target_cell) {
  // A click outside the wait, or on a cell that is no valid target, changes nothing, so the wait
  // goes on.
  if (g.s.G_MOD_IGRE != G_MOD_IGRE_TARGET || !is_choosable_target(g, attacker, target_cell)) return false;
  fire_one_shot(g, attacker, target_cell);
  g.s.G_MOD_IGRE = G_MOD_IGRE_ORDERS;
  view(g).enable_button(ViewButton::hq, true);
  return true;
}

TargetChooser first_target_chooser(Game& g) {
  return [&g](std::uint16_t attacker) {
    for (int k = 1; k <= g.s.AODSTREL.count; ++k) {
      const std::uint16_t id = g.s.AODSTREL.ids[k];
      const auto second = static_cast<std::uint16_t>(id + 100);
      const bool two_squares = is_two_square(unit(g.s, id).TIP);
      // The second square is tried only if the first did not fire, which keeps each call to one
      // shot at most. If nothing can be fired at, the mode stays on target choice.
      if (fire_at_chosen_target(g, attacker, id) || (two_squares && fire_at_chosen_target(g, attacker, second))) return;
    }
  };
}

void toggle_range_circle(Game& g, std::uint16_t id) {
  // Computer units and the second squares of ships fall outside this range, so the shared shot
  // code can call this for either side's attacker.
  if (id < kFirstUnitId || id > PLAYER_BASE + 89) return;
  if (g.types.type(unit(g.s, id).TIP).radar_range > 0.0f) view(g).toggle_range_circle(id);
}

}  // namespace thalvane
