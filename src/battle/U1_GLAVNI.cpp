// The battle window: layout, activation with the battle start, painting,
// the blink and deployment timers, the buttons, keys and closing.
#include "battle/U1_GLAVNI.h"

#include <iostream>

#include "battle/Autosave.h"
#include "battle/BattleEndText.h"
#include "battle/BattlePictures.h"
#include "gui/SoundEffects.h"
#include "opponent/OpponentPhase.h"
#include "platform/gfx/ImageIO.h"
#include "platform/ui/Dialogs.h"
#include "rules/CornerPieces.h"
#include "rules/EffectNumbers.h"
#include "rules/Repair.h"
#include "rules/TurnSequence.h"
#include "world/Units.h"

namespace thalvane {

namespace {

using platform::font_pixels;
namespace colors = platform::colors;

constexpr int kBlinkMs = 300;
constexpr int kDeploymentTickMs = 10;
// How long the last phase banner stays readable once the "instant" speed,
// which does not wait for it, has gone on.
constexpr int kBannerReadableMs = 1200;
constexpr int kPurchaseFromBattle = 100;  // the purchase screen's tag when the battle window opens it
constexpr const char* kSmallShip = "\\BMP\\MENI\\MALIbrod.BMP";
constexpr const char* kLeaveMessage = "GAME OVER. NEXT TIME USE EXIT BUTTON";

const platform::Font kLabelFont = font_pixels("Arial", 13, true);
const platform::Font kButtonFont = font_pixels("Arial", 12, true);

void place(platform::Control& c, const char* name, int left, int top, int width, int height) {
  c.name = name;
  c.set_bounds(left, top, width, height);
}

void label(platform::Label& l, const char* name, const char* caption, int left, int top, const char* hint = "") {
  place(l, name, left, top, 0, 0);
  l.caption = caption;
  l.hint = hint;
  l.font = kLabelFont;
  l.transparent = true;
}

void flat_button(platform::SpeedButton& b, const char* name, const char* caption, int left, int width,
                 const char* hint) {
  place(b, name, left, 4, width, 17);
  b.caption = caption;
  b.hint = hint;
  b.flat = true;
  b.font = kButtonFont;
}

}  // namespace

U1_GLAVNI::U1_GLAVNI(const ScreenContext& c)
    : Form(c.app),
      g_(c.g),
      pictures_(c.pictures),
      screens_(c.screens),
      EKR(*this),
      Plevi(*this),
      Pgore(*this),
      Pdole(*this),
      Pdesni(*this),
      SMPBox(*this),
      ISPIS(*this),
      PBAVION(*this),
      Panel1(*this),
      sbtBuy(Panel1),
      sbtSTR(Panel1),
      btHQ(Panel1),
      LBinfo(Panel1),
      IMAGEpaneL(Panel1),
      lbT(Panel1),
      LBpare(Panel1),
      lbX(Panel1),
      lbY(Panel1),
      lbENDTURNPORUKA(Panel1),
      BTinfo(Panel1),
      LbSKOR(Panel1),
      btSTAND(*this),
      BtREPAIR(*this),
      T1SKROL(c.app),
      Tblink(c.app),
      TMavion(c.app),
      banner_linger_(c.app),
      map_(std::make_unique<MapView>(g_, pictures_, EKR)),
      minimap_(std::make_unique<Minimap>(g_, *this, SMPBox)),
      info_(std::make_unique<InfoPanel>(g_, pictures_, ISPIS)),
      air_(std::make_unique<AirPanel>(g_, pictures_, PBAVION, *this)),
      mouse_(std::make_unique<BattleMouse>(g_, *map_, *info_, *air_, *minimap_, EKR, CursorLabels{lbX, lbY, lbT},
                                           [this] { scrolling_->stop(); })),
      scrolling_(std::make_unique<BattleScrolling>(g_, *map_, *minimap_, T1SKROL, sbtSTR, btSTAND)) {
  name = "TF1_GLAVNI";
  border = platform::FormBorder::none;
  placement = platform::FormPlacement::maximized;
  color = colors::grey;
  font = font_pixels("Courier New", 12);
  key_preview = true;
  lay_out();
  wire();
  g_.view = this;
}

U1_GLAVNI::~U1_GLAVNI() {
  if (g_.view == this) g_.view = nullptr;
}

void U1_GLAVNI::lay_out() {
  lay_out_map_side();
  lay_out_command_panel();
  lay_out_panel_labels();
}

// The strips lie over the map's outer pixels: resting the mouse there scrolls.
void U1_GLAVNI::lay_out_map_side() {
  place(EKR, "EKR", 1, 1, 588, 588);
  EKR.cursor = platform::Cursor::cross;
  place(Plevi, "Plevi", 0, 0, 4, 590);
  place(Pgore, "Pgore", 4, 0, 792, 4);
  place(Pdole, "Pdole", 4, 596, 792, 4);
  place(Pdesni, "Pdesni", 796, 0, 4, 600);
  place(SMPBox, "SMPBox", 608, 32, 192, 192);
  SMPBox.cursor = platform::Cursor::cross;
  place(ISPIS, "ISPIS", 590, 200, 205, 290);
  place(PBAVION, "PBAVION", 590, 208, 195, 255);
  PBAVION.font = font_pixels("Courier New", 13, true);
  PBAVION.hide();
  place(btSTAND, "btSTAND", 657, 470, 41, 17);
  btSTAND.caption = "Stand";
  btSTAND.hint = "Unit stands and turns on radar";
  btSTAND.font = kButtonFont;
  place(BtREPAIR, "BtREPAIR", 698, 470, 42, 17);
  BtREPAIR.caption = "Repair";
  BtREPAIR.hint = "Repair unit";
  BtREPAIR.font = kButtonFont;
  BtREPAIR.set_enabled(false);
}

void U1_GLAVNI::lay_out_command_panel() {
  place(Panel1, "Panel1", 590, 466, 207, 131);
  Panel1.color = colors::silver;
  Panel1.font = kLabelFont;
  flat_button(sbtBuy, "sbtBuy", "Production", 1, 65, "");
  sbtBuy.font.color = colors::red;
  flat_button(sbtSTR, "sbtSTR", "STR", 150, 30, "Switch to Strategic/Tactical view");
  sbtSTR.font = font_pixels("Courier New", 12, true);
  flat_button(btHQ, "btHQ", "HQ", 180, 26, "HQ Window");
  place(BTinfo, "BTinfo", 32, 17, 33, 17);
  BTinfo.caption = "INFO";
  BTinfo.font = font_pixels("Courier New", 12, true);
  place(LBinfo, "LBinfo", 1, 23, 200, 74);
  LBinfo.color = colors::grey;
  LBinfo.font = font_pixels("Small Fonts", 9, true, colors::yellow);
  LBinfo.item_height = 11;
  place(IMAGEpaneL, "IMAGEpaneL", 0, 92, 200, 39);
  std::string error;
  if (!platform::load_image(g_.base.find(kSmallShip), kSmallShip, IMAGEpaneL.picture, error))
    std::cerr << "thalvane: " << error << "\n";
}

void U1_GLAVNI::lay_out_panel_labels() {
  label(lbT, "lbT", "1.turn", 2, 96);
  label(LBpare, "LBpare", "PP:0", 51, 96, "Production Points");
  LBpare.font.color = colors::red;
  label(LbSKOR, "LbSKOR", "BOD:0", 70, 19);
  label(lbX, "lbX", "", 129, 96, "Current cursor X coordinate");
  label(lbY, "lbY", "", 158, 96, "Current cursor Y coordinate");
  for (platform::Label* l : {&lbX, &lbY}) {
    l->auto_size = false;
    l->alignment = platform::Align::right;
    l->set_bounds(l->left(), l->top(), 20, 15);
  }
  label(lbENDTURNPORUKA, "lbENDTURNPORUKA", " END OF PLAYER PHASE ", 0, 112);
  lbENDTURNPORUKA.auto_size = false;
  lbENDTURNPORUKA.alignment = platform::Align::center;
  lbENDTURNPORUKA.transparent = false;
  lbENDTURNPORUKA.color = colors::yellow;
  lbENDTURNPORUKA.set_bounds(0, 112, 202, 17);
  lbENDTURNPORUKA.hide();
}

void U1_GLAVNI::wire() {
  EKR.on_mouse_down = [this](const platform::MouseArgs& a) { mouse_->mouse_down(a.button, a.x, a.y); };
  EKR.on_mouse_move = [this](const platform::MouseArgs& a) { mouse_->mouse_move(a.x, a.y); };
  EKR.on_mouse_up = [this](const platform::MouseArgs& a) { mouse_->mouse_up(a.x, a.y); };
  SMPBox.on_mouse_down = [this](const platform::MouseArgs& a) { scrolling_->minimap_click(a.x, a.y); };
  PBAVION.on_mouse_down = [this](const platform::MouseArgs& a) { air_->mouse_down(a.y); };
  wire_edge_strips();
  sbtSTR.on_click = [this] { scrolling_->switch_view(); };
  btHQ.on_click = [this] { open_hq(); };
  sbtBuy.on_click = [this] { open_purchase(); };
  BTinfo.on_click = [this] { open_service_panel(); };
  btSTAND.on_click = [this] { stand(g_); };
  BtREPAIR.on_click = [this] { press_repair(); };
  Tblink.set_interval(kBlinkMs);
  Tblink.on_timer = [this] { blink(); };
  // The deployment is announced once per deployment, however often the
  // timer ticks; it keeps running while the window is shown, so that the
  // purchase screen need only set the game's flag. Both timers rest while
  // the window is closed.
  TMavion.set_interval(kDeploymentTickMs);
  TMavion.set_quiet(true);  // a hundred ticks a second; its message is a window of its own
  TMavion.on_timer = [this] { air_->deployment_tick(Form::is_active()); };
  banner_linger_.set_interval(kBannerReadableMs);
  banner_linger_.on_timer = [this] {
    banner_linger_.stop();
    lbENDTURNPORUKA.hide();
  };
  on_show = [this] {
    leaving_ = false;
    Tblink.start();
    TMavion.start();
  };
  on_activate = [this] { activate(); };
  on_paint = [this](platform::Canvas& canvas) { paint(canvas); };
  on_close_query = [this] { return close_query(); };
  on_close = [this] {
    scrolling_->stop();
    Tblink.stop();
    TMavion.stop();
    banner_linger_.stop();
    lbENDTURNPORUKA.hide();
    if (panel_bitmaps_) info_->release();
    panel_bitmaps_ = false;
  };
  on_key_down = [this](int& key, platform::Modifiers modifiers) { key_down(key, modifiers); };
}

// Moving over anything but an edge strip stops the scrolling.
void U1_GLAVNI::wire_edge_strips() {
  const auto strip = [this](int direction) {
    return [this, direction](const platform::MouseArgs&) { scrolling_->strip_move(direction); };
  };
  Plevi.on_mouse_move = strip(SCROLL_LEFT);
  Pgore.on_mouse_move = strip(SCROLL_UP);
  Pdole.on_mouse_move = strip(SCROLL_DOWN);
  Pdesni.on_mouse_move = strip(SCROLL_RIGHT);
  const auto stop = [this](const platform::MouseArgs&) { scrolling_->stop(); };
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           this, &SMPBox, &ISPIS, &PBAVION, &Panel1, &LBinfo, &btHQ, &sbtSTR, &sbtBuy, &btSTAND, &BtREPAIR})
    c->on_mouse_move = stop;
}

