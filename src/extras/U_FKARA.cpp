// The loading screen: activation, painting, the loading tick and the pause.
#include "extras/U_FKARA.h"

#include "extras/TextScale.h"
#include "platform/gfx/Font.h"
#include "setup/GraphicsLoading.h"
#include "world/Version.h"

namespace thalvane {

namespace {

constexpr const char* kBackground = "\\BMP\\MENI\\sareni.JPG";
constexpr const char* kEmblem = "\\BMP\\MENI\\ZNAK.BMP";
constexpr const char* kLogo = "\\BMP\\MENI\\LOGO.BMP";
constexpr platform::Point kEmblemAt{580, 85}, kLogoAt{607, 215};
constexpr platform::Color kMaskWhite{255, 255, 255};

constexpr platform::Rect kVersionBox{700, 578, 790, 594};  // its right edge kept
constexpr platform::Point kLoadingAt{345, 492};
constexpr platform::Rect kBarBox{250, 520, 550, 538};

constexpr int kLoadTickMs = 100;
constexpr int kPauseMs = 2500;  // after loading, so that the picture is seen
// The bar starts at 1 and takes one step for each of the graphics set's 17.
constexpr int kFirstStep = 1, kLastStep = 18;

}  // namespace

U_FKARA::U_FKARA(const ScreenContext& c)
    : Form(c.app), g_(c.g), graphics_(c.pictures), pictures_(c.g.base), version_(*this), loading_(*this),
      progress_(*this), load_timer_(c.app), pace_timer_(c.app) {
  name = "TF_FKARA";
  border = platform::FormBorder::none;
  placement = platform::FormPlacement::maximized;
  color = platform::colors::black;
  key_preview = true;
  version_.name = "lbVERSION";
  version_.caption = kVersionText;
  version_.transparent = true;
  version_.alignment = platform::Align::right;
  version_.font = platform::font_pixels("Arial", 13, true, platform::colors::yellow);
  version_.set_bounds(kVersionBox.x1, kVersionBox.y1, kVersionBox.width(), kVersionBox.height());
  loading_.name = "lbLOADING";
  loading_.caption = "LOADING...";
  loading_.transparent = true;
  loading_.font = platform::font_pixels("Courier New", 18, true, platform::colors::yellow);
  loading_.set_bounds(kLoadingAt.x, kLoadingAt.y, 0, 0);
  progress_.name = "pbLOADING";
  progress_.set_bounds(kBarBox.x1, kBarBox.y1, kBarBox.width(), kBarBox.height());
  load_timer_.set_interval(kLoadTickMs);
  load_timer_.on_timer = [this] { load(); };
  pace_timer_.set_interval(kPauseMs);
  pace_timer_.on_timer = [this] { close(); };
  // A click ends on the button's release, so that the release does not land on the menu below.
  const auto hurry_on_click = [this] { hurry(); };
  on_click = version_.on_click = loading_.on_click = progress_.on_click = hurry_on_click;
  on_key_down = [this](int& key, platform::Modifiers) {
    key = 0;
    hurry();
  };
  on_activate = [this] { activate(); };
  on_paint = [this](platform::Canvas& canvas) { paint(canvas); };
  on_close = [this] {
    pace_timer_.stop();
    pictures_.clear();  // shown once a run
  };
}

// The display is never switched: the surface is always 800 x 600, so the
// screen is ready at once, and its fonts are measured at the surface's own
// pixels per inch.
void U_FKARA::activate() {
  if (g_.s.loading_screen_shown) return;
  g_.s.text_scale = text_scale_for(platform::kPixelsPerInch);
  g_.s.loading_screen_shown = 1;
  loading_.hide();
  progress_.hide();
  progress_.minimum = progress_.position = kFirstStep;
  progress_.maximum = kLastStep;
  progress_.step = 1;
  background_load_ = std::make_unique<GraphicsSetLoad>(g_.base, g_.types);
  load_timer_.start();
}

void U_FKARA::paint(platform::Canvas& canvas) {
  canvas.draw(0, 0, pictures_.get(kBackground));
  canvas.draw(kEmblemAt.x, kEmblemAt.y, pictures_.get(kEmblem), kMaskWhite);
  canvas.draw(kLogoAt.x, kLogoAt.y, pictures_.get(kLogo), kMaskWhite);
}

// The first tick shows the bar and takes the load begun at the opening: the
// picture sets already loaded show in one frame, the rest one by one.
void U_FKARA::load() {
  load_timer_.stop();
  loading_.show();
  progress_.show();
  app().repaint_now();
  const std::string error = background_load_->take(graphics_, [this](int steps) {
    for (int i = 0; i < steps; ++i) progress_.step_it();
    app().repaint_now();
  });
  background_load_.reset();
  const bool ok = finish_game_graphics(app(), g_, error);
  loaded_ = true;
  if (!ok || hurried_) return close();
  pace_timer_.start();
}

// A click or a key ends the pause, or skips it when it comes during the loading.
void U_FKARA::hurry() {
  if (loaded_) close();
  hurried_ = true;
}

}  // namespace thalvane
