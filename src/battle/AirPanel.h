// The air panel (PBAVION): while aircraft bought on the purchase screen wait
// to be placed, it replaces the information panel and lists them; the
// player picks one and left-clicks a land square near a friendly port. The
// flag that it is shown is the game state's air_panel_shown. A waiting
// aircraft is an existing player aircraft off the map; while it waits its
// Y2 holds its row and its class flag says it is listed.
#pragma once

#include <cstdint>

#include "gui/GraphicsSet.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/PaintBox.h"
#include "world/Game.h"

namespace thalvane {

// What the air panel asks of the battle window.
struct AirPanelHost {
  virtual ~AirPanelHost() = default;
  virtual void enable_hq(bool on) = 0;
  // PBAVION shown and in front with ISPIS hidden (on), or the other way round.
  virtual void show_air_panel_box(bool on) = 0;
  // The turn message window for a message kind, modally.
  virtual void show_message(int kind) = 0;
};

// The panel has room for 10 rows above the selection bar.
constexpr int kAirPanelRows = 10;
constexpr int kAirRowPitch = 23;

class AirPanel {
 public:
  AirPanel(Game& g, const GraphicsSet& pictures, platform::PaintBox& PBAVION, AirPanelHost& host);

  // The aircraft chosen in the list, which the next map click places; 0 = none.
  std::uint16_t unit_to_place() const { return unit_to_place_; }
  // Aircraft still waiting to be placed.
  int reserve_count() const { return reserve_; }

  // On every paint while the flag is set: the panel in front, the waiting
  // aircraft listed.
  void show();
  // Mode 1 draws aircraft id's row; mode 0 greys the row of the aircraft
  // just placed and closes the panel after the last one.
  void draw_entry(std::uint16_t id, int mode);
  // A click at height y of the panel chooses the aircraft of that row.
  void mouse_down(int y);
  // The deployment is over: the information panel back, message 51.
  void close();
  // The window's 10 ms deployment timer: while the window is active and the
  // flag is set, announces the deployment (message 52), once per
  // deployment. True when it announced, and the timer may stop.
  bool deployment_tick(bool window_active);

 private:
  bool is_waiting(const UnitRecord& u) const;
  void number_rows();
  void place_entry(UnitRecord& u, int top);
  void clear_selection_bar();
  int listed_rows() const;
  platform::Canvas& box();

  Game& g_;
  const GraphicsSet& pictures_;
  platform::PaintBox& PBAVION_;
  AirPanelHost& host_;
  std::uint16_t unit_to_place_ = 0;
  int reserve_ = 0;
  bool announced_ = false;
  platform::Bitmap icon_{42, 42};
};

}  // namespace thalvane
