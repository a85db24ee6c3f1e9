// The unit information panel: a half composed in the panel buffer on its
// mask and copied onto the paint box whole, stat rows redrawn in place,
// and the group list.
#include "battle/InfoPanel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "gui/LargePictures.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageIO.h"
#include "platform/ui/Application.h"
#include "rules/RangePatterns.h"
#include "world/Units.h"

namespace thalvane {
namespace {

using platform::Bitmap;
using platform::Canvas;
using platform::Color;
using platform::Rect;
namespace colors = platform::colors;

constexpr const char* kPlayerMask = "BMP/MENI/maska.BMP";
constexpr const char* kComputerMask = "BMP/MENI/maska2.BMP";
constexpr int kPlayerHalfHeight = kComputerHalfTop, kComputerHalfHeight = kPanelHeight - kComputerHalfTop;
constexpr int kStatRows = 4, kStatBoxes = 10;
constexpr int kGroupRows = 10, kGroupPitch = 25;
constexpr int kWest = 4;

// The font of the panels, "ARIAL" for headings and "CURIER NEW" for numbers.
// Sizes are in points as laid out on the 96-dpi surface, whose text scale is 1.
platform::Font panel_font(const char* name, int points, bool bold, Color colour) {
  return platform::font_points(name, points, bold, colour);
}

Color side_colour(std::uint16_t id) { return is_players(id) ? colors::navy : colors::red; }

int half_top(std::uint16_t id) { return in_computers_half(id) ? kComputerHalfTop : 0; }
int half_height(std::uint16_t id) { return in_computers_half(id) ? kComputerHalfHeight : kPlayerHalfHeight; }

void fill(Canvas& c, Rect r, Color colour) {
  c.brush = {colour, platform::BrushStyle::solid};
  c.fill_rect(r);
}

void text(Canvas& c, int x, int y, const std::string& s, const platform::Font& font) {
  c.font = font;
  c.brush.style = platform::BrushStyle::clear;
  c.text_out(x, y, s);
}

struct StatRow {
  const char* label;
  int label_x, label_y;
  Color box;
};
constexpr StatRow kStatRowsTable[kStatRows] = {
    {"FIRE", 3, 71, colors::red}, {"ARMOR", 3, 86, colors::black}, {"SPEED", 3, 101, colors::blue}, {"SONAR", 3, 116, {}}};

// The value a row shows: shots left, armour left, speed; the sonar row counts as 1.
int stat_value(const UnitRecord& u, int row) {
  switch (row) {
    case 1: return u.PALJBA;
    case 2: return u.oklop;
    case 3: return u.speed;
    default: return 1;
  }
}

// A part of a mask as a picture of its own.
Bitmap part_of(const Bitmap& mask, Rect r) {
  Bitmap out(r.width(), r.height(), colors::grey);
  Canvas(out).copy_rect({0, 0, r.width(), r.height()}, mask, r);
  return out;
}

bool load_mask(const platform::BaseDirectory& base, const char* file, Bitmap& mask, std::string& why) {
  if (platform::load_image(base.find(file), file, mask, why)) return true;
  mask = Bitmap(kPanelWidth, kPanelHeight, colors::grey);
  return false;
}

}  // namespace

InfoPanel::InfoPanel(Game& g, const GraphicsSet& pictures, platform::PaintBox& ISPIS)
    : g_(g), pictures_(pictures), ISPIS_(ISPIS) {
  release();
}

std::string InfoPanel::load_masks() {
  buffer_ = Bitmap(kPanelWidth, kPanelHeight, colors::grey);
  std::string why;
  const bool player = load_mask(g_.base, kPlayerMask, player_mask_, why);
  const bool computer = load_mask(g_.base, kComputerMask, computer_mask_, why);
  return player && computer ? std::string() : why;
}

// The panel draws on plain grey until the masks are loaded again.
void InfoPanel::release() {
  buffer_ = Bitmap(kPanelWidth, kPanelHeight, colors::grey);
  player_mask_ = computer_mask_ = Bitmap(kPanelWidth, kPanelHeight, colors::grey);
}

const Bitmap& InfoPanel::mask_for(std::uint16_t id) const {
  return below_computers_half(id) ? player_mask_ : computer_mask_;
}

platform::Canvas& InfoPanel::box() {
  ISPIS_.set_bounds(ISPIS_.left(), ISPIS_.top(), kPanelWidth, kPanelHeight);
  return ISPIS_.canvas();
}

void InfoPanel::show_unit_information(std::uint16_t id, int mode) {
  box();
  if (!is_unit_id(id)) return clear_half(PLAYER_BASE + 1);
  if (mode == 1) return compose_half(id);
  clear_half(id);
  if (g_.s.G_MOD_GRUPNI != G_MOD_GRUPNI_NONE && in_computers_half(id) && g_.s.G_MOD_IGRE != G_MOD_IGRE_TARGET)
    show_group_information();
}

// A half cleared shows its mask and nothing else; the other half stays.
void InfoPanel::clear_half(std::uint16_t id) {
  const Bitmap& mask = in_computers_half(id) ? computer_mask_ : player_mask_;
  ISPIS_.draw_picture({0, half_top(id)}, part_of(mask, platform::rect_at(0, 0, kPanelWidth, half_height(id))));
}

void InfoPanel::compose_half(std::uint16_t id) {
  std::vector<platform::DrawnText> texts;
  Canvas c(buffer_, &ISPIS_.app().fonts());
  c.record_texts(&texts);
  c.draw(0, 0, mask_for(id));
  const UnitRecord& u = unit(g_.s, id);
  draw_heading(c, id);
  for (int row = 1; row <= kStatRows; ++row) draw_stat_row(c, id, row, 0);
  if (id < PLAYER_BASE + 90 && u.exists) draw_damage_marks(c, u);
  draw_range_diagram(c, u);
  ISPIS_.draw_picture({0, half_top(id)}, part_of(buffer_, platform::rect_at(0, 0, kPanelWidth, half_height(id))), texts);
}

// The side view, label and flag, and the type's and the unit's names.
void InfoPanel::draw_heading(Canvas& c, std::uint16_t id) {
  const UnitRecord& u = unit(g_.s, id);
  const TypeRecord& t = g_.types.type(u.TIP);
  const Color side = side_colour(id);
  fill(c, {3, 34, 143, 67}, colors::silver);
  pictures_.large_pictures.draw(c, 12, 34, large_picture_index(u.TIP));
  c.pen = {side, 1};
  c.brush.style = platform::BrushStyle::clear;
  c.rectangle({3, 34, 143, 67});
  fill(c, {6, 37, 22, 49}, colors::blue);
  (is_players(id) ? pictures_.type_labels : pictures_.computer_type_labels).draw(c, 7, 38, t.label_index);
  pictures_.flags.draw(c, 148, 34, (is_players(id) ? g_.s.player_nation : g_.s.computer_nation) - 1);
  for (const auto& [dx, colour] : {std::pair{0, colors::yellow}, std::pair{-1, colors::black}}) {
    text(c, 3 + dx, 2 + dx, t.code.str(), panel_font("ARIAL", 9, true, colour));
    text(c, 31 + dx, 2 + dx, t.name.str(), panel_font("ARIAL", 9, true, colour));
  }
  for (const auto& [dx, colour] : {std::pair{0, colors::yellow}, std::pair{-1, side}})
    text(c, 3 + dx, 18 + dx, u.IME.str(), panel_font("ARIAL", 10, true, colour));
  for (const auto& [dx, colour] : {std::pair{0, colors::yellow}, std::pair{-1, side}})
    for (const StatRow& row : kStatRowsTable)
      text(c, row.label_x + dx, row.label_y + dx, row.label, panel_font("ARIAL", 9, false, colour));
}

// Row `row` of unit id's half whose top is at top: ten empty boxes, one
// filled box per point, the number; the sonar row says YES or NO.
void InfoPanel::draw_stat_row(Canvas& c, std::uint16_t id, int row, int top) {
  const UnitRecord& u = unit(g_.s, id);
  const int w = is_aircraft(u.TIP) ? 5 : 7, y = top + 75 + 15 * (row - 1);
  const int v = stat_value(u, row);
  if (row == kStatRows) {
    const std::string answer = g_.types.in_anti_submarine_set(u.TIP) ? "YES" : "NO  ";
    return text(c, 51, y - 7, answer, panel_font("CURIER NEW", 9, false, side_colour(id)));
  }
  for (int j = 1; j <= kStatBoxes; ++j) fill(c, {68 + w * j, y, 68 + w * j + w - 2, y + 5}, colors::silver);
  for (int b = 1; b <= v; ++b) fill(c, {68 + w * b, y, 68 + w * b + w - 2, y + 5}, kStatRowsTable[row - 1].box);
  if (v == 0) return;
  fill(c, {57, y - 4, 72, y + 8}, colors::silver);
  text(c, 58, y - 6, std::to_string(v), panel_font("CURIER NEW", 9, true, side_colour(id)));
}

void InfoPanel::update_stat_row(std::uint16_t id, int row) {
  if (!is_unit_id(id) || row < 1 || row > kStatRows) return;
  Canvas& c = box();
  const int top = half_top(id), y = top + 75 + 15 * (row - 1);
  // A value that dropped to 0 shows no number: the mask comes back where the number was.
  if (row < kStatRows && stat_value(unit(g_.s, id), row) == 0)
    ISPIS_.draw_picture({57, y - 6}, part_of(mask_for(id), {57, y - 6 - top, 72, y + 8 - top}));
  draw_stat_row(c, id, row, top);
}

// Marks 0 air, 1 gunfire, 2 torpedo from the digits of the attacks
// suffered, then 3 port artillery, side by side from x 145.
void InfoPanel::draw_damage_marks(Canvas& c, const UnitRecord& u) {
  const int b = u.attacks_suffered;
  int n = 0;
  const bool kinds[3] = {b / 100 > 0, (b % 100) / 10 > 0, b % 10 > 0};
  for (int mark = 0; mark < 3; ++mark)
    if (kinds[mark]) pictures_.damage_marks.draw(c, 145 + 20 * n++, 2, mark);
  if (u.port_artillery_hit > 0) pictures_.damage_marks.draw(c, 145 + 20 * std::min(n, 2), 2, 3);
}

// The unit's range pattern as 7 x 7 cells around a navy centre: cyan for a
// sonar type, the brush picture for the others; transports and auxiliaries
// show none.
void InfoPanel::draw_range_diagram(Canvas& c, const UnitRecord& u) {
  const auto cell = [](int dx, int dy) { return platform::rect_at(170 + 8 * dx, 96 + 8 * dy, 7, 7); };
  const bool none = is_transport(u.TIP) || is_auxiliary(u.TIP);
  const bool sonar = g_.types.in_anti_submarine_set(u.TIP);
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) {
      const Rect r = cell(dx, dy);
      fill(c, r, colors::blue);
      if (none || !pattern_covers(u.range_pattern, dx, dy)) continue;
      if (sonar) fill(c, r, colors::aqua);
      else c.draw(r.x1, r.y1, pictures_.brush);
    }
  fill(c, cell(0, 0), colors::navy);
}

