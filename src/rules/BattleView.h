// What the rules tell the battle window to show. The rules change the game
// state and then name what has to be shown again; they never draw. The
// battle window implements this, NullView serves simulations and
// RecordingView serves tests. Calls come in the order the rules make them.
#pragma once

#include <cassert>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "world/Game.h"


namespace thalvane {

// The buttons whose state the rules set.
enum class ViewButton : std::uint8_t { repair, hq };

// The colours of the phase banner, by their names in the game's palette; the
// battle window paints them in the platform's colours of the same names.
enum class BannerColour : std::uint8_t { navy, red, yellow, aqua, black };

class BattleView {
 public:
  virtual ~BattleView() = default;

  // Whether the battle window is the active window.
  virtual bool is_active() = 0;
  // Whether aircraft wait in the air panel to be placed.
  virtual bool air_panel_shown() = 0;

  // Redraws a square of the battle map from its cell: terrain, or the unit on it.
  virtual void redraw_square(int column, int row) = 0;
  // Redraws a unit's square from its record (X, Y, POZADINA, VID).
  virtual void redraw_unit(std::uint16_t id) = 0;
  // Draws picture k of the explosion list (0..3 hit, 4..7 sinking) over a square.
  virtual void draw_explosion(int column, int row, int picture) = 0;
  // Redraws the whole visible map from the view origin of the game state.
  virtual void redraw_map() = 0;
  // Draws or takes off a player unit's range circle (drawing twice erases it).
  virtual void toggle_range_circle(std::uint16_t id) = 0;

  // Repaints the minimap's terrain block of (x, y) when both are set and its
  // unit block of (x2, y2) when either is set.
  virtual void update_minimap_square(int x, int y, int x2, int y2) = 0;
  // Draws or erases the minimap's frame of the view at this origin.
  virtual void toggle_view_frame(int view_column, int view_row) = 0;
  // Repaints the whole minimap.
  virtual void redraw_minimap() = 0;

  // Mode 1 shows a unit in its half of the information panel; mode 0 clears that half.
  virtual void show_unit_information(std::uint16_t id, int mode) = 0;
  // Redraws one stat row (1 shots, 2 armour, 3 speed, 4 sonar) of a unit's half.
  virtual void update_stat_row(std::uint16_t id, int row) = 0;

  // Inserts one line at the top of the event log (an event is two lines).
  virtual void insert_log_line(const std::string& text) = 0;
  // Empties the event log.
  virtual void clear_log() = 0;
  // Shows the phase banner with this text and colours and repaints it at once.
  virtual void show_banner(std::string_view text, BannerColour background, BannerColour text_colour) = 0;
  // Hides the phase banner.
  virtual void hide_banner() = 0;
  // Redraws the acted-units bar: one box per existing unit, the first `acted` grey.
  virtual void redraw_acted_units_bar(int units, int acted) = 0;
  // Enables or disables a button of the command panel.
  virtual void enable_button(ViewButton button, bool enabled) = 0;
  // Shows the production points and the mission score in their labels.
  virtual void show_points(std::int32_t points, std::uint16_t score) = 0;

  // Shows the turn message screen for a message kind (MessageKinds.h) and
  // returns once it is closed.
  virtual void show_message(int kind) = 0;
  // Shows a plain message box and returns once it is confirmed.
  virtual void show_alert(const std::string& text) = 0;
  // Lets the player pick the attacker's target: processes input until chosen()
  // holds. Returning while it does not hold means no choice can be made any
  // more (the window is gone); the rules then end the attack.
  virtual void wait_for_target(std::uint16_t attacker, const std::function<bool()>& chosen) = 0;
  // Closes the battle window and opens the mission end screen.
  virtual void end_battle() = 0;
  // A player phase has begun: its units are ready and the first one is
  // marked, before the turn report shows (the battle window autosaves here).
  virtual void player_phase_started() = 0;

  // Waits ms milliseconds on the game's clock, keeping the screen as it is.
  virtual void pause(int ms) = 0;
  // Plays sound effect n (EffectNumbers.h).
  virtual void play_effect(int n) = 0;
};

// The view of a game; a rule never runs without one.
inline BattleView& view(Game& g) {
  assert(g.view != nullptr);
  return *g.view;
}

// What a simulated player does when a target must be chosen: fire one shot
// (or try to) for the attacker.
using TargetChooser = std::function<void(std::uint16_t attacker)>;

}  // namespace thalvane
