// The fleet and losses screen: layout and the two ways it paints.
#include "scores/U90_FLOTA.h"

#include "gui/SoundEffects.h"
#include "rules/EffectNumbers.h"
#include "scores/FleetChart.h"
#include "scores/LossesTable.h"
#include "world/Units.h"

namespace thalvane {

namespace {

namespace colors = platform::colors;

// Paints one of two full-screen views, chosen by the form's tag: the player's fleet as a chart of
// boxes, or the table of losses. The opener sets the tag before showing the screen, and each
// activation asks for a repaint. paint() then hands over to paint_fleet() or paint_losses(), which
// read the game state afresh, so no copy of it is kept here.
constexpr int kWidth = 790, kHeight = 543;
constexpr int kHeadingNorth = 6;
const char* const kBackgrounds[] = {"\\BMP\\MENI\\GOTOVUSA.JPG", "\\BMP\\MENI\\GOTOVSCHAR.JPG",
                                    "\\BMP\\MENI\\GOTOVENG.JPG", "\\BMP\\MENI\\GOTOVJAPAN.JPG"};

void line(platform::Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.move_to(x1, y1);
  canvas.line_to(x2, y2);
}

}  // namespace

U90_FLOTA::U90_FLOTA(const ScreenContext& c)
    : Form(c.app), g_(c.g), pictures_(c.pictures), btOK(*this), files_(c.g.base) {
  name = "TF90_FLOTA";
  border = platform::FormBorder::none;
  placement = platform::FormPlacement::maximized;
  set_client_size(kWidth, kHeight);
  font = platform::font_pixels("Arial", 16, true, colors::yellow);
  tag = FLEET_MODE;
  btOK.name = "btOK";
  btOK.caption = "OK";
  btOK.flat = true;
  btOK.font = platform::font_pixels("Courier New", 21, true, colors::red);
  btOK.set_bounds(618, 3, 175, 33);
  btOK.on_click = [this] {
    play_effect(app(), g_.base, EFFECT_CLICK);
    close();
  };
  default_button = cancel_button = &btOK;
  on_activate = [this] { invalidate_paint(); };
  on_paint = [this](platform::Canvas& canvas) { paint(canvas); };
}

void U90_FLOTA::paint(platform::Canvas& canvas) {
  // Any tag other than LOSSES_MODE paints the fleet.
  if (tag == LOSSES_MODE) {
    paint_losses(canvas);
  } else {
    paint_fleet(canvas);
  }
}

void U90_FLOTA::paint_fleet(platform::Canvas& canvas) {
  // A nation outside 1..4 counts as the USA, which keeps nation - 1 a valid index for the
  // background and the flag.
  const int nation = g_.s.player_nation >= 1 && g_.s.player_nation <= 4 ? int(g_.s.player_nation) : int(NATION_USA);
  canvas.draw(2, 4, files_.get(kBackgrounds[nation - 1]));
  paint_chart_frame(canvas);
  // Set after paint_chart_frame(), which leaves the brush navy. All places are filled first, so
  // those without a unit stay as blue squares and the units are drawn on top.
  canvas.brush = {colors::blue, platform::BrushStyle::solid};
  for (int box = 1; box <= kChartBoxes; ++box) {
    for (const platform::Rect& place : chart_places(box)) canvas.fill_rect(place);
  }
  pictures_.flags.draw(canvas, 372, 5, nation - 1);
  for (const ChartUnit& c : fleet_chart(g_.s)) {
    const UnitRecord& u = unit(g_.s, c.id);
    // Each BMP number covers eight consecutive pictures, and kHeadingNorth picks one of them: BMP
    // 5 gives 8 * 5 + 6 = 46.
    pictures_.player_units.draw(canvas, c.at.x, c.at.y, 8 * u.BMP + kHeadingNorth);
    pictures_.acted_type_labels.draw(canvas, c.at.x + 27, c.at.y + 3, g_.types.type(u.TIP).label_index);
    // Units in boxes 1 to 3 are two squares tall. The lower square takes the same heading from the
    // next group of eight: for BMP 5, picture 54.
    if (c.box <= 3) pictures_.player_units.draw(canvas, c.at.x, c.at.y + kChartSquare, 8 * (u.BMP + 1) + kHeadingNorth);
  }
}

// The frame's lines are yellow like the titles, so that they show on the
// dark sea of the background.
void U90_FLOTA::paint_chart_frame(platform::Canvas& canvas) {
  canvas.pen = {colors::yellow, 1, platform::PenMode::copy};
  // The dividing line stands midway between the frame's ends: (146 + 652) / 2 = 399.
  line(canvas, 399, 25, 399, 530);
  for (int y : {55, 361, 532}) line(canvas, 146, y, 652, y);
  for (int x : {146, 652}) {
    line(canvas, x, 55, x, 69);
    line(canvas, x, 361, x, 376);
  }
  canvas.font = platform::font_points("Arial", 9, true, colors::yellow);
  canvas.brush = {colors::navy, platform::BrushStyle::solid};
  for (int box = 1; box <= kChartBoxes; ++box) {
    const ChartBox& b = chart_box(box);
    canvas.text_out(b.title_at.x, b.title_at.y, b.title);
  }
}

void U90_FLOTA::paint_losses(platform::Canvas& canvas) {
  canvas.draw(2, 4, files_.get("\\BMP\\MENI\\LEX.JPG"));
  // The same table as on the mission end screen, with its title at x = 13 instead of 40.
  draw_losses_table(canvas, pictures_, g_, 13);
  const platform::Bitmap& emblem = files_.get("\\BMP\\MENI\\ZNAK.BMP");
  canvas.stretch_draw({57, 70, 119, 115}, emblem, platform::default_transparent_color(emblem));
}

}  // namespace thalvane