void InfoPanel::show_group_information() {
  box();
  ISPIS_.draw_picture({0, 0}, player_mask_);
  Canvas& c = ISPIS_.canvas();
  const int members = std::min<int>(g_.s.group_selection.count, kGroupRows);
  for (int i = 1; i <= members; ++i) draw_group_member(c, g_.s.group_selection.ids[std::size_t(i)], kGroupPitch * (i - 1));
}

// One member: code and name, its picture facing west (both squares of a
// two-square ship), and bars of shots, armour and speed.
void InfoPanel::draw_group_member(Canvas& c, std::uint16_t id, int y) {
  if (!is_unit_id(id)) return;
  const UnitRecord& u = unit(g_.s, id);
  text(c, 2, y + 6, g_.types.type(u.TIP).code.str(), panel_font("ARIAL", 9, true, colors::black));
  text(c, 23, y + 7, u.IME.str(), panel_font("ARIAL", 9, true, colors::yellow));
  text(c, 22, y + 6, u.IME.str(), panel_font("ARIAL", 9, true, colors::navy));
  pictures_.player_units.draw(c, 120, y - 9, 8 * u.BMP + kWest);
  if (u.TIP >= 50) pictures_.player_units.draw(c, 162, y - 9, 8 * (u.BMP + 1) + kWest);
  const std::pair<int, Color> bars[] = {{u.PALJBA, colors::red}, {u.oklop, colors::black}, {u.speed, colors::blue}};
  const int starts[] = {2, 35, 80};
  for (int k = 0; k < 3; ++k)
    for (int b = 1; b <= bars[k].first; ++b) fill(c, {starts[k] + 5 * (b - 1), y + 22, starts[k] + 5 * (b - 1) + 3, y + 25}, bars[k].second);
}

}  // namespace thalvane
