// The battle window: the screen a mission is played on. The map view on the
// left; on the right the minimap, the unit information or air panel, and
// the command panel with the event log, the view, production and HQ
// buttons, the status labels and the phase banner; Stand and Repair above
// it. The window is the battle view of the rules: what they ask to show is
// drawn by the map, minimap and panel pieces it owns. Its first activation
// with a new mission (turn 0) or a loaded game starts the battle. Closing it
// while a battle runs saves the game before the program ends.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/AirPanel.h"
#include "battle/BattleMouse.h"
#include "battle/BattleScrolling.h"
#include "battle/InfoPanel.h"
#include "battle/MapView.h"
#include "battle/Minimap.h"
#include "gui/ScreenContext.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Timer.h"
#include "rules/BattleView.h"

namespace thalvane {

class U1_GLAVNI : public platform::Form, public BattleView, public AirPanelHost {
 public:
  explicit U1_GLAVNI(const ScreenContext& c);
  ~U1_GLAVNI() override;

  // The rules' view.
  bool is_active() override;
  bool air_panel_shown() override;
  void redraw_square(int column, int row) override;
  void redraw_unit(std::uint16_t id) override;
  void draw_explosion(int column, int row, int picture) override;
  void redraw_map() override;
  void toggle_range_circle(std::uint16_t id) override;
  void update_minimap_square(int x, int y, int x2, int y2) override;
  void toggle_view_frame(int view_column, int view_row) override;
  void redraw_minimap() override;
  void show_unit_information(std::uint16_t id, int mode) override;
  void update_stat_row(std::uint16_t id, int row) override;
  void insert_log_line(const std::string& text) override;
  void clear_log() override;
  void show_banner(std::string_view text, BannerColour background, BannerColour text_colour) override;
  void hide_banner() override;
  void redraw_acted_units_bar(int units, int acted) override;
  void enable_button(ViewButton button, bool enabled) override;
  void show_points(std::int32_t points, std::uint16_t score) override;
  void show_message(int kind) override;
  void show_alert(const std::string& text) override;
  void wait_for_target(std::uint16_t attacker, const std::function<bool()>& chosen) override;
  void end_battle() override;
  void pause(int ms) override;
  void play_effect(int n) override;

  // The pieces, for tests and the soak.
  const MapView& map() const { return *map_; }
  const Minimap& minimap() const { return *minimap_; }
  const AirPanel& air_panel() const { return *air_; }
  const BattleMouse& mouse() const { return *mouse_; }

  // What the air panel asks of the window.
  void enable_hq(bool on) override;
  void show_air_panel_box(bool on) override;

 private:

  void lay_out();
  void lay_out_map_side();
  void lay_out_command_panel();
  void lay_out_panel_labels();
  void wire();
  void wire_edge_strips();
  void activate();
  void start_battle();
  void paint(platform::Canvas& canvas);
  void paint_panels();
  void blink();
  void open_hq();
  void open_purchase();
  void open_service_panel();
  void open_options();
  void press_repair();
  bool close_query();
  void key_down(int& key, platform::Modifiers modifiers);
  void leave_battle();
  bool running() const;

  Game& g_;
  GraphicsSet& pictures_;
  ScreenSet& screens_;

  platform::PaintBox EKR;
  platform::Control Plevi, Pgore, Pdole, Pdesni;
  platform::PaintBox SMPBox;
  platform::PaintBox ISPIS;
  platform::PaintBox PBAVION;
  platform::Panel Panel1;
  platform::SpeedButton sbtBuy, sbtSTR, btHQ;
  platform::ListBox LBinfo;
  platform::Image IMAGEpaneL;
  platform::Label lbT, LBpare, lbX, lbY, lbENDTURNPORUKA;
  // The developer's controls, over the event log.
  platform::SpeedButton BTinfo;
  platform::Label LbSKOR;
  platform::Button btSTAND, BtREPAIR;
  platform::Timer T1SKROL, Tblink, TMavion;
  platform::Timer banner_linger_;  // hides the last banner a while after "instant" let it go

  std::unique_ptr<MapView> map_;
  std::unique_ptr<Minimap> minimap_;
  std::unique_ptr<InfoPanel> info_;
  std::unique_ptr<AirPanel> air_;
  std::unique_ptr<BattleMouse> mouse_;
  std::unique_ptr<BattleScrolling> scrolling_;

  bool panel_bitmaps_ = false;  // the panel buffer and masks exist
  bool starting_ = false;       // the battle start runs (it shows the turn report, which activates again)
  bool leaving_ = false;        // the window closes because the battle is over
  bool phase_started_ = false;  // the battle start has begun its first player phase
  int blink_phase_ = 0;
};

}  // namespace thalvane
