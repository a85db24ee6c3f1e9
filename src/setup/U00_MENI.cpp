// The main menu: layout, the first activation, painting and the buttons.
#include "setup/U00_MENI.h"

#include "gui/HelpPage.h"
#include "gui/SoundEffects.h"
#include "rules/EffectNumbers.h"
#include "rules/MessageKinds.h"
#include "setup/GraphicsLoading.h"
#include "setup/LoadGameDialog.h"
#include "world/Version.h"

namespace thalvane {

namespace {

using platform::colors::black;

// Builds the main menu and leads from it into the other screens. The constructor lays out the
// labels and buttons and hooks up the form's events; activation then sees to the graphics and
// enables the buttons whose screens exist. A click runs through choose, which either opens a
// screen directly or first writes the kind of game into the shared game state for the windows that
// follow. The button table, the Choice enumeration and the table in enable_buttons are matched by
// index, so a change of order must be made in all three.
constexpr const char* kBackground = "\\BMP\\MENI\\uvod.bmp";
constexpr const char* kEmblem = "\\BMP\\MENI\\ZNAK.BMP";
constexpr const char* kLogo = "\\BMP\\MENI\\LOGO.BMP";
constexpr platform::Point kEmblemAt{580, 85}, kLogoAt{607, 215};
constexpr platform::Color kMaskWhite{255, 255, 255};

// The shadow copy of the title lies three pixels right of and below the gold one, at (43, 31)
// against (40, 28).
constexpr int kTitleX = 40, kTitleY = 28, kShadowOffset = 3;
// A step of 46 with a height of 34 leaves 12 pixels between buttons: the first starts at y 118,
// the ninth at 118 + 8 * 46 = 486.
constexpr int kButtonX = 40, kButtonY = 118, kButtonWidth = 230, kButtonHeight = 34, kButtonStep = 46;
constexpr platform::Rect kVersionBox{700, 578, 790, 594};  // its right edge kept
constexpr platform::Color kButtonFace{16, 32, 72};
constexpr platform::Color kGold{236, 200, 96};

struct MenuButton {
  const char* name;
  const char* caption;
  const char* hint;
};

// In the order of the Choice enumeration.
constexpr MenuButton kButtons[] = {
    {"sbtMISSION", "NEW MISSION", "PLAY A SINGLE MISSION"},
    {"sbtCAMPAIGN", "NEW CAMPAIGN", "PLAY A CHAIN OF MISSIONS WITH ONE NATION"},
    {"sbtDEATHMATCH", "DEATH MATCH", "FIGHT UNTIL ONE FLEET IS DESTROYED"},
    {"sbtLOAD", "LOAD GAME", "GO ON WITH A SAVED GAME"},
    {"sbtHALL", "HALL OF FAME", "THE BEST SCORES OF EVERY KIND OF GAME"},
    {"sbtTUTOR", "TUTORIAL", "HOW THE GAME IS PLAYED"},
    {"sbtHELP", "HELP", "OPEN THE HELP PAGE"},
    {"sbtABOUT", "ABOUT", "ABOUT THALVANE"},
    {"sbtEXIT", "EXIT GAME", "LEAVE THALVANE"},
};

}  // namespace

U00_MENI::U00_MENI(const ScreenContext& c)
    : Form(c.app), g_(c.g), graphics_(c.pictures), screens_(c.screens), pictures_(c.g.base), title_shadow_(*this),
      title_(*this), version_(*this) {
  name = "TF2_MENI";
  border = platform::FormBorder::none;
  placement = platform::FormPlacement::maximized;
  color = black;
  lay_out_title();
  lay_out_buttons();
  on_activate = [this] { activate(); };
  on_paint = [this](platform::Canvas& canvas) { paint(canvas); };
  on_key_down = [this](int& key, platform::Modifiers modifiers) { key_down(key, modifiers); };
}

// The title twice, a dark copy behind a gold one, so that it reads on the
// sky; the version at the bottom right.
void U00_MENI::lay_out_title() {
  title_shadow_.name = "lbTITLE2";
  title_.name = "lbTITLE1";
  for (platform::Label* label : {&title_shadow_, &title_}) {
    label->caption = "THALVANE";
    label->transparent = true;
    label->font = platform::font_pixels("Times New Roman", 56, true, label == &title_ ? kGold : black);
  }
  title_shadow_.set_bounds(kTitleX + kShadowOffset, kTitleY + kShadowOffset, 0, 0);
  title_.set_bounds(kTitleX, kTitleY, 0, 0);
  version_.name = "lbVERSION";
  version_.caption = kVersionText;
  version_.transparent = true;
  version_.alignment = platform::Align::right;
  version_.font = platform::font_pixels("Arial", 13, true, kGold);
  version_.set_bounds(kVersionBox.x1, kVersionBox.y1, kVersionBox.width(), kVersionBox.height());
}

void U00_MENI::lay_out_buttons() {
  for (int i = 0; i < kChoices; ++i) {
    // Each button is allocated by itself, so its address stays the same while the vector grows.
    auto& button = *buttons_.emplace_back(std::make_unique<platform::SpeedButton>(*this));
    button.name = kButtons[i].name;
    button.caption = kButtons[i].caption;
    button.hint = kButtons[i].hint;
    button.color = kButtonFace;
    button.font = platform::font_pixels("Arial", 16, true, kGold);
    button.set_bounds(kButtonX, kButtonY + i * kButtonStep, kButtonWidth, kButtonHeight);
    // The index is captured by value and becomes the Choice, so it must not be a reference to the
    // loop variable, which is gone by the time of a click.
    button.on_click = [this, i] { choose(Choice(i)); };
  }
}

// The first activation shows the loading screen, which loads the graphics;
// a build without one loads them here.
void U00_MENI::activate() {
  if (!g_.s.loading_screen_shown && screens_.has(Screen::LOADING)) screens_.form(Screen::LOADING).show_modal();
  // The program may have been told to end while the modal loading screen was open; nothing more is
  // loaded then.
  if (app().quitting()) return;
  // When loading fails the function leaves before enable_buttons, so no button is enabled by this
  // activation.
  if (!g_.s.graphics_loaded && !load_game_graphics(app(), g_, graphics_)) return;
  enable_buttons();
}

void U00_MENI::enable_buttons() {
  const auto has = [this](Screen s) { return screens_.has(s); };
  const bool games = has(Screen::DIFFICULTY);
  // One entry per Choice, in its order. The three kinds of game all begin at the difficulty
  // window, a loaded game can go on in either of two screens, and help and exit need none.
  const bool needed[kChoices] = {games, games, games, has(Screen::BRIEFING) || has(Screen::BATTLE),
                                 has(Screen::HALL_OF_FAME), has(Screen::TUTORIAL), true, has(Screen::TURN_MESSAGE),
                                 true};
  for (int i = 0; i < kChoices; ++i) buttons_[std::size_t(i)]->set_enabled(needed[i]);
}

void U00_MENI::paint(platform::Canvas& canvas) {
  canvas.draw(0, 0, pictures_.get(kBackground));
  canvas.draw(kEmblemAt.x, kEmblemAt.y, pictures_.get(kEmblem), kMaskWhite);
  canvas.draw(kLogoAt.x, kLogoAt.y, pictures_.get(kLogo), kMaskWhite);
}

void U00_MENI::choose(Choice choice) {
  // The click sounds before the switch because several branches open a modal window and return
  // only after it closes.
  play_effect(app(), g_.base, EFFECT_CLICK);
  switch (choice) {
    case NEW_MISSION: return choose_game(GAME_SINGLE_MISSION);
    case NEW_CAMPAIGN: return choose_game(GAME_CAMPAIGN);
    case DEATH_MATCH: return choose_game(GAME_DEATH_MATCH);
    case LOAD_GAME: return load_game();
    case HALL_OF_FAME: {
      platform::Form& hall = screens_.form(Screen::HALL_OF_FAME);
      hall.tag = GAME_DEATH_MATCH;  // the table it opens at
      hall.show_modal();
      return;
    }
    case TUTORIAL: screens_.form(Screen::TUTORIAL).show_modal(); return;
    case HELP: return open_help_page(app(), g_.base);
    case ABOUT: return show_message(g_, screens_, MESSAGE_ABOUT);
    case EXIT_GAME: return exit_game();
    // kChoices is the number of buttons and no button sends it; the case makes the switch cover
    // the whole enumeration.
    case kChoices: break;
  }
}

// The difficulty window leads on to the list of the games of this type; a
// campaign's goes on without blocking the menu, as the game does.
void U00_MENI::choose_game(std::uint8_t game_type) {
  g_.s.mission_over = 0;
  g_.s.TIP_IGRE = game_type;
  // A mission or death match starts from scenario 1 until the list sets another; a campaign leaves
  // the number as it stands.
  if (game_type != GAME_CAMPAIGN) g_.s.BR_SCEN = 1;
  platform::Form& difficulty = screens_.form(Screen::DIFFICULTY);
  // The tag is set before the window is shown, since show_modal returns only once the player has
  // finished with it.
  difficulty.tag = 0;
  if (game_type == GAME_CAMPAIGN) difficulty.show();
  else difficulty.show_modal();
}

// A loaded game is resumed from its briefing (the battle window in a build
// without one).
void U00_MENI::load_game() {
  // Without a loaded game the menu simply stays as it is.
  if (!load_game_dialog(app(), g_, graphics_)) return;
  if (screens_.has(Screen::BRIEFING)) screens_.form(Screen::BRIEFING).show_modal();
  else screens_.form(Screen::BATTLE).show();
}

void U00_MENI::exit_game() {
  // The battle window goes first, while the menu is still there; closing the menu, the main form,
  // comes last.
  if (screens_.has(Screen::BATTLE)) screens_.form(Screen::BATTLE).close();
  close();
}

// F10 opens the options.
void U00_MENI::key_down(int& key, platform::Modifiers modifiers) {
  // Shift is not tested, so Shift+F10 opens the options as well, while Alt or Ctrl leaves the key
  // untouched.
  if (key != platform::KEY_F10 || modifiers.alt || modifiers.control || !screens_.has(Screen::OPTIONS)) return;
  // Clearing the key marks it as used, before the modal window takes over.
  key = 0;
  screens_.form(Screen::OPTIONS).show_modal();
}

}  // namespace thalvane
