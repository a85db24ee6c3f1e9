// The air panel: the list of waiting aircraft, the choice of one, the rows
// greyed as they are placed, and the deployment's two messages.
#include "battle/AirPanel.h"

#include <algorithm>
#include <string>

#include "platform/gfx/Canvas.h"
#include "rules/MessageKinds.h"
#include "rules/UnitText.h"
#include "world/Units.h"

namespace thalvane {
namespace {

using platform::Bitmap;
namespace colors = platform::colors;

constexpr int kRowHeight = 21;
constexpr int kNorth = 6;
constexpr int kSelectionTop = 230;

int row_top(int row) { return kAirRowPitch * (row - 1); }

std::string entry_text(const Game& g, const UnitRecord& u) { return g.types.type(u.TIP).code.str() + "    " + trimmed_name(u); }

platform::Font entry_font(platform::Color colour) { return platform::font_points("CURIER NEW", 8, false, colour); }

}  // namespace

AirPanel::AirPanel(Game& g, const GraphicsSet& pictures, platform::PaintBox& PBAVION, AirPanelHost& host)
    : g_(g), pictures_(pictures), PBAVION_(PBAVION), host_(host) {}

bool AirPanel::is_waiting(const UnitRecord& u) const { return u.exists && is_aircraft(u.TIP) && u.X == 0; }

void AirPanel::show() {
  host_.enable_hq(false);
  host_.show_air_panel_box(true);
  platform::Canvas& c = box();
  c.pen = {colors::grey, 1};
  c.brush.style = platform::BrushStyle::clear;
  c.rectangle({0, 0, 350, 200});
  reserve_ = 0;
  for (int k = 1; k <= kMaxSlots; ++k) reserve_ += is_waiting(unit(g_.s, PLAYER_BASE + k));
  number_rows();
  for (int k = 1; k <= kMaxSlots; ++k) {
    UnitRecord& u = unit(g_.s, PLAYER_BASE + k);
    if (!is_waiting(u) || u.Y2 == 0) continue;
    u.class_flag = 1;
    draw_entry(static_cast<std::uint16_t>(PLAYER_BASE + k), 1);
  }
}

// Rows are numbered once per list, in id order; the panel has room for 10,
// and aircraft beyond them get rows when the ones listed have been placed.
void AirPanel::number_rows() {
  for (int k = 1; k <= kMaxSlots; ++k) {
    const UnitRecord& u = unit(g_.s, PLAYER_BASE + k);
    if (is_waiting(u) && u.Y2 > 0) return;
  }
  int row = 0;
  for (int k = 1; k <= kMaxSlots && row < kAirPanelRows; ++k) {
    UnitRecord& u = unit(g_.s, PLAYER_BASE + k);
    if (is_waiting(u)) u.Y2 = static_cast<std::uint8_t>(++row);
  }
}

platform::Canvas& AirPanel::box() { return PBAVION_.canvas(); }

void AirPanel::draw_entry(std::uint16_t id, int mode) {
  UnitRecord& u = unit(g_.s, id);
  if (u.Y2 < 1 || u.Y2 > kAirPanelRows) return;
  const int top = row_top(u.Y2);
  if (mode != 1) return place_entry(u, top);
  platform::Canvas& c = box();
  c.brush = {colors::silver, platform::BrushStyle::solid};
  c.fill_rect({2, top, 217, top + kRowHeight});
  // A dark shadow under the yellow keeps the name readable on silver.
  c.brush.style = platform::BrushStyle::clear;
  c.font = entry_font(colors::black);
  c.text_out(48, top + 2, entry_text(g_, u));
  c.font = entry_font(colors::yellow);
  c.text_out(47, top + 1, entry_text(g_, u));
  icon_ = Bitmap(42, 42, colors::blue);
  platform::Canvas icon(icon_);
  pictures_.player_units.draw(icon, 0, 0, 8 * u.BMP + kNorth);
  c.stretch_draw({2, top, 23, top + kRowHeight}, icon_);
}

// The row of the aircraft just placed turns grey, and the selection bar no
// longer names it; after the last of the list the next waiting ones are
// listed, and after the very last the panel closes.
void AirPanel::place_entry(UnitRecord& u, int top) {
  PBAVION_.draw_picture({2, top}, Bitmap(205, kRowHeight, colors::grey));
  clear_selection_bar();
  u.Y2 = 0;
  unit_to_place_ = 0;
  if (--reserve_ <= 0) return close();
  if (listed_rows() == 0) show();
}

void AirPanel::clear_selection_bar() { PBAVION_.draw_picture({1, kSelectionTop}, Bitmap(204, 20, colors::grey)); }

int AirPanel::listed_rows() const {
  int rows = 0;
  for (int k = 1; k <= kMaxSlots; ++k) {
    const UnitRecord& u = unit(g_.s, PLAYER_BASE + k);
    rows += is_waiting(u) && u.Y2 > 0;
  }
  return rows;
}

void AirPanel::mouse_down(int y) {
  if (y < 0) return;
  const int row = y / kAirRowPitch + 1;
  for (int k = 1; k <= std::min<int>(g_.s.BrBROD, kMaxSlots); ++k) {
    const UnitRecord& u = unit(g_.s, PLAYER_BASE + k);
    if (!is_waiting(u) || u.class_flag != 1 || u.Y2 != row) continue;
    unit_to_place_ = static_cast<std::uint16_t>(PLAYER_BASE + k);
    clear_selection_bar();
    platform::Canvas& c = box();
    c.font = entry_font(colors::yellow);
    c.brush.style = platform::BrushStyle::clear;
    c.text_out(2, kSelectionTop, "SELECTED: " + entry_text(g_, u));
    return;
  }
}

void AirPanel::close() {
  g_.s.air_panel_shown = 0;
  unit_to_place_ = 0;
  announced_ = false;
  host_.enable_hq(true);
  host_.show_air_panel_box(false);
  host_.show_message(MESSAGE_AIR_FORCE_DEPLOYED);
  for (int k = 1; k <= std::min<int>(g_.s.BrBROD, kMaxSlots); ++k) {
    UnitRecord& u = unit(g_.s, PLAYER_BASE + k);
    if (!is_aircraft(u.TIP)) continue;
    u.Y2 = 0;
    u.class_flag = 0;
  }
}

bool AirPanel::deployment_tick(bool window_active) {
  if (!window_active || g_.s.air_panel_shown == 0 || announced_) return false;
  announced_ = true;
  host_.show_message(MESSAGE_DEPLOY_AIR_FORCE);
  return true;
}

}  // namespace thalvane
