// The recording view's lines.
#include "rules/RecordingView.h"

#include <algorithm>

#include "rules/NullView.h"

namespace thalvane {

namespace {

// Writes view calls as text lines into one list, which the count, matching and order queries then
// search. The wording is what those queries compare, so changing a word or a separator here
// changes which lines they find. Two calls do more than record: a target choice runs the chooser
// and a pause waits on the clock, both after their line is written.
std::string pair_text(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }

const char* colour_text(BannerColour c) {
  static constexpr const char* kNames[] = {"navy", "red", "yellow", "aqua", "black"};
  // The enumerator's value is the index, so the names must stand in the order of BannerColour.
  return kNames[static_cast<int>(c)];
}

bool starts_with(const std::string& line, std::string_view prefix) {
  // A line shorter than the prefix compares unequal without throwing, and an empty prefix matches
  // every line.
  return line.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

int RecordingView::count(std::string_view prefix) const {
  // The match is purely textual: the prefix "redraw unit 10" also counts "redraw unit 100".
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [&](const std::string& l) { return starts_with(l, prefix); }));
}

std::vector<std::string> RecordingView::matching(std::string_view prefix) const {
  std::vector<std::string> found;
  for (const auto& line : calls_) {
    // Lines are copied out, so the result outlives a later clear().
    if (starts_with(line, prefix)) found.push_back(line);
  }
  return found;
}

bool RecordingView::saw_in_order(std::initializer_list<std::string_view> lines) const {
  auto at = calls_.begin();
  for (std::string_view wanted : lines) {
    // Whole lines are compared here, not prefixes, and the search resumes where the last match
    // ended.
    at = std::find(at, calls_.end(), wanted);
    if (at == calls_.end()) return false;
    // Stepping past the match means a line wanted twice must have been recorded twice.
    ++at;
  }
  return true;
}

void RecordingView::redraw_square(int column, int row) { record("redraw square " + pair_text(column, row)); }
void RecordingView::redraw_unit(std::uint16_t id) { record("redraw unit " + std::to_string(id)); }
void RecordingView::draw_explosion(int column, int row, int picture) {
  record("explosion " + pair_text(column, row) + " picture " + std::to_string(picture));
}
void RecordingView::redraw_map() { record("redraw map"); }
void RecordingView::toggle_range_circle(std::uint16_t id) { record("range circle " + std::to_string(id)); }
void RecordingView::update_minimap_square(int x, int y, int x2, int y2) {
  record("minimap " + pair_text(x, y) + " " + pair_text(x2, y2));
}
void RecordingView::toggle_view_frame(int view_column, int view_row) {
  record("view frame " + pair_text(view_column, view_row));
}
void RecordingView::redraw_minimap() { record("redraw minimap"); }
void RecordingView::show_unit_information(std::uint16_t id, int mode) {
  record("unit information " + std::to_string(id) + " mode " + std::to_string(mode));
}
void RecordingView::update_stat_row(std::uint16_t id, int row) {
  record("stat row " + std::to_string(id) + " row " + std::to_string(row));
}
void RecordingView::insert_log_line(const std::string& text) { record("log " + text); }
void RecordingView::clear_log() { record("clear log"); }
void RecordingView::show_banner(std::string_view text, BannerColour background, BannerColour text_colour) {
  record("banner " + std::string(text) + " on " + colour_text(background) + " in " + colour_text(text_colour));
}
void RecordingView::hide_banner() { record("hide banner"); }
void RecordingView::redraw_acted_units_bar(int units, int acted) {
  // The text turns the arguments round: 12 units with 3 acted read "acted bar 3 of 12".
  record("acted bar " + std::to_string(acted) + " of " + std::to_string(units));
}
void RecordingView::enable_button(ViewButton button, bool enabled) {
  // Any button other than repair is written as "hq".
  record(std::string(button == ViewButton::repair ? "repair" : "hq") + " button " + (enabled ? "on" : "off"));
}
void RecordingView::show_points(std::int32_t points, std::uint16_t score) {
  record("points PP:" + std::to_string(points) + " BOD:" + std::to_string(score));
}
void RecordingView::show_message(int kind) { record("message " + std::to_string(kind)); }
void RecordingView::show_alert(const std::string& text) { record("alert " + text); }
void RecordingView::wait_for_target(std::uint16_t attacker, const std::function<bool()>& chosen) {
  // Recorded before the chooser runs, so whatever lines the choice causes follow this one.
  record("target choice " + std::to_string(attacker));
  ask_chooser_until(chooser_, attacker, chosen);
}
void RecordingView::end_battle() { record("end battle"); }
void RecordingView::player_phase_started() { record("player phase"); }
void RecordingView::pause(int ms) {
  // The figure is what reaches the view, after allowance and pacing: a game pause of 45 ms at
  // normal speed reads "pause 30", and one of 15 ms leaves no line.
  record("pause " + std::to_string(ms));
  clock_.wait(ms);
}
void RecordingView::play_effect(int n) { record("effect " + std::to_string(n)); }

}  // namespace thalvane
