// The tutorial: its pages, turning them, and closing.
#include "extras/U_TUTOR.h"

#include "extras/TutorialPages.h"
#include "gui/ScreenPictures.h"
#include "gui/SoundEffects.h"
#include "rules/EffectNumbers.h"

namespace thalvane {

namespace {

// The pages cover x 8 to 792 and y 8 to 550; the buttons below run from 560 to 590, inside the
// 600-line surface.
constexpr int kPagesX = 8, kPagesY = 8, kPagesWidth = 784, kPagesHeight = 542;
// Inside a page: the heading across the top, the picture at the left and
// the text beside it.
constexpr int kHeadingX = 8, kHeadingY = 10;
// The picture ends at x 488, 16 pixels before the text, and the text ends at 768, 16 pixels before
// the right edge of the 784-wide pages.
constexpr int kPictureX = 8, kPictureY = 44, kPictureWidth = 480, kPictureHeight = 360;
constexpr int kTextX = 504, kTextY = 44, kTextWidth = 264, kTextHeight = 460;
constexpr int kButtonY = 560, kButtonWidth = 100, kButtonHeight = 30;
// Each button is 100 wide with a gap of 10, and CLOSE ends at 792, level with the pages.
constexpr int kBackX = 472, kNextX = 582, kCloseX = 692;

constexpr platform::Color kInk{16, 32, 72};

}  // namespace

// The other three are built on the sheet, so it has to be constructed first; in C++ that follows
// the order of declaration in Page, not the order written here.
U_TUTOR::Page::Page(platform::PageControl& pages) : sheet(pages), picture(sheet), heading(sheet), text(sheet) {}

U_TUTOR::U_TUTOR(const ScreenContext& c)
    : Form(c.app), g_(c.g), pages_control_(*this), back_(*this), next_(*this), close_(*this) {
  name = "TF_TUTOR";
  border = platform::FormBorder::none;
  placement = platform::FormPlacement::maximized;
  pages_control_.name = "pcTUTOR";
  pages_control_.font = platform::font_pixels("Arial", 13, true);
  pages_control_.set_bounds(kPagesX, kPagesY, kPagesWidth, kPagesHeight);
  pages_control_.on_change = [this] { turn_to(pages_control_.active_page()); };
  // One page is built for each entry of tutorial_pages(), in the same order, so one index serves
  // both lists. Each Page is allocated on its own because its controls refer to its sheet, and a
  // growing vector must not move it.
  for (int i = 0; i < int(tutorial_pages().size()); ++i) {
    lay_out_page(*pages_.emplace_back(std::make_unique<Page>(pages_control_)), i);
  }
  lay_out_buttons();
  on_activate = [this] { activate(); };
}

void U_TUTOR::lay_out_page(Page& page, int index) {
  const TutorialPage& content = tutorial_pages()[std::size_t(index)];
  // Names count from 1: index 0 becomes tsPAGE1, imPAGE1 and so on. The picture gets its place
  // here but no content, which turn_to() loads when the page is reached.
  const std::string number = std::to_string(index + 1);
  page.sheet.name = "tsPAGE" + number;
  page.sheet.caption = content.tab;
  page.picture.name = "imPAGE" + number;
  page.picture.stretch = true;
  page.picture.set_bounds(kPictureX, kPictureY, kPictureWidth, kPictureHeight);
  page.heading.name = "lbHEADING" + number;
  page.heading.caption = content.heading;
  page.heading.transparent = true;
  page.heading.font = platform::font_pixels("Arial", 20, true, kInk);
  page.heading.set_bounds(kHeadingX, kHeadingY, 0, 0);
  page.text.name = "lbTEXT" + number;
  page.text.caption = content.text;
  page.text.transparent = true;
  page.text.word_wrap = true;
  // The text keeps its fixed box of 264 by 460 to wrap in, where the heading is given a position
  // and no size.
  page.text.auto_size = false;
  page.text.font = platform::font_pixels("Arial", 14, false, platform::colors::black);
  page.text.set_bounds(kTextX, kTextY, kTextWidth, kTextHeight);
}

void U_TUTOR::lay_out_buttons() {
  const struct {
    platform::Button& button;
    const char* name;
    const char* caption;
    int x;
    void (U_TUTOR::*act)();
  } kButtons[] = {{back_, "btBACK", "BACK", kBackX, &U_TUTOR::back},
                  {next_, "btNEXT", "NEXT", kNextX, &U_TUTOR::next},
                  {close_, "btCLOSE", "CLOSE", kCloseX, &U_TUTOR::close_tutorial}};
  for (const auto& b : kButtons) {
    b.button.name = b.name;
    b.button.caption = b.caption;
    b.button.font = platform::font_pixels("Arial", 14, true);
    b.button.set_bounds(b.x, kButtonY, kButtonWidth, kButtonHeight);
    // act is copied into the handler, because the table is gone once this function returns.
    b.button.on_click = [this, act = b.act] { (this->*act)(); };
  }
  default_button = &next_;  // the first page's; turn_to moves it
  cancel_button = &close_;
}

// Each activation starts again at the first page, with BACK off. turn_to(0) is called directly so
// that the picture is loaded even if the page was already the active one.
void U_TUTOR::activate() {
  next_.set_enabled(true);
  back_.set_enabled(false);
  pages_control_.set_active_page(0);
  turn_to(0);
}

// Each page change loads the new page's picture; the others let theirs go.
void U_TUTOR::turn_to(int index) {
  // Letting the old pictures go before loading keeps at most one in memory. The index is not
  // checked, so it must be that of an existing page. A second call for the same page does no harm
  // beyond loading its picture again.
  for (auto& page : pages_) page->picture.picture = {};
  Page& page = *pages_[std::size_t(index)];
  page.picture.picture = load_screen_picture(g_.base, tutorial_pages()[std::size_t(index)].picture);
  page.picture.invalidate();
  // Enter pages on as NEXT does, and on the last page (NEXT off) closes as CLOSE.
  default_button = index == pages_control_.page_count() - 1 ? &close_ : &next_;
}

// Only the ends click: arriving at the last page, or pressing on beyond it.
void U_TUTOR::next() {
  // With 5 pages last is 4: pressing NEXT on page 3 shows page 4, switches NEXT off and clicks.
  // The early return on the last page keeps the index in range, and also covers a tutorial of a
  // single page.
  const int page = pages_control_.active_page();
  const int last = pages_control_.page_count() - 1;
  if (page == last) return click();
  if (page == 0) back_.set_enabled(true);
  pages_control_.set_active_page(page + 1);
  turn_to(page + 1);
  if (page + 1 == last) {
    next_.set_enabled(false);
    click();
  }
}

void U_TUTOR::back() {
  // The mirror of next(): leaving the last page switches NEXT on again, and reaching page 0
  // switches BACK off. With 2 pages one press does both.
  const int page = pages_control_.active_page();
  const int last = pages_control_.page_count() - 1;
  if (page == 0) return click();
  if (page == last) next_.set_enabled(true);
  pages_control_.set_active_page(page - 1);
  turn_to(page - 1);
  if (page - 1 == 0) {
    back_.set_enabled(false);
    click();
  }
}

void U_TUTOR::close_tutorial() {
  click();
  // Leaves no button off and the first page in front once the window is closed; activate() sets
  // the proper opening state, with BACK off, the next time.
  next_.set_enabled(true);
  back_.set_enabled(true);
  pages_control_.set_active_page(0);
  close();
}

void U_TUTOR::click() { play_effect(app(), g_.base, EFFECT_CLICK); }

}  // namespace thalvane
