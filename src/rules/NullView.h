// The view of simulations and headless runs: shows nothing, is always the
// active window, waits on the game's clock, and lets a chooser pick targets.
#pragma once

#include "platform/core/Clock.h"
#include "rules/BattleView.h"

namespace thalvane {

class NullView : public BattleView {
 public:
  // A view that waits on clock and asks chooser for every target choice.
  NullView(platform::Clock& clock, TargetChooser chooser) : clock_(clock), chooser_(std::move(chooser)) {}

  bool is_active() override { return true; }
  bool air_panel_shown() override { return false; }
  void redraw_square(int, int) override {}
  void redraw_unit(std::uint16_t) override {}
  void draw_explosion(int, int, int) override {}
  void redraw_map() override {}
  void toggle_range_circle(std::uint16_t) override {}
  void update_minimap_square(int, int, int, int) override {}
  void toggle_view_frame(int, int) override {}
  void redraw_minimap() override {}
  void show_unit_information(std::uint16_t, int) override {}
  void update_stat_row(std::uint16_t, int) override {}
  void insert_log_line(const std::string&) override {}
  void clear_log() override {}
  void show_banner(std::string_view, BannerColour, BannerColour) override {}
  void hide_banner() override {}
  void redraw_acted_units_bar(int, int) override {}
  void enable_button(ViewButton, bool) override {}
  void show_points(std::int32_t, std::uint16_t) override {}
  void show_message(int) override {}
  void show_alert(const std::string&) override {}
  void wait_for_target(std::uint16_t attacker, const std::function<bool()>& chosen) override;
  void end_battle() override {}
  void player_phase_started() override {}
  void pause(int ms) override { clock_.wait(ms); }
  void play_effect(int) override {}

 private:
  platform::Clock& clock_;
  TargetChooser chooser_;
};

// Asks chooser until chosen() holds, at most a bounded number of times, so
// that a chooser that never fires cannot hold the game.
void ask_chooser_until(const TargetChooser& chooser, std::uint16_t attacker, const std::function<bool()>& chosen);

}  // namespace thalvane
