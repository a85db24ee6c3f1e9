// The losses table: its rows, the layout of the entries and the drawing.
#include "scores/LossesTable.h"

#include <array>

#include "scores/UnitPictures.h"
#include "world/TypeCatalogue.h"

namespace thalvane {

namespace {

using platform::Point;
namespace colors = platform::colors;

constexpr int kRows = 12;
constexpr int kPanelX[2] = {2, 400};  // the player's panel, the enemy's
constexpr int kFirstRowY = 288, kRowHeight = 22, kPicture = 21;
constexpr int kPicturesFrom = 79, kLabelWidth = 25;
constexpr int kFlagDx = 100, kFlagY = 260;
constexpr int kPicturesPerRow = 14;  // the panel's width; more would run into the next panel
constexpr int kTitleY = 122;

// A type label and the auxiliary counted under it (0: none).
struct RowLabel {
  int type;
  int also;
};

// The rows of the table, from the top: the class whose pictures stand in it
// (none for the rows that hold the sterns of the row above, or more labels).
struct LossesRow {
  TypeClass pictures;
  TypeClass also;
  std::array<RowLabel, 4> labels;
};

using enum TypeClass;
constexpr std::array<LossesRow, kRows> kTableRows = {{
    {carrier, none, {{{78, 0}, {76, 0}, {73, 0}, {74, 0}}}},
    {none, none, {{{70, 0}, {72, 0}, {71, 0}}}},
    {battleship, none, {{{66, 0}, {63, 0}, {60, 0}, {68, 0}}}},
    {none, none, {}},
    {cruiser, none, {{{56, 0}, {53, 0}, {50, 0}, {58, 0}}}},
    {none, none, {{{52, 0}, {51, 0}, {54, 0}}}},
    {destroyer, none, {{{46, 0}, {43, 0}, {40, 0}, {48, 0}}}},
    {escort, none, {{{30, 0}, {20, 0}, {23, 0}, {26, 0}}}},
    {submarine, none, {{{18, 0}, {16, 0}, {13, 0}, {10, 0}}}},
    {aircraft, none, {{{88, 0}, {86, 0}, {83, 0}, {84, 0}}}},
    {none, none, {{{82, 0}, {80, 0}, {81, 0}, {87, 0}}}},
    {transport, auxiliary, {{{6, 96}, {3, 93}, {2, 90}}}},
}};

// Red lines part the groups of rows: none between a row and the one that
// holds its sterns, nor inside the two rows of aircraft labels.
constexpr std::array<bool, kRows + 1> kLineAbove = {true,  false, true, false, true, false, true,
                                                     true, true,  true, false, true, true};

int row_y(int row) { return kRowHeight * row + kFirstRowY; }

// The row (1..12) whose pictures show the type; 0 for none.
int picture_row_of(int type) {
  const TypeClass c = class_of(type);
  for (int r = 1; r <= kRows; ++r) {
    const LossesRow& row = kTableRows[std::size_t(r - 1)];
    if (c != none && (row.pictures == c || row.also == c)) return r;
  }
  return 0;
}

int count_of(const LossesList& losses, int side, const RowLabel& label) {
  int n = 0;
  for (int i = 0; i < losses.count && i < kMaxLosses; ++i) {
    const Loss& l = losses.entries[std::size_t(i)];
    n += l.side == side && (l.type == label.type || (label.also != 0 && l.type == label.also));
  }
  return n;
}

void lay_out_pictures(const GameState& s, LossesLayout& out) {
  std::array<std::array<int, kRows + 1>, 2> placed{};
  for (int i = 0; i < s.losses.count && i < kMaxLosses; ++i) {
    const Loss& l = s.losses.entries[std::size_t(i)];
    const int row = picture_row_of(l.type);
    if (row == 0 || (l.side != 1 && l.side != 2)) continue;
    int& k = placed[std::size_t(l.side - 1)][std::size_t(row)];
    if (k == kPicturesPerRow) continue;
    const Point at{kPanelX[l.side - 1] + kPicturesFrom + kPicture * ++k, row_y(row)};
    out.pictures.push_back({l.type, l.side == 1, false, at});
    if (is_two_square(l.type)) out.pictures.push_back({l.type, l.side == 1, true, {at.x, at.y + kRowHeight}});
  }
}

void lay_out_counts(const GameState& s, const TypeCatalogue& types, LossesLayout& out) {
  for (int side = 1; side <= 2; ++side) {
    for (int r = 1; r <= kRows; ++r) {
      const auto& labels = kTableRows[std::size_t(r - 1)].labels;
      for (std::size_t i = 0; i < labels.size() && labels[i].type != 0; ++i) {
        const int n = count_of(s.losses, side, labels[i]);
        if (n == 0) continue;
        const Point at{kPanelX[side - 1] + kLabelWidth * int(i), row_y(r) + 5};
        out.counts.push_back({types.type(labels[i].type).code.str() + ":" + std::to_string(n), side == 1, at});
      }
    }
  }
}

void draw_frame(platform::Canvas& canvas, const GraphicsSet& pictures, const GameState& s, int title_x) {
  canvas.brush.style = platform::BrushStyle::clear;
  canvas.font = platform::font_pixels("Arial", 20, true, colors::red);
  canvas.text_out(title_x, kTitleY, "DESTROYED UNITS");
  // Yellow on navy, as the fleet chart's titles: readable over a bright sky.
  canvas.font = platform::font_pixels("Arial", 15, true, colors::yellow);
  canvas.brush = {colors::navy, platform::BrushStyle::solid};
  const char* headings[2] = {"LOST UNITS", "DESTROYED ENEMY UNITS"};
  const int nations[2] = {s.player_nation, s.computer_nation};
  for (int p = 0; p < 2; ++p) {
    if (nations[p] >= 1) pictures.flags.draw(canvas, kPanelX[p] + kFlagDx, kFlagY, nations[p] - 1);
    canvas.text_out(kPanelX[p] + kFlagDx + 62, kFlagY + 8, headings[p]);
  }
  canvas.brush.style = platform::BrushStyle::clear;
  canvas.pen = {colors::red, 1, platform::PenMode::copy};
  for (int r = 1; r <= kRows + 1; ++r) {
    if (!kLineAbove[std::size_t(r - 1)]) continue;
    canvas.move_to(2, row_y(r) - 1);
    canvas.line_to(798, row_y(r) - 1);
  }
}

// On a blue square, as the HQ screen shows the fleet, so that a small ship
// shows on any background.
void draw_picture(platform::Canvas& canvas, const GraphicsSet& pictures, const TypeCatalogue& types,
                  const LossPicture& p) {
  const GraphicsSet::List& list = p.players ? pictures.player_units : pictures.computer_units;
  const int row = types.type(p.type).picture_row + (p.stern ? 1 : 0);
  constexpr int kHeadingNorth = 6;
  draw_on_blue(canvas, list, 8 * row + kHeadingNorth, {p.at.x, p.at.y, p.at.x + kPicture, p.at.y + kPicture});
}

}  // namespace

LossesLayout losses_layout(const GameState& s, const TypeCatalogue& types) {
  LossesLayout layout;
  lay_out_pictures(s, layout);
  lay_out_counts(s, types, layout);
  return layout;
}

void draw_losses_table(platform::Canvas& canvas, const GraphicsSet& pictures, const Game& g, int title_x) {
  draw_frame(canvas, pictures, g.s, title_x);
  const LossesLayout layout = losses_layout(g.s, g.types);
  for (const LossPicture& p : layout.pictures) draw_picture(canvas, pictures, g.types, p);
  canvas.font = platform::font_pixels("Arial", 10, true);
  canvas.brush = {colors::black, platform::BrushStyle::solid};
  for (const LossCount& c : layout.counts) {
    canvas.font.color = c.players ? colors::aqua : colors::red;
    canvas.text_out(c.at.x, c.at.y, c.text);
  }
}

}  // namespace thalvane
