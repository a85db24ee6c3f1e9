// The view of rule tests: records every call as one readable line, waits on
// the game's clock, and lets a test-given chooser pick targets. A test then
// checks what the view was told and in what order.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "rules/BattleView.h"

namespace thalvane {

class RecordingView : public BattleView {
 public:
  explicit RecordingView(platform::Clock& clock) : clock_(clock) {}

  // The lines recorded so far, oldest first.
  const std::vector<std::string>& calls() const { return calls_; }
  // Forgets the lines recorded so far.
  void clear() { calls_.clear(); }
  // How many lines start with prefix.
  int count(std::string_view prefix) const;
  // The lines that start with prefix, oldest first.
  std::vector<std::string> matching(std::string_view prefix) const;
  // True when these lines were recorded in this order (others may come between).
  bool saw_in_order(std::initializer_list<std::string_view> lines) const;

  void set_active(bool active) { active_ = active; }
  void set_air_panel_shown(bool shown) { air_panel_ = shown; }
  void set_chooser(TargetChooser chooser) { chooser_ = std::move(chooser); }

  bool is_active() override { return active_; }
  bool air_panel_shown() override { return air_panel_; }
  void redraw_square(int column, int row) override;
  void redraw_unit(std::uint16_t id) override;
  void draw_explosion(int column, int row, int picture) override;
  void redraw_map() override;
  void toggle_range_circle(std::uint16_t id) override;
  void update_minimap_square(int x, int y, int x2, int y2) override;
  void toggle_view_frame(int view_column, int view_row) override;
  void redraw_minimap() override;
  void show_unit_information(std::uint16_t id, int mode) override;
  void update_stat_row(std::uint16_t id, int row) override;
  void insert_log_line(const std::string& text) override;
  void clear_log() override;
  void show_banner(std::string_view text, BannerColour background, BannerColour text_colour) override;
  void hide_banner() override;
  void redraw_acted_units_bar(int units, int acted) override;
  void enable_button(ViewButton button, bool enabled) override;
  void show_points(std::int32_t points, std::uint16_t score) override;
  void show_message(int kind) override;
  void show_alert(const std::string& text) override;
  void wait_for_target(std::uint16_t attacker, const std::function<bool()>& chosen) override;
  void end_battle() override;
  void player_phase_started() override;
  void pause(int ms) override;
  void play_effect(int n) override;

 private:
  void record(std::string line) { calls_.push_back(std::move(line)); }

  platform::Clock& clock_;
  TargetChooser chooser_;
  std::vector<std::string> calls_;
  bool active_ = true;
  bool air_panel_ = false;
};

}  // namespace thalvane
