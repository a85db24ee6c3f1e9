// The picture screen: the picture of the key, its title, and closing.
#include "extras/U44_JPG.h"

#include "extras/MissionPicture.h"
#include "gui/CloseOnInput.h"
#include "gui/ScreenPictures.h"
#include "platform/ui/Dialogs.h"

namespace thalvane {

namespace {

// The picture is centred in an 800 x 595 area.
constexpr int kAreaWidth = 800, kAreaHeight = 595;
constexpr int kTitleY = 40, kClickY = 532, kLineHeight = 26;

}  // namespace

U44_JPG::U44_JPG(const ScreenContext& c) : Form(c.app), g_(c.g), title_(*this), click_(*this) {
  name = "TF44_JPG";
  border = platform::FormBorder::none;
  placement = platform::FormPlacement::maximized;
  color = platform::colors::black;
  for (platform::Label* label : {&title_, &click_}) {
    label->auto_size = false;
    label->alignment = platform::Align::center;
    label->transparent = true;
    label->on_click = [this] { close(); };
  }
  title_.name = "lbTITLE";
  title_.font = platform::font_pixels("Arial", 20, true, platform::colors::yellow);
  title_.set_bounds(0, kTitleY, kAreaWidth, kLineHeight);
  click_.name = "lbCLICK";
  click_.caption = "CLICK TO CONTINUE";
  click_.font = platform::font_pixels("Arial", 14, true, platform::colors::silver);
  click_.set_bounds(0, kClickY, kAreaWidth, kLineHeight);
  on_show = [this] { show_picture(); };
  on_activate = [this] { activate(); };
  on_paint = [this](platform::Canvas& canvas) { paint(canvas); };
  close_on_click_or_key(*this);
}

// Each showing loads the picture of the mission now in play.
void U44_JPG::show_picture() {
  title_.caption = mission_picture_title(g_.s.TIP_IGRE, g_.s.scenario.name.str());
  error_.clear();
  picture_ = load_screen_picture(g_.base, mission_picture_file(g_.s.IDX_SCEN), error_);
  invalidate_paint();
}

// A picture that cannot be shown is told once; the screen stays black and
// a click still closes it.
void U44_JPG::activate() {
  if (error_.empty()) return;
  const std::string why = std::move(error_);
  error_.clear();
  platform::message_box(app(), why);
}

void U44_JPG::paint(platform::Canvas& canvas) {
  if (picture_.empty()) return;
  // A picture larger than the area gets a negative offset and is cut at the edges.
  canvas.draw((kAreaWidth - picture_.width()) / 2, (kAreaHeight - picture_.height()) / 2, picture_);
}

}  // namespace thalvane
