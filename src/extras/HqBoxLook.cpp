// The HQ picture with a calm box, and the controls that stand on it.
#include "extras/HqBoxLook.h"

namespace thalvane::hq_box {

namespace {

// Dresses the controls a screen already owns and draws what lies behind them. The place functions
// set name, caption, font and bounds on a control passed by reference, and paint draws the picture
// and the box. Control positions and the box rectangle both come from the caller, so they must
// agree for the controls to stand on the silver.
constexpr const char* kBackground = "\\BMP\\MENI\\HQ.BMP";
constexpr int kBackgroundX = 2, kBackgroundY = 2;

}  // namespace

platform::Font text_font(bool bold, platform::Color colour) {
  return platform::font_points("Arial", 9, bold, colour);
}

void place_label(platform::Label& label, const char* name, const std::string& caption, int x, int y, int width) {
  label.name = name;
  label.caption = caption;
  label.transparent = true;
  label.auto_size = false;
  label.font = text_font();
  label.set_bounds(x, y, width, 16);
}

void place_title(platform::Label& label, const char* caption, int x, int y, int width) {
  // The title starts as a plain caption. The lines after this call must stay after it, since it
  // sets the small font and a height of 16, which they replace.
  place_label(label, "lbTITLE", caption, x, y, width);
  label.font = platform::font_pixels("Arial", 19, true, platform::colors::navy);
  label.alignment = platform::Align::center;
  label.set_bounds(x, y, width, 24);
}

void place_check(platform::CheckBox& box, const char* name, const char* caption, int x, int y, int width) {
  box.name = name;
  box.caption = caption;
  // The same silver that paint fills the box with, so change both together.
  box.color = platform::colors::silver;
  box.font = text_font();
  box.set_bounds(x, y, width, 18);
}

void place_button(platform::Button& button, const char* name, const char* caption, int x, int y, int width,
                  int height) {
  button.name = name;
  button.caption = caption;
  button.font = text_font();
  button.set_bounds(x, y, width, height);
}

void paint(platform::Canvas& canvas, ScreenPictures& pictures, const platform::Rect& box) {
  // The picture goes first, or it would cover the box.
  canvas.draw(kBackgroundX, kBackgroundY, pictures.get(kBackground));
  canvas.pen = {platform::colors::navy};
  canvas.brush = {platform::colors::silver};
  canvas.rectangle(box);
}

}  // namespace thalvane::hq_box