void U1_GLAVNI::activate() {
  lbENDTURNPORUKA.hide();
  const bool developer = g_.s.GFINALE == 0;
  BTinfo.set_visible(developer);
  BTinfo.set_enabled(screens_.has(Screen::SERVICE_PANEL));
  LbSKOR.set_visible(developer);
  sbtBuy.set_enabled(screens_.has(Screen::PURCHASE));
  if (const std::string error = info_->load_masks(); !error.empty() && !panel_bitmaps_)
    std::cerr << "thalvane: " << error << "\n";
  panel_bitmaps_ = true;
  if ((g_.s.GVREME == 0 || g_.s.reload_flag) && !starting_) start_battle();
}

// The turn report that the start of the player phase shows activates the
// window again when it closes; that activation starts nothing. A battle
// whose pictures cannot be made ready is not drawn at all: the player is
// told why, and the window closes.
void U1_GLAVNI::start_battle() {
  if (const std::string why = prepare_battle_pictures(g_, pictures_); !why.empty()) {
    std::cerr << "thalvane: " << why << "\n";
    platform::message_box(app(), why);
    leaving_ = true;
    return close();
  }
  starting_ = true;
  phase_started_ = false;
  GameState& s = g_.s;
  s.group_selection = GroupSelection{};
  InitialiseOpponent(g_);
  mouse_->reset();
  s.opponent_busy = 0;
  s.GMARKobj = 0;
  s.G_MOD_IGRE = G_MOD_IGRE_ORDERS;
  enable_hq(true);
  s.G_MOD_GRUPNI = G_MOD_GRUPNI_NONE;
  s.selection_active = 1;
  map_->start_battle();
  minimap_->lay_out();
  scrolling_->start_battle();
  phase_started_ = true;
  start_player_phase(g_);
  LBinfo.clear();
  starting_ = false;
}

