// The quick-help panel's lines: headings, mouse keys and what they do.
#include "setup/QuickHelpPanel.h"

namespace thalvane {

namespace {

namespace colors = platform::colors;

// Builds the help panel from a fixed table: each row becomes one label, placed at the row's
// coordinates and then styled by its kind. A separate clickable label closes the panel. The
// constructor loops over whatever the table holds, so a changed or added line needs no other code.
enum class Style { title, heading, key, text };

struct Line {
  const char* text;
  int x, y;
  Style style;
};

// Left edges of the key captions and of the text beside them; the drag row uses 124 instead
// because its caption is longer.
constexpr int kKeyX = 12, kTextX = 98;

constexpr Line kHelpLines[] = {
    {" QUICK HELP ", 168, 3, Style::title},
    {" MOVE UNIT ", 4, 20, Style::heading},
    {" LEFTCLICK ", kKeyX, 37, Style::key},
    {"to select unit", kTextX, 37, Style::text},
    {" RIGHTCLICK ", kKeyX, 52, Style::key},
    {"to select destination", kTextX, 52, Style::text},
    {" FIRE ", 4, 70, Style::heading},
    {" RIGHTCLICK ", kKeyX, 87, Style::key},
    {"to select target and fire", kTextX, 87, Style::text},
    {" GROUP MOVE ", 4, 105, Style::heading},
    {" DRAG (LEFTCLICK)", kKeyX, 122, Style::key},
    {"to select area (rectangle)", 124, 122, Style::text},
    {"( All units in area are ready for move )", kKeyX, 137, Style::text},
    {" RIGHTCLICK ", kKeyX, 152, Style::key},
    {"to select destination", kTextX, 152, Style::text},
};

// Titles and keys are opaque, with white text on navy or grey. Headings and plain text are
// transparent, so the panel's own colour shows behind them.
void style(platform::Label& label, Style kind) {
  const bool on_colour = kind == Style::title || kind == Style::key;
  label.transparent = !on_colour;
  label.color = kind == Style::title ? colors::navy : colors::grey;
  const platform::Color text = kind == Style::heading ? colors::navy : on_colour ? colors::white : colors::black;
  label.font = platform::font_pixels("Arial", kind == Style::title || kind == Style::heading ? 12 : 11,
                                     kind != Style::text, text);
}

}  // namespace

QuickHelpPanel::QuickHelpPanel(platform::Control& parent, std::function<void()> on_close_help)
    : Panel(parent), close_(*this) {
  name = "pnHELP";
  color = colors::button_face;
  set_bounds(2, 407, 255, 189);
  for (const Line& line : kHelpLines) {
    platform::Label& label = lines_.emplace_back(*this);
    label.caption = line.text;
    label.set_bounds(line.x, line.y, 0, 0);
    style(label, line.style);
  }
  close_.name = "lbCLOSEHELP";
  close_.caption = " close help ";
  close_.set_bounds(178, 170, 0, 0);
  close_.transparent = true;
  close_.font = platform::font_pixels("Arial", 12, true, colors::navy);
  close_.font.underline = true;
  close_.cursor = platform::Cursor::hand;
  // The click only runs the callback; hiding the panel is left to whoever passed it in.
  close_.on_click = std::move(on_close_help);
}

}  // namespace thalvane