void U1_GLAVNI::paint(platform::Canvas&) {
  minimap_->redraw(map_->factor());
  draw_acted_units_bar(g_);
  paint_panels();
  map_->redraw_view();
  // A saved game holds no corner pieces; the first paint of a loaded game
  // once its player phase has readied the units puts them back.
  if (g_.s.reload_flag && phase_started_) {
    add_corner_pieces_after_load(g_);
    g_.s.reload_flag = 0;
  }
  LBpare.caption = "PP: " + std::to_string(g_.s.PARE_JA);
}

void U1_GLAVNI::paint_panels() {
  if (g_.s.air_panel_shown) return air_->show();
  show_air_panel_box(false);
  info_->show_unit_information(g_.s.GMARKobj, 1);
  mouse_->forget_band();
}

// Only the marked unit's own square blinks, and only while it waits for an
// order in the tactical view.
void U1_GLAVNI::blink() {
  const GameState& s = g_.s;
  const std::uint16_t id = s.GMARKobj;
  if (!s.selection_active || !is_players(id) || s.G_MOD_GRUPNI != G_MOD_GRUPNI_NONE || s.opponent_busy) return;
  if (!Form::is_active() || !map_->tactical()) return;
  UnitRecord& u = unit(g_.s, id);
  if (!u.exists || u.X == 0) return;
  blink_phase_ = 1 - blink_phase_;
  const std::uint8_t selected = u.selected;
  if (blink_phase_ == 1) u.selected = 0;
  map_->compose_unit(id);
  map_->copy_cell_to_screen(u.X, u.Y);
  u.selected = selected;
}

void U1_GLAVNI::open_hq() {
  play_effect(EFFECT_CLICK);
  play_effect(EFFECT_HQ_OPEN);
  if (screens_.has(Screen::HQ)) screens_.form(Screen::HQ).show_modal();
}

void U1_GLAVNI::open_purchase() {
  play_effect(EFFECT_CLICK);
  if (!screens_.has(Screen::PURCHASE)) return;
  platform::Form& purchase = screens_.form(Screen::PURCHASE);
  purchase.tag = kPurchaseFromBattle;
  purchase.show();
}

void U1_GLAVNI::open_options() {
  if (screens_.has(Screen::OPTIONS)) screens_.form(Screen::OPTIONS).show_modal();
}

void U1_GLAVNI::open_service_panel() {
  play_effect(EFFECT_CLICK);
  if (screens_.has(Screen::SERVICE_PANEL)) screens_.form(Screen::SERVICE_PANEL).show();
}

void U1_GLAVNI::press_repair() {
  play_effect(EFFECT_CLICK);
  repair(g_);
}

bool U1_GLAVNI::running() const { return !leaving_ && !g_.s.mission_over; }

bool U1_GLAVNI::close_query() {
  if (running()) leave_battle();
  return true;
}

// Alt+F4 goes the way of the close button; F10 opens the options.
void U1_GLAVNI::key_down(int& key, platform::Modifiers modifiers) {
  if (key == platform::KEY_F10 && !modifiers.alt && !modifiers.control) {
    key = 0;
    return open_options();
  }
  if (key != platform::KEY_F4 || !modifiers.alt || modifiers.shift || modifiers.control) return;
  key = 0;
  close();
}

// Closing the window while a battle runs ends the program; the game is
// saved first, so that LOAD GAME can take it up again.
void U1_GLAVNI::leave_battle() {
  const std::string saved = autosave(g_);
  platform::message_box(app(), std::string(kLeaveMessage) + "\n\n" + saved);
  g_.s.mission_over = 1;
  leaving_ = true;
  app().quit();
}

// Until the build has the mission end screen, the result is told in a
// message and the window closes, back to where the battle was opened from.
void U1_GLAVNI::end_battle() {
  if (leaving_ || !visible()) return;
  leaving_ = true;
  if (screens_.has(Screen::MISSION_END)) {
    close();
    screens_.form(Screen::MISSION_END).show_modal();
    return;
  }
  if (!app().quitting()) platform::message_box(app(), battle_end_text(g_.s));
  close();
}

}  // namespace thalvane
